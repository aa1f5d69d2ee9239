#include "pirn/window/infissi.h"
#include "righe/pirn.h"

#include "common/module4.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/database_elementi.h"
#include "pirn/window/grafico_scelta.h"
#include "platform/dao/dao.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlli.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace pirn::window {

namespace {

constexpr int kRuoloRadice = Qt::UserRole + 1;
constexpr int kLarghezzaInterna = 12315;
constexpr int kAltezzaInterna = 8160;
constexpr int kBordoLarghezza = 12435 - kLarghezzaInterna;
constexpr int kBordoAltezza = 8715 - kAltezzaInterna;
// Twips per drawing unit of the facade picture, across and down.
constexpr double kTwipsUnitaX = 0.7279676;
constexpr double kTwipsUnitaY = 0.719767;

QLabel* etichetta(const QString& t, QWidget* parent, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(t, parent);
    l->setAlignment(a);
    return l;
}

// A window's or a door's sound reduction index, dB.
constexpr ui::NumberRange kRwInfisso = ui::rangeOf(runtime::Quantity::OpeningReduction);

QLineEdit* casella(QWidget* parent, bool solaLettura) {
    auto* t = new QLineEdit(parent);
    t->setReadOnly(solaLettura);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

} // namespace

QString infissi::testo(int riga, const char* predefinito) const {
    const QString t = w_.Messaggi(riga);
    return t.isEmpty() ? QString::fromUtf8(predefinito) : t;
}

infissi::infissi(DocumentoPirn doc, int k, bool nuovo, std::function<void()> disegnaFacciata, QWidget* owner)
    : QDialog(owner ? owner : doc.finestra.owner()), w_(doc), k_(k), nuovo_(nuovo),
      ridisegna_(std::move(disegnaFacciata)) {
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog { background: rgb(240, 240, 240); }"));
    setSizeGripEnabled(true);
    ui::resizeTwips(this, kLarghezzaInterna, kAltezzaInterna);
    setMinimumSize(size());

    TreeView1 = new QTreeWidget(this);
    mostraTestiInteri(TreeView1);
    Label7 = new QLabel(this);
    QFont corsivo(QStringLiteral("Verdana"), 9);
    corsivo.setItalic(true);
    Label7->setFont(corsivo);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6 = etichetta(QStringLiteral("Nome infisso"), this);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true); // shows a stored name that is in no list
    Combo2->lineEdit()->setReadOnly(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->installEventFilter(this);
    Combo2->lineEdit()->installEventFilter(this);
    Label100 = etichetta(QStringLiteral("Descrizione"), this);
    Text4 = new QPlainTextEdit(this);
    Text4->setReadOnly(true); // copied, never changed
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label9 = etichetta(QStringLiteral("Posizione infisso"), this);
    Disegno1 = new ui::Canvas(this);
    Disegno1->setBackColor(palette().color(QPalette::Base));
    auto* lx = etichetta(QStringLiteral("X"), Disegno1);
    auto* ly = etichetta(QStringLiteral("Y"), Disegno1);
    lx->setGeometry(ui::twipsRect(3660 - 300, 2565 - 300, 200, 240));
    ly->setGeometry(ui::twipsRect(320, 30, 200, 240));

    Frame2 = new QGroupBox(QStringLiteral("Proprietà acustiche"), this);
    Label8 = etichetta(QStringLiteral("Correzione tenuta aria serramento secondo UNI 12207:2000"), Frame2);
    ui::placeTwips(Label8, 240, 360, 6000, 285);
    ComboTenutaAria = new QComboBox(Frame2);
    ui::placeTwips(ComboTenutaAria, 240, 720, 4455, 315);
    Label3.set(0, etichetta(QStringLiteral("Rwi [dB]"), Frame2));
    ui::placeTwips(Label3[0], 240, 1440, 1200, 285);
    Text2 = casella(Frame2, false);
    Text2->setText(QStringLiteral("30"));
    NumericKeyFilter::install(Text2, NumericKeyFilter::Tipo::Numerico, true);
    ui::placeTwips(Text2, 1515, 1410, 1150, 315);
    Label2.set(0, etichetta(QString::fromUtf8("Area [m²]"), Frame2));
    ui::placeTwips(Label2[0], 240, 1800, 1200, 285);
    Text1 = casella(Frame2, true);
    Text1->setText(QStringLiteral("1"));
    ui::placeTwips(Text1, 1515, 1770, 1150, 315);
    for (int r = 0; r < 3; ++r) {
        const int y = 2280 + r * 780;
        auto* freq = etichetta(QStringLiteral("Frequenza [Hz]"), Frame2);
        Label32.set(r == 0 ? 0 : (r == 1 ? 4 : 3), freq);
        ui::placeTwips(freq, 60, y, 1440, 255);
        ui::placeTwips(etichetta(QStringLiteral("Ri [dB]"), Frame2), 60, y + 255, 1440, 285);
        for (int j = 0; j < 7; ++j) {
            const int b = r * 7 + j;
            ui::placeTwips(etichetta(QString::number(engine::FrequenzeBande[static_cast<std::size_t>(b)]),
                                     Frame2, Qt::AlignCenter),
                           1515 + 600 * j, y, 550, 255);
            auto* t = casella(Frame2, true);
            ui::placeTwips(t, 1515 + 600 * j, y + 255, 550, 285);
            Text5.set(b, t);
        }
    }
    Picture1 = new ui::Canvas(Frame2);
    ui::placeTwips(Picture1, 6720, 1800, 2295, 2175);
    Label10.set(3, etichetta(QStringLiteral("max"), Frame2, Qt::AlignRight | Qt::AlignTop));
    Label10.set(4, etichetta(QStringLiteral("min"), Frame2, Qt::AlignRight | Qt::AlignBottom));
    ui::placeTwips(Label10[3], 6060, 1800, 600, 255);
    ui::placeTwips(Label10[4], 6060, 3720, 600, 255);
    ui::placeTwips(etichetta(QStringLiteral("[dB]"), Frame2, Qt::AlignRight | Qt::AlignVCenter), 6060, 2760,
                   600, 255);
    const std::array<std::pair<const char*, int>, 3> assi = {{{"63", 1}, {"500", 10}, {"4000", 19}}};
    for (const auto& [t, banda] : assi)
        ui::placeTwips(etichetta(QString::fromLatin1(t), Frame2, Qt::AlignCenter),
                       6720 + 2295.0 * banda / 20 - 300, 3990, 600, 255);
    ui::placeTwips(etichetta(QStringLiteral("Frequenza [Hz]"), Frame2, Qt::AlignCenter), 6720, 4230, 2295,
                   255);

    Text3 = new QLineEdit(this);
    Text3->hide();
    Command2.set(1, new QPushButton(QStringLiteral("Ok"), this));
    Command2.set(0, new QPushButton(QStringLiteral("Annulla"), this));
    for (int i : {0, 1}) {
        Command2[i]->setAutoDefault(false);
        QObject::connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    disponi();
    nominaControlli();

    QObject::connect(TreeView1, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* nodo, int) { TreeView1_NodeClick(nodo); });
    QObject::connect(Combo2, &QComboBox::activated, this, [this](int) { Combo2_Click(); });
    Form_Load();
}

void infissi::nominaControlli() {
    using ui::nomina;
    nomina(TreeView1, "TreeView1");
    nomina(Label7, "Label7");
    nomina(Label6, "Label6");
    nomina(Label100, "Label100");
    nomina(Label9, "Label9");
    nomina(Label8, "Label8");
    nomina(Combo2, "Combo2");
    nomina(Text4, "Text4");
    nomina(Disegno1, "Disegno1");
    nomina(Frame2, "Frame2");
    nomina(ComboTenutaAria, "ComboTenutaAria");
    for (const auto& [i, w] : Label3)
        nomina(w, "Label3", i);
    for (const auto& [i, w] : Label2)
        nomina(w, "Label2", i);
    for (const auto& [i, w] : Label32)
        nomina(w, "Label32", i);
    for (const auto& [i, w] : Label10)
        nomina(w, "Label10", i);
    nomina(Text2, "Text2");
    nomina(Text1, "Text1");
    nomina(Text3, "Text3");
    for (const auto& [i, w] : Text5)
        nomina(w, "Text5", i);
    nomina(Picture1, "Picture1");
    for (const auto& [i, w] : Command2)
        nomina(w, "Command2", i);
}
void infissi::InitMess() {
    setWindowTitle(testo(riga::kZUMAROproSceltaInfisso, "ZUMAROpro - Scelta infisso"));
    Label2[0]->setText(testo(riga::kAreaM2, "Area [m²]"));
    Label8->setText(testo(riga::kCorrezioneTenutaAriaSerramento,
                          "Correzione tenuta aria serramento secondo UNI 12207:2000"));
    Frame2->setTitle(testo(riga::kProprietaAcustiche, "Proprietà acustiche"));
    Command2[0]->setText(testo(riga::kAnnulla, "Annulla"));
    Command2[1]->setText(testo(riga::kOK, "Ok"));
    Label6->setText(testo(riga::kNomeInfisso, "Nome infisso"));
    Label100->setText(testo(riga::kDescrizione, "Descrizione"));
    for (int i : {0, 4, 3})
        Label32[i]->setText(testo(riga::kFrequenzaHz, "Frequenza [Hz]"));
    Label9->setText(testo(riga::kPosizioneInfisso, "Posizione infisso"));
    ComboTenutaAria->clear();
    const QString classe = testo(riga::kClasse, "Classe");
    ComboTenutaAria->addItem(classe + QStringLiteral(" 0 ") +
                             testo(riga::kNessunaCorrezione, "(nessuna correzione)"));
    for (int i = 1; i <= 4; ++i)
        ComboTenutaAria->addItem(classe + QStringLiteral(" %1").arg(i));
    ComboTenutaAria->setCurrentIndex(0);
    ui::setBoxRule(Text2, ui::boxName(Label3[0]->text()), kRwInfisso);
}

void infissi::Form_Load() {
    InitMess();
    QFont grassetto = TreeView1->font();
    grassetto.setBold(true);
    auto radice = [&](Radice r, const QString& t) {
        auto* n = new QTreeWidgetItem(TreeView1, {t});
        n->setData(0, kRuoloRadice, static_cast<int>(r));
        n->setFont(0, grassetto);
        return n;
    };
    auto* personale =
        radice(Radice::Personale, testo(riga::kDatabasePersonalizzato, "Database personalizzato"));
    auto* figlio = new QTreeWidgetItem(personale, {testo(riga::kInfissi2, "Infissi")});
    TreeView1_NodeClick(figlio);
    auto* teorico = radice(Radice::Teorico, testo(riga::kDatabaseTeorico, "Database teorico"));
    new QTreeWidgetItem(teorico, {QStringLiteral("Rw")});
    auto* collezione = radice(Radice::Infissi, testo(riga::kInfissi, "Infissi"));
    for (const QString& nome :
         ElencoCollezioni(ZumaroCommonModule::PercorsoDatabases(), QStringLiteral("Infissi")))
        new QTreeWidgetItem(collezione, {nome});
    adattaAlbero(TreeView1);

    const auto& st = w_.st;
    const auto k = static_cast<std::size_t>(k_);
    Text3->setText(QString::number(k_));
    setWindowTitle(testo(riga::kInfissoN, "ZUMAROpro - Infisso n.") + QString::number(k_));
    Text1->setText(ui::numberText(st.LarghezzaApertura[k] * st.AltezzaApertura[k]));
    if (nuovo_) {
        ComboTenutaAria->setCurrentIndex(0);
    } else {
        Combo2->setEditText(QString::fromStdString(st.TestiAperture[k][0]));
        Text2->setText(ui::numberText(st.TabellaAperture[k][engine::ApR]));
        Text4->setPlainText(UnaRiga(QString::fromStdString(st.TestiAperture[k][1])));
        // The state keeps 0 for a band the record never had: shown empty, as the record shows it.
        for (int b = 0; b < engine::kBande; ++b) {
            const double R = st.SpettriAperture[b][k];
            Text5[b]->setText(R == 0 ? QString() : ui::numberText(R));
        }
        ComboTenutaAria->setCurrentIndex(ClasseDaCorrezione(st.CorrezioneTenutaAria[k]));
        mostraGrafico();
    }
    disegnaFacciata();
}

void infissi::TreeView1_NodeClick(QTreeWidgetItem* nodo) {
    if (!nodo)
        return;
    QTreeWidgetItem* sorgente = nullptr;
    QString nome;
    if (!nodo->parent()) {
        if (nodo->childCount() == 0)
            return; // a collection folder without databases names nothing to open
        sorgente = nodo;
        nome = nodo->child(0)->text(0);
    } else {
        sorgente = nodo->parent();
        nome = nodo->text(0);
    }
    Label7->setText(testo(riga::kDBSelezionato, "DB selezionato: ") + sorgente->text(0) +
                    QStringLiteral(": ") + nome);
    selezione_ = SelezioneInfissi(static_cast<Radice>(sorgente->data(0, kRuoloRadice).toInt()), nome);
    w_.st.ImpostaSceltaDatabase(selezione_.CartellaCategoria.toStdString(),
                                selezione_.NomeDatabase.toStdString(), selezione_.NomeTabella.toStdString());
    CaricaElencoInfissi();
}

void infissi::CaricaElencoInfissi() {
    Combo2->clear();
    QStringList nomi;
    try {
        // The calculated elements hold walls and floors too: only windows and doors are offered.
        if (selezione_.NomeDatabase == u"Database_teorico")
            nomi = NomiInfissiCalcolati(FileDatabaseScelto(selezione_), selezione_.NomeTabella,
                                        MaterialiInfisso(ZumaroCommonModule::PercorsoMateriali()));
        else
            nomi = NomiRecord(FileDatabaseScelto(selezione_), selezione_.NomeTabella);
    } catch (const dao::DaoError& e) {
        ui::msgCritical(e.text(), this);
    }
    if (nomi.isEmpty()) {
        Text2->clear();
        Text4->clear();
        Combo2->clearEditText();
        for (int b = 0; b < engine::kBande; ++b)
            Text5[b]->clear();
        return;
    }
    OrdinaNomi(nomi);
    Combo2->addItems(nomi);
    Combo2->setCurrentIndex(0);
    Combo2_Click();
}

void infissi::Combo2_Click() {
    const QString nome = Combo2->currentText();
    std::optional<Record> r;
    try {
        r = RecordPerNome(FileDatabaseScelto(selezione_), selezione_.NomeTabella, nome);
        if (!r)
            throw dao::DaoError(FileDatabaseScelto(selezione_), selezione_.NomeTabella,
                                dao::Reason::RecordGone,
                                QStringLiteral("no record is named \"%1\" any more").arg(nome));
    } catch (const dao::DaoError& e) {
        ui::msgCritical(e.text(), this);
        return;
    }
    const VistaInfisso v = LeggiInfisso(CampiDi(*r));
    Text2->setText(v.Rw);
    Text4->setPlainText(v.descrizione);
    for (int b = 0; b < engine::kBande; ++b)
        Text5[b]->setText(v.bande[static_cast<std::size_t>(b)]);
    mostraGrafico();
    InitMess();
}

void infissi::mostraGrafico() {
    std::array<QString, engine::kBande> bande;
    for (int b = 0; b < engine::kBande; ++b)
        bande[static_cast<std::size_t>(b)] = Text5[b]->text();
    w_.st.ImpostaSpettroGrafico(SpettroDaBox(bande));
    DisegnaGraficoScelta(Picture1, Label10[3], Label10[4], w_.st.SpettroGrafico);
}

void infissi::Command2_Click(int indice) {
    if (indice == 0) {
        reject();
        return;
    }
    // Rwi is typed over the record's: a number the box takes, or a refusal naming it.
    if (!ui::readBox(Text2, Text2->accessibleName(), kRwInfisso, this))
        return;
    IngressoInfisso in;
    in.k = k_;
    in.nuovo = nuovo_;
    in.rw = Text2->text();
    in.area = Text1->text();
    in.nome = Combo2->currentText();
    in.descrizione = Text4->toPlainText();
    in.classe = ComboTenutaAria->currentIndex();
    for (int b = 0; b < engine::kBande; ++b)
        in.bande[static_cast<std::size_t>(b)] = Text5[b]->text();
    switch (SalvaInfisso(w_.st, in)) {
    case EsitoInfisso::RwMancante:
        ui::msgCritical(ui::refusalText(Text2->accessibleName(), Text2->text(), kRwInfisso), this);
        return;
    case EsitoInfisso::RwNonNumero:
        ui::msgCritical(testo(riga::kImpossibileInserireInfissoSelezionato,
                              "Impossibile inserire l'infisso selezionato: il valore Rwi non è un numero"),
                        this);
        Text2->setFocus();
        return;
    case EsitoInfisso::TroppeAperture:
        ui::msgCritical(
            testo(riga::kFacciataHaGia50, "La facciata ha già il numero massimo di aperture (50)."), this);
        return;
    case EsitoInfisso::Salvato:
        break;
    }
    if (ridisegna_)
        ridisegna_();
    accept();
}

void infissi::disegnaFacciata() {
    auto& st = w_.st;
    const double larghezza = ui::pixelsToTwips(Disegno1->width()) / kTwipsUnitaX;
    const double altezza = ui::pixelsToTwips(Disegno1->height()) / kTwipsUnitaY;
    Disegno1->setScale(ui::UserScale{-100, 3300, larghezza, -altezza});
    const double Wd = st.LarghezzaDivisorio, Hd = st.AltezzaDivisorio;
    // A facade without a size has no scale: the drawing shows the axes only.
    const double S = Wd > 0 && Hd > 0 ? std::min((larghezza - 600) / Wd, (altezza - 600) / Hd) : 0;
    st.ScalaFacciata = S;
    struct Apertura {
        double x, y, w, h;
        bool corrente;
    };
    std::vector<Apertura> aperture;
    const int ultima = nuovo_ ? k_ : st.NumeroAperture;
    for (int j = 1; j <= std::min(ultima, static_cast<int>(engine::kMaxAperture)); ++j) {
        const auto i = static_cast<std::size_t>(j);
        aperture.push_back({st.DistanzaXApertura[i], st.DistanzaYApertura[i], st.LarghezzaApertura[i],
                            st.AltezzaApertura[i], j == k_});
    }
    const QImage frecciaX =
        ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Freccia_X.ico")).toImage();
    const QImage frecciaY =
        ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Freccia_Y.ico")).toImage();
    Disegno1->setDrawing([=](ui::CanvasPainter& c) {
        const QColor fore = Qt::black;
        if (S > 0) {
            c.box(0, 0, S * Wd, S * Hd, QColor(0xC0, 0xC0, 0xC0), true);
            c.box(0, 0, S * Wd, S * Hd, fore, false);
        }
        const QColor blu(0x16, 0x25, 0x4B);
        c.line(0, 0, 4700, 0, blu);
        c.line(0, 0, 0, 3300, blu);
        const double icona = 32 * 15.0; // 32 pixels, in twips
        if (!frecciaY.isNull())
            c.paintPicture(frecciaY, -91, 3300, icona / kTwipsUnitaX, -icona / kTwipsUnitaY);
        if (!frecciaX.isNull())
            c.paintPicture(frecciaX, 4530, 550, icona / kTwipsUnitaX, -icona / kTwipsUnitaY);
        for (const Apertura& a : aperture) {
            c.box(S * a.x, S * a.y, S * (a.x + a.w), S * (a.y + a.h),
                  a.corrente ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0xFF, 0xC0), true);
            c.box(S * a.x, S * a.y, S * (a.x + a.w), S * (a.y + a.h), fore, false);
        }
    });
}

void infissi::ResetDimensioni(bool Orizzontale) {
    (Orizzontale ? a_ : b_) = 0;
    disponi();
}

void infissi::Form_Resize(int larghezza, int altezza) {
    auto arrotonda = [](double x) { return static_cast<int>(runtime::roundHalfEven(x)); };
    if (larghezza > 12435) {
        a_ = arrotonda((larghezza - 12435) / 2.0);
        disponi();
    } else {
        ResetDimensioni(true);
    }
    if (altezza > 8715) {
        b_ = arrotonda(altezza - 8715.0);
        disponi();
    } else {
        ResetDimensioni(false);
    }
}

void infissi::disponi() {
    const int a = a_, b = b_;
    ui::placeTwips(TreeView1, 120, 120, a + 2655, b + 5415);
    ui::placeTwips(Label7, 120, b + 5520, a + 2655, 1335);
    ui::placeTwips(Label6, a + 2880, 120, 5415, 255);
    ui::placeTwips(Combo2, a + 2880, 360, a + 5415, 315);
    ui::placeTwips(Label100, a + 2880, 1320, 5415, 255);
    ui::placeTwips(Text4, a + 2880, 1560, a + 5415, b + 1290);
    ui::placeTwips(Frame2, a + 2880, b + 3000, a + 9285, 4575);
    ui::placeTwips(Label9, 2 * a + 8520, 120, 3660, 255);
    ui::placeTwips(Disegno1, 2 * a + 8520, 360, 3660, 2565);
    ui::placeTwips(Command2[1], 2 * a + 9840, b + 7680, 1095, 375);
    ui::placeTwips(Command2[0], 2 * a + 11040, b + 7680, 1095, 375);
}

void infissi::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize(static_cast<int>(ui::pixelsToTwips(width())) + kBordoLarghezza,
                static_cast<int>(ui::pixelsToTwips(height())) + kBordoAltezza);
}

bool infissi::eventFilter(QObject* watched, QEvent* event) {
    // The name list changes only by choosing from it.
    if ((watched == Combo2 || watched == Combo2->lineEdit()) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->text().isEmpty() && k->text()[0].isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool MostraInfissi(DocumentoPirn doc, int corrente, std::function<void()> disegnaFacciata, QWidget* owner) {
    const bool nuovo = doc.st.AzioneApertura == "Nuovo";
    const auto k = AperturaDaRiempire(doc.st, nuovo, corrente);
    if (!k) {
        const QString t = doc.Messaggi(riga::kFacciataHaGia50);
        ui::msgCritical(t.isEmpty() ? QStringLiteral("La facciata ha già il numero massimo di aperture (50).")
                                    : t,
                        owner ? owner : doc.finestra.owner());
        return false;
    }
    infissi f(doc, *k, nuovo, std::move(disegnaFacciata), owner);
    return f.exec() == QDialog::Accepted;
}

} // namespace pirn::window
