/*
 * Builds a modal dialog in which the user picks a structure or an added layer from a database and
 * stores it in the current element. Form_Load settles the kind in tipo_ and fills the tree; a
 * click on a node sets selezione_, which fills Combo1, and the entry chosen there is read into a
 * VistaStruttura that mostraVista writes to the boxes and the graph. Saving takes the text back
 * out of those boxes and writes the resulting fields to the results table. tipo_ must be set
 * before a node is opened, and selezione_ before a list or record is read.
 */
#include "pirn/window/struttura.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/database_elementi.h"
#include "pirn/window/grafico_scelta.h"
#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlli.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace pirn::window {

namespace {

// Item data role holding the Radice value. Only root nodes carry it, so a click on a child has to
// read it from its parent.
constexpr int kRuoloRadice = Qt::UserRole + 1;

// The layout rules count the window's size with its borders and title; the
// client area holds every control of the design with a margin.
constexpr int kLarghezzaInterna = 11775;
constexpr int kAltezzaInterna = 8880;
// Width the frame adds to the client area: 11895 - 11775 = 120 twips. resizeEvent adds it back, so
// Form_Resize can compare against the outer design size.
constexpr int kBordoLarghezza = 11895 - kLarghezzaInterna;
// Same for title and borders in height: 9495 - 8880 = 615 twips.
constexpr int kBordoAltezza = 9495 - kAltezzaInterna;

// Boxes are read-only for the user, but their text is more than display: SalvaStruttura and
// mostraVista read it back as data.
QLineEdit* casella(QWidget* parent) {
    auto* t = new QLineEdit(parent);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

QLabel* etichetta(const QString& testo, QWidget* parent,
                  Qt::Alignment allinea = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(testo, parent);
    l->setAlignment(allinea);
    return l;
}

} // namespace

// Only the "no layer" entry carries item data, set in CaricaElencoStrati. Other entries give an
// invalid QVariant, so their visible text is the record name used for the lookup.
QString struttura::nomeScelto() const {
    const QVariant marcatore = Combo1->currentData();
    return marcatore.isValid() ? marcatore.toString() : Combo1->currentText();
}

// An empty message counts as missing and gives way to the default, which is read as UTF-8 because
// some defaults hold accented letters.
QString struttura::testo(int riga, const char* predefinito) const {
    const QString t = w_.Messaggi(riga);
    return t.isEmpty() ? QString::fromUtf8(predefinito) : t;
}

// The order matters: controls first, then their names, the base layout and the signal connections,
// and Form_Load last, because it already opens a database and writes into nearly the whole window.
struttura::struttura(DocumentoPirn doc) : QDialog(doc.finestra.owner()), w_(doc) {
    setModal(true);
    setWindowTitle(QStringLiteral("Strutture"));
    setStyleSheet(QStringLiteral("QDialog { background: rgb(240, 240, 240); }"));
    setSizeGripEnabled(true);
    ui::resizeTwips(this, kLarghezzaInterna, kAltezzaInterna);
    // The design size is also the smallest one, so the layout only has to cope with extra room.
    setMinimumSize(size());

    TreeView1 = new QTreeWidget(this);
    mostraTestiInteri(TreeView1);
    Label7 = new QLabel(this);
    QFont corsivo(QStringLiteral("Verdana"), 9);
    corsivo.setItalic(true);
    Label7->setFont(corsivo);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Check1 = new QCheckBox(QStringLiteral("parete ric = parete emitt"), this);
    // Ticked though hidden: SalvaStruttura reads the tick whether or not the box is visible, so
    // this is the value used when PreparaCella is not called.
    Check1->setChecked(true);
    Check1->hide();
    Label1 = etichetta(QStringLiteral("Nome della struttura"), this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    Combo1->installEventFilter(this);
    Label2 = etichetta(QStringLiteral("Descrizione"), this);
    info_addi = new QPlainTextEdit(QStringLiteral("Info agg\n"), this);
    info_addi->setReadOnly(true); // selected and copied, never changed
    info_addi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label3 = etichetta(QStringLiteral("Immagine"), this);
    Image1 = new QLabel(this);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);

    FrameFisiche = new QGroupBox(QStringLiteral("Proprietà strutturali"), this);
    Label8 = etichetta(QString::fromUtf8("m' [kg/m²]"), FrameFisiche, Qt::AlignCenter);
    Label21 = etichetta(QStringLiteral("s [mm]"), FrameFisiche, Qt::AlignCenter);
    Label9 = etichetta(QStringLiteral("Eta int"), FrameFisiche, Qt::AlignCenter);
    Label11 = etichetta(QStringLiteral("fc [Hz]"), FrameFisiche, Qt::AlignCenter);
    m1 = casella(FrameFisiche);
    d = casella(FrameFisiche);
    Text2 = casella(FrameFisiche);
    Text3 = casella(FrameFisiche);
    // Design values, shown until a record's view or ResetValoriStruttura overwrites them.
    m1->setText(QStringLiteral("100"));
    d->setText(QStringLiteral("100"));
    Text2->setText(QStringLiteral("0"));
    Text3->setText(QStringLiteral("0"));
    const std::array<QLabel*, 4> etFisiche = {Label8, Label21, Label9, Label11};
    const std::array<QLineEdit*, 4> boxFisiche = {m1, d, Text2, Text3};
    for (int i = 0; i < 4; ++i) {
        // Positions inside a group box are relative to that box, so disponi can move the frames
        // without placing their children again.
        ui::placeTwips(etFisiche[i], 240 + i * 2100, 240, 1920, 255);
        ui::placeTwips(boxFisiche[i], 240 + i * 2100, 540, 1920, 315);
    }

    FrameAcustica = new QGroupBox(QStringLiteral("Proprietà acustiche"), this);
    Label4 = etichetta(QStringLiteral("Rw"), FrameAcustica, Qt::AlignRight | Qt::AlignVCenter);
    Label5 = etichetta(QStringLiteral("C"), FrameAcustica, Qt::AlignRight | Qt::AlignVCenter);
    Label6 = etichetta(QStringLiteral("Ctr"), FrameAcustica, Qt::AlignRight | Qt::AlignVCenter);
    Rw = casella(FrameAcustica);
    C = casella(FrameAcustica);
    Ctr = casella(FrameAcustica);
    Rw->setText(QStringLiteral("50"));
    C->setText(QStringLiteral("-1"));
    Ctr->setText(QStringLiteral("-3"));
    const std::array<QLabel*, 3> etIndici = {Label4, Label5, Label6};
    const std::array<QLineEdit*, 3> boxIndici = {Rw, C, Ctr};
    for (int i = 0; i < 3; ++i) {
        ui::placeTwips(etIndici[i], 120 + i * 2040, 360, 1020, 285);
        ui::placeTwips(boxIndici[i], 1200 + i * 2040, 345, 800, 315);
    }
    // The 21 bands stand in three rows of seven, a caption and a value box for each band.
    for (int r = 0; r < 3; ++r) {
        const int y = 960 + r * 1000;
        auto* freq = etichetta(QStringLiteral("Frequenza [Hz]"), FrameAcustica);
        // The row captions are numbered from the bottom up: the first row gets index 5, the last
        // index 3. InitMess addresses them by these numbers.
        Label32.set(5 - r, freq);
        ui::placeTwips(freq, 60, y, 1440, 255);
        auto* ri = etichetta(QStringLiteral("Ri [dB]"), FrameAcustica);
        ui::placeTwips(ri, 60, y + 300, 1440, 285);
        EtichetteBande[static_cast<std::size_t>(r)] = ri;
        for (int j = 0; j < 7; ++j) {
            // Running band index, the same one used for Text1 and the band arrays: row 2, column 3
            // gives 2 * 7 + 3 = 17.
            const int b = r * 7 + j;
            auto* f = etichetta(QString::number(engine::FrequenzeBande[static_cast<std::size_t>(b)]),
                                FrameAcustica, Qt::AlignCenter);
            ui::placeTwips(f, 1515 + 600 * j, y, 550, 255);
            auto* t = casella(FrameAcustica);
            ui::placeTwips(t, 1515 + 600 * j, y + 300, 550, 285);
            Text1.set(b, t);
        }
    }
    Picture1 = new ui::Canvas(FrameAcustica);
    ui::placeTwips(Picture1, 6360, 1320, 2295, 2175);
    auto* lMax = etichetta(QStringLiteral("max"), FrameAcustica, Qt::AlignRight | Qt::AlignTop);
    auto* lMin = etichetta(QStringLiteral("min"), FrameAcustica, Qt::AlignRight | Qt::AlignBottom);
    auto* lDb = etichetta(QStringLiteral("[dB]"), FrameAcustica, Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(lMax, 5700, 1320, 600, 255);
    ui::placeTwips(lMin, 5700, 3240, 600, 255);
    ui::placeTwips(lDb, 5700, 2280, 600, 255);
    Label10.set(3, lMax);
    Label10.set(4, lMin);
    // Axis captions paired with the band index they stand under. The graph's width is split into
    // 20 steps for bands 0 to 20, and subtracting 300 centres the 600 wide label: band 10 lies at
    // 6360 + 1147.5, so its label starts at 7207.5.
    const std::array<std::pair<const char*, int>, 3> assi = {{{"63", 1}, {"500", 10}, {"4000", 19}}};
    for (const auto& [t, banda] : assi) {
        auto* l = etichetta(QString::fromLatin1(t), FrameAcustica, Qt::AlignCenter);
        ui::placeTwips(l, 6360 + 2295.0 * banda / 20 - 300, 3510, 600, 255);
    }
    auto* asse = etichetta(QStringLiteral("Frequenza [Hz]"), FrameAcustica, Qt::AlignCenter);
    ui::placeTwips(asse, 6360, 3760, 2295, 255);
    Label10.set(2, asse);

    ok = new QPushButton(QStringLiteral("Seleziona"), this);
    Annulla = new QPushButton(QStringLiteral("Annulla"), this);
    // An auto-default button with the focus would take Enter as its own click, so Enter on Annulla
    // would cancel. With this off, the key reaches keyPressEvent instead.
    ok->setAutoDefault(false);
    Annulla->setAutoDefault(false);
    // Has to follow the filling of the control arrays, since it walks through the entries they
    // hold.
    nominaControlli();
    // One call for the width and one for the height; together they place the outer controls at the
    // design size.
    ResetDimensioni(true);
    ResetDimensioni(false);

    QObject::connect(TreeView1, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* nodo, int) { TreeView1_NodeClick(nodo); });
    // activated fires on the user's choice, not on setCurrentIndex, so code that selects an entry
    // must call Combo1_Click itself.
    QObject::connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    QObject::connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    QObject::connect(Annulla, &QPushButton::clicked, this, [this] { Annulla_Click(); });

    // Runs here, once per window: the roots are appended to the tree without clearing it, so a
    // second call would double them.
    Form_Load();
}

void struttura::nominaControlli() {
    using ui::nomina;
    nomina(TreeView1, "TreeView1");
    nomina(Label7, "Label7");
    nomina(Check1, "Check1");
    nomina(Label1, "Label1");
    nomina(Label2, "Label2");
    nomina(Label3, "Label3");
    nomina(Combo1, "Combo1");
    nomina(info_addi, "info_addi");
    nomina(FrameFisiche, "FrameFisiche");
    nomina(FrameAcustica, "FrameAcustica");
    nomina(Label4, "Label4");
    nomina(Label5, "Label5");
    nomina(Label6, "Label6");
    nomina(Label8, "Label8");
    nomina(Label21, "Label21");
    nomina(Label9, "Label9");
    nomina(Label11, "Label11");
    nomina(m1, "m1");
    nomina(d, "d");
    nomina(Text2, "Text2");
    nomina(Text3, "Text3");
    nomina(Rw, "Rw");
    nomina(C, "C");
    nomina(Ctr, "Ctr");
    for (const auto& [i, w] : Text1)
        nomina(w, "Text1", i);
    for (const auto& [i, w] : Label32)
        nomina(w, "Label32", i);
    for (std::size_t i = 0; i < EtichetteBande.size(); ++i)
        nomina(EtichetteBande[i], "EtichetteBande", static_cast<int>(i));
    for (const auto& [i, w] : Label10)
        nomina(w, "Label10", i);
    nomina(Image1, "Image1");
    nomina(Picture1, "Picture1");
    nomina(ok, "ok");
    nomina(Annulla, "Annulla");
}
// Adjusts the window after construction. The flags only switch things on: a false
// mostraStessaParete does not hide the box again, and a false impatto leaves the captions as they
// are. The tick is set in either case, because saving reads it even from a hidden box.
void struttura::PreparaCella(bool mostraStessaParete, bool stessaParete, bool impatto) {
    if (mostraStessaParete)
        Check1->show();
    Check1->setChecked(stessaParete);
    if (impatto) {
        Label4->setText(QStringLiteral("Lnw"));
        Label5->setText(QStringLiteral("Ci"));
        Label6->setText(QStringLiteral("C50-5000"));
    }
}

// Replaces the design captions with those of the message table. The caption of the band rows is
// missing here because it depends on tipo_, which Form_Load works out afterwards.
void struttura::InitMess() {
    Check1->setText(testo(riga::kPareteRicPareteEmitt, "parete ric = parete emitt"));
    Label1->setText(testo(riga::kNomeStruttura, "Nome della struttura"));
    Label2->setText(testo(riga::kDescrizione, "Descrizione"));
    Label3->setText(testo(riga::kImmagine, "Immagine"));
    FrameFisiche->setTitle(testo(riga::kProprietaStrutturali, "Proprietà strutturali"));
    Label21->setText(testo(riga::kSMm, "s [mm]"));
    FrameAcustica->setTitle(testo(riga::kProprietaAcustiche2, "Proprietà acustiche"));
    for (int i : {3, 4, 5})
        Label32[i]->setText(testo(riga::kFrequenzaHz, "Frequenza [Hz]"));
    ok->setText(testo(riga::kSeleziona, "Seleziona"));
    Annulla->setText(testo(riga::kAnnulla, "Annulla"));
    Label10[2]->setText(testo(riga::kFrequenzaHz, "Frequenza [Hz]"));
}

void struttura::Form_Load() {
    InitMess();
    const auto& st = w_.st;
    // Fixed for the life of the window; the captions, the enabled boxes, the tree, the queries and
    // the choice between structure and layer all follow from it.
    tipo_ = TipoDiScelta(st.TipoSelezioneStruttura, st.ModoCalcolo, st.ElementoVerticale);
    // The bands hold what the kind holds: a floor's impact level, a covering's reduction of it.
    const QString bande = tipo_ == TipoStruttura::Lnw   ? QStringLiteral("Ln [dB]")
                          : tipo_ == TipoStruttura::DLw ? QStringLiteral("ΔL [dB]")
                          : tipo_ == TipoStruttura::DRw ? QStringLiteral("ΔR [dB]")
                                                        : QStringLiteral("Ri [dB]");
    for (QLabel* l : EtichetteBande)
        l->setText(bande);
    QFont grassetto = TreeView1->font();
    grassetto.setBold(true);
    auto radice = [&](Radice r, const QString& testoRadice) {
        auto* n = new QTreeWidgetItem(TreeView1, {testoRadice});
        n->setData(0, kRuoloRadice, static_cast<int>(r));
        n->setFont(0, grassetto);
        return n;
    };
    auto* personale =
        radice(Radice::Personale, testo(riga::kDatabasePersonalizzato, "Database personalizzato"));
    // The text of a child node is passed on as the database name when it is clicked, so it is data
    // as well as a caption.
    auto* figlio = new QTreeWidgetItem(personale, {TestoTipo(tipo_)});

    // Loss factor and critical frequency are offered for base structures only; for added layers
    // their boxes and captions are greyed out.
    const bool base = !TipoStrato(tipo_);
    for (QWidget* c : std::initializer_list<QWidget*>{Text2, Text3, Label9, Label11})
        c->setEnabled(base);

    // Opens the personal database straight away, so the window starts with a list and a selection.
    // The signal does not fire for this, hence the direct call.
    TreeView1_NodeClick(figlio);

    const int rigaCollezione = RigaRadiceCollezione(tipo_);
    static const std::map<int, const char*> kCollezioni = {{277, "Partizioni verticali (Rw)"},
                                                           {278, "Strati aggiuntivi verticali (DRw)"},
                                                           {279, "Partizioni orizzontali (Lnw)"},
                                                           {280, "Strati aggiuntivi orizzontali (DLw)"}};
    // at() throws for a row that is not in the map, so a new value from RigaRadiceCollezione needs
    // its default text added above.
    auto* collezione = radice(Radice::Collezione, testo(rigaCollezione, kCollezioni.at(rigaCollezione)));
    for (const QString& nome :
         ElencoCollezioni(ZumaroCommonModule::PercorsoDatabases(), CartellaCollezione(tipo_)))
        new QTreeWidgetItem(collezione, {nome});
    // Impact reductions of layers (DLw) get no theoretical root.
    if (tipo_ != TipoStruttura::DLw) {
        auto* teorico = radice(Radice::Teorico, testo(riga::kDatabaseTeorico, "Database teorico"));
        new QTreeWidgetItem(teorico, {TestoTipo(tipo_)});
    }
    adattaAlbero(TreeView1);
}

// Turns a clicked node into selezione_ and loads its records. A root stands for its first child:
// clicking the theoretical root opens the same database as clicking the node below it.
void struttura::TreeView1_NodeClick(QTreeWidgetItem* nodo) {
    if (!nodo)
        return;
    QTreeWidgetItem* sorgente = nullptr;
    QString nomeDatabase;
    if (!nodo->parent()) {
        // A collection root without databases names nothing to open.
        if (nodo->childCount() == 0)
            return;
        sorgente = nodo;
        nomeDatabase = nodo->child(0)->text(0);
    } else {
        sorgente = nodo->parent();
        nomeDatabase = nodo->text(0);
    }
    Label7->setText(testo(riga::kDBSelezionato, "DB selezionato: ") + sorgente->text(0) +
                    QStringLiteral(": ") + nomeDatabase);
    const auto radice = static_cast<Radice>(sorgente->data(0, kRuoloRadice).toInt());
    selezione_ = SelezioneStruttura(radice, tipo_, nomeDatabase);
    // The choice of database goes into the state at the click, not at Seleziona; Annulla does not
    // take it back.
    w_.st.ImpostaSceltaDatabase(selezione_.CartellaCategoria.toStdString(),
                                selezione_.NomeDatabase.toStdString(), selezione_.NomeTabella.toStdString());

    if (TipoStrato(tipo_))
        CaricaElencoStrati();
    else
        CaricaElencoStrutture();
    // Shows the first record at once, so the boxes match the list. An empty list has nothing to
    // load, and the boxes stay as the loader left them.
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        Combo1_Click();
    }
}

void struttura::erroreDatabase(const QString& t) {
    ui::msgCritical(t, this);
}

// A read error leaves nomi empty, so after the message it takes the same path as a table without
// records: the boxes are cleared and Combo1 stays empty.
void struttura::CaricaElencoStrutture() {
    Combo1->clear();
    QStringList nomi;
    try {
        nomi = NomiRecord(FileDatabaseScelto(selezione_), selezione_.NomeTabella);
    } catch (const dao::DaoError& e) {
        erroreDatabase(e.text());
    }
    if (nomi.isEmpty()) {
        ResetValoriStruttura();
        return;
    }
    OrdinaNomi(nomi);
    Combo1->addItems(nomi);
}

// Unlike the list of base structures, this one is never empty: the "no layer" entry is added even
// when the read fails or finds nothing, so TreeView1_NodeClick always has an entry to show.
void struttura::CaricaElencoStrati() {
    setWindowTitle(
        testo(riga::kZUMAROproSceltaStratiAddizionali, "ZUMAROpro - Scelta degli strati addizionali"));
    Combo1->clear();
    QStringList nomi;
    try {
        nomi = NomiRecord(FileDatabaseScelto(selezione_), selezione_.NomeTabella);
    } catch (const dao::DaoError& e) {
        erroreDatabase(e.text());
    }
    if (nomi.isEmpty())
        ResetValoriStruttura();
    nomi << kSenza;
    OrdinaNomi(nomi);
    // The entry is added under its stored marker and renamed only after sorting. It is looked up
    // by text because the sort decides its position.
    Combo1->addItems(nomi);
    // "senza" stays the stored marker; the list shows the word of the running language.
    if (const int i = Combo1->findText(kSenza, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0) {
        Combo1->setItemText(i, testo(riga::kSenzaStrato, "senza"));
        // Keeps the marker behind the translated word; nomeScelto returns it, and the comparisons
        // with kSenza work in whatever language is shown.
        Combo1->setItemData(i, kSenza);
    }
    const bool dlw = tipo_ == TipoStruttura::DLw;
    Label4->setText(dlw ? QStringLiteral("DLw") : QStringLiteral("DRw"));
    Label5->setText(dlw ? QStringLiteral("Ci") : QStringLiteral("C"));
    Label6->setText(dlw ? QStringLiteral("Ci50-5000") : QStringLiteral("Ctr"));
}

// Leaves blank text behind, which is what ValoriAccettabili then receives for m1 and Rw if the
// user tries to confirm.
void struttura::ResetValoriStruttura() {
    for (QLineEdit* t : {m1, d, Text2, Text3, Rw, C, Ctr})
        t->clear();
    for (int b = 0; b < engine::kBande; ++b)
        Text1[b]->clear();
    info_addi->clear();
}

void struttura::Combo1_Click() {
    if (TipoStrato(tipo_))
        CaricaStratoAddizionale();
    else
        CaricaStrutturaBase();
}

// Reads the record anew at each choice, as the list holds names only.
void struttura::CaricaStrutturaBase() {
    const QString nome = Combo1->currentText();
    std::optional<Record> r;
    try {
        r = RecordPerNome(FileDatabaseScelto(selezione_), selezione_.NomeTabella, nome);
        // A record that vanished since the list was read is turned into a DaoError, so it ends
        // like a failed read: boxes cleared, message shown, nothing displayed.
        if (!r)
            throw dao::DaoError(FileDatabaseScelto(selezione_), selezione_.NomeTabella,
                                QStringLiteral("no record is named \"%1\" any more").arg(nome));
    } catch (const dao::DaoError& e) {
        ResetValoriStruttura();
        erroreDatabase(e.text());
        return;
    }
    mostraVista(VistaBase(CampiDi(*r), TipoImpatto(tipo_)));
    Combo1->setToolTip(nome);
}

void struttura::CaricaStratoAddizionale() {
    const QString nome = nomeScelto();
    // "No layer" is not a record, so its view is built without touching the database. Its info
    // text is the translated word, which is why SalvaStruttura does not store the info box for
    // this choice.
    if (nome == kSenza) {
        VistaStruttura v = VistaSenza();
        v.info = testo(riga::kSenzaStrato, "senza");
        mostraVista(v);
        return;
    }
    std::optional<Record> r;
    try {
        r = RecordPerNome(FileDatabaseScelto(selezione_), selezione_.NomeTabella, nome);
        if (!r)
            throw dao::DaoError(FileDatabaseScelto(selezione_), selezione_.NomeTabella,
                                QStringLiteral("no record is named \"%1\" any more").arg(nome));
    } catch (const dao::DaoError& e) {
        ResetValoriStruttura();
        erroreDatabase(e.text());
        return;
    }
    const bool teorico = selezione_.NomeDatabase == QLatin1String("Database_teorico");
    mostraVista(VistaStrato(CampiDi(*r), tipo_, w_.st.ElementoVerticale, teorico));
}

// Common end of both loaders. The flags tieniC and tieniPerditaEFrequenza mark values the view
// does not supply; those boxes keep the text they had.
void struttura::mostraVista(const VistaStruttura& v) {
    Rw->setText(v.Rw);
    info_addi->setPlainText(v.info);
    d->setText(v.d);
    if (!v.tieniC)
        C->setText(v.C);
    Ctr->setText(v.Ctr);
    m1->setText(v.m1);
    if (!v.tieniPerditaEFrequenza) {
        Text2->setText(v.fattorePerdita);
        Text3->setText(v.frequenzaCritica);
    }
    for (int b = 0; b < engine::kBande; ++b)
        Text1[b]->setText(v.bande[static_cast<std::size_t>(b)]);
    if (v.immagine.isEmpty()) {
        Image1->clear();
    } else {
        QPixmap p = ZumaroCommonModule::CaricaImmagine(v.immagine);
        // A picture that cannot be loaded is replaced by the general "senza.jpg".
        if (p.isNull())
            p = ZumaroCommonModule::CaricaImmagine(QStringLiteral("senza.jpg"));
        if (!p.isNull())
            Image1->setPixmap(p);
    }
    std::array<QString, engine::kBande> bande;
    // The spectrum is taken from the boxes just filled, so graph and numbers have one source. It
    // must be in the state before the drawing call, which reads it from there.
    for (int b = 0; b < engine::kBande; ++b)
        bande[static_cast<std::size_t>(b)] = Text1[b]->text();
    w_.st.ImpostaSpettroGrafico(SpettroDaBox(bande));
    DisegnaGraficoScelta(Picture1, Label10[3], Label10[4], w_.st.SpettroGrafico);
}

void struttura::ok_Click() {
    // The button passes true as the last argument where Enter passes false; otherwise the two ways
    // of confirming are alike.
    if (ValoriAccettabili(m1->text(), Rw->text(), true))
        SalvaStruttura();
    else
        ui::msgCritical(testo(riga::kImpossibileInserireStrutturaSelezionata,
                              "Impossibile inserire la struttura selezionata: valori mancanti o non validi"),
                        this);
}

void struttura::Annulla_Click() {
    reject();
}

// Takes plain key codes, 27 for Esc and 13 for Enter, as translated by keyPressEvent; other codes
// do nothing.
void struttura::Form_KeyPress(int tasto) {
    if (tasto == 27) {
        reject();
    } else if (tasto == 13) {
        if (ValoriAccettabili(m1->text(), Rw->text(), false))
            SalvaStruttura();
        else
            ui::msgCritical(
                testo(riga::kImpossibileInserireStrutturaSelezionata,
                      "Impossibile inserire la struttura selezionata: valori mancanti o non validi"),
                this);
    }
}

// Collects the boxes into an IngressoStruttura, lets the free function update the state and then
// writes the fields it returns to the element's row. A database error is reported, but the window
// still closes as accepted, since the state has been updated by then.
void struttura::SalvaStruttura() {
    IngressoStruttura in;
    in.tag = Tag;
    in.tipoSelezione = w_.st.TipoSelezioneStruttura;
    in.modo = w_.st.ModoCalcolo;
    in.stessaParete = Check1->isChecked();
    in.nome = nomeScelto();
    // The info box shows the translated word for "no layer", so the marker is stored in its place.
    in.info = in.nome == kSenza ? kSenza : info_addi->toPlainText();
    in.Rw = Rw->text();
    in.m1 = m1->text();
    in.d = d->text();
    in.fattorePerdita = Text2->text();
    in.frequenzaCritica = Text3->text();
    for (int b = 0; b < engine::kBande; ++b)
        in.bande[static_cast<std::size_t>(b)] = Text1[b]->text();
    // The qualified name is needed: inside the class, the plain name would find this member.
    const EsitoStruttura esito = pirn::window::SalvaStruttura(w_.st, in);
    // An empty key means there is no row to write.
    if (!esito.chiave.isEmpty()) {
        try {
            for (const auto& campi : esito.scritture)
                if (!ScriviRigaElemento(w_.percorsoRisultati, in.modo, esito.chiave, campi))
                    break; // no row for the key: the grid stays as it was
        } catch (const dao::DaoError& e) {
            ui::msgCritical(e.text(), this);
        }
    }
    w_.finestra.inputChanged();
    // Comes after the writes, because closing leads through done to Form_Unload, which tells the
    // main window that the working table has changed.
    accept();
}

void struttura::Form_Unload() {
    w_.finestra.workingTableChanged();
    w_.finestra.showStatus(QString());
}

// accept, reject and the title bar's close button all end here, so this is the one place for the
// closing work. The flag keeps Form_Unload from running twice.
void struttura::done(int risultato) {
    if (!scaricato_) {
        scaricato_ = true;
        Form_Unload();
    }
    QDialog::done(risultato);
}

// Esc and both Enter keys are handled here and not passed to QDialog, so its own closing and
// default-button behaviour never comes into play.
void struttura::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Form_KeyPress(27);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Form_KeyPress(13);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool struttura::eventFilter(QObject* watched, QEvent* event) {
    // Typed characters never change the record list; arrows and Enter/Esc do their work.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
            // Called directly, so that Enter and Esc do the same with the focus in the list as
            // elsewhere in the window.
            keyPressEvent(k);
            return true;
        }
        // Keys without printable text, such as the arrows, pass through. A space counts as
        // printable and is swallowed too.
        if (!k->text().isEmpty() && k->text()[0].isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void struttura::ResetDimensioni(bool Orizzontale) {
    (Orizzontale ? e_ : h_) = 0;
    disponi();
}

// Width and height are judged separately. Extra width is halved because two columns share it:
// 12895 gives e_ = 500. Extra height goes undivided into h_. At or below the design size the extra
// is zero.
void struttura::Form_Resize(int larghezza, int altezza) {
    auto arrotonda = [](double x) { return static_cast<int>(runtime::roundHalfEven(x)); };
    if (larghezza > 11895) {
        // Halves go to the even number: 12896 gives 500.5 and so 500, 12898 gives 501.5 and so
        // 502.
        e_ = arrotonda((larghezza - 11895) / 2.0);
        disponi();
    } else {
        ResetDimensioni(true);
    }
    if (altezza > 9495) {
        h_ = arrotonda(altezza - 9495.0);
        disponi();
    } else {
        ResetDimensioni(false);
    }
}

// Places the outer controls from e_ and h_ alone, so it can be repeated at will. The tree and the
// right column each widen by e, and the right column also moves by e; what stands at the right
// edge moves by 2 * e. With e = 500 the frames start at 3380 and end at 12655, still 120 short of
// the 12775 wide client area.
void struttura::disponi() {
    const int e = e_, h = h_;
    ui::placeTwips(TreeView1, 120, 240, 2655 + e, 5295 + h);
    ui::placeTwips(Label7, 120, 5640 + h, 2655 + e, 975);
    const int sx = 2880 + e;
    ui::placeTwips(Check1, sx, 240, 2775, 255);
    // As wide as its text and box ask: "receiving wall = source wall" was cut.
    Check1->resize(std::max(Check1->width(), Check1->sizeHint().width()), Check1->height());
    ui::placeTwips(Label1, sx, 720, 3855, 255);
    ui::placeTwips(Combo1, sx, 960, 6255 + e, 330);
    ui::placeTwips(Label2, sx, 1320, 3975, 255);
    // The info box and the tree take up the extra height; what lies below them only moves down.
    ui::placeTwips(info_addi, sx, 1560, 6255 + e, 1215 + h);
    ui::placeTwips(FrameFisiche, sx, 2880 + h, 8775 + e, 1095);
    ui::placeTwips(FrameAcustica, sx, 4080 + h, 8775 + e, 4095);
    ui::placeTwips(Label3, 9360 + 2 * e, 720, 2055, 255);
    ui::placeTwips(Image1, 9360 + 2 * e, 960, 2295, 1830);
    ui::placeTwips(ok, 9120 + 2 * e, 8400 + h, 1215, 375);
    ui::placeTwips(Annulla, 10440 + 2 * e, 8400 + h, 1215, 375);
}

void struttura::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Qt reports the client size, while the layout rules expect the outer one. At the design width
    // 11775 + 120 = 11895 is not above the limit, so the extra stays zero.
    Form_Resize(static_cast<int>(ui::pixelsToTwips(width())) + kBordoLarghezza,
                static_cast<int>(ui::pixelsToTwips(height())) + kBordoAltezza);
}

} // namespace pirn::window
