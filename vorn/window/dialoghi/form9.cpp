/*
 * Lets the user browse databases of sound insulation records and, for the picking purposes, copies
 * the chosen record into the element being edited. The constructor leaves the tree empty;
 * impostaScopo sets the purpose and fills it. From there each choice drives the next: a tree node
 * sets scelta_, scelta_ gives the names and keywords, and a name gives shown_, which feeds the
 * fields, the picture, the curve and the Form10 details. Command2_Click takes the values from
 * shown_ and the name from the list's current row, so the two must always describe the same
 * record.
 */
#include "vorn/window/dialoghi/form9.h"
#include "righe/vorn.h"

#include "vorn/rules/comparison_scale.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form10.h"

#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/events.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>

namespace vorn::window {

namespace {

// Database nodes carry their folder, database and table under this role, as a list of three
// strings. Category nodes hold just their key, under Qt::UserRole, so reading this role from one
// gives an empty list.
constexpr int kChoiceRole = Qt::UserRole + 1;

// Passed to rules::form9Tree as a callback, so that the tree rules can list a folder without
// knowing where the databases are kept.
QStringList databasesIn(const QString& folder) {
    return rules::databasesInFolder(ZumaroCommonModule::PercorsoDatabases(), folder);
}

QLabel* banner(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setAutoFillBackground(true);
    l->setStyleSheet(
        QStringLiteral("background: rgb(22,37,75); color: white; font-weight: bold; padding-left: 4px;"));
    return l;
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent. WA_DeleteOnClose means that
// close() also ends the object's life, so whoever keeps a pointer to it must expect it to vanish.
Form9::Form9(FinestraPrincipale& principale) : QWidget(principale.finestra(), Qt::Window), f_(principale) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZUMAROpro - Database sperimentale"));
    resize(ui::twipsToPixels(11730), ui::twipsToPixels(8565));
    setMinimumSize(ui::twipsToPixels(11730), ui::twipsToPixels(8565));
    albero_ = new QTreeWidget(this);
    albero_->setHeaderHidden(true);
    database_ = new QLabel(QStringLiteral("Label7"), this);
    database_->setWordWrap(true);
    database_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    didascaliaParola_ = new QLabel(QStringLiteral("Parola chiave"), this);
    parola_ = new QComboBox(this);
    elenco_ = new QListWidget(this);
    didascaliaDescrizione_ = new QLabel(QStringLiteral("Descrizione"), this);
    descrizione_ = new QPlainTextEdit(this);
    descrizione_->setReadOnly(true);
    didascaliaImmagine_ = new QLabel(QStringLiteral("Immagine"), this);
    immagine_ = new QLabel(this);
    immagine_->setScaledContents(true);
    immagine_->setFrameShape(QFrame::Box);
    informazioni_ = new QPushButton(QStringLiteral("Informazioni aggiuntive"), this);
    informazioni_->setEnabled(false);
    destinazione_ = banner(this);
    valutazione_ = banner(this);
    valutazione_->setText(QStringLiteral("Rw(C;Ctr)="));
    riquadroBande_ = new QWidget(this);
    didascaliaBande_ = new QLabel(QStringLiteral("Dati in frequenza"), riquadroBande_);
    ui::placeTwips(didascaliaBande_, 0, 0, 3000, 255);
    // The captions of the three rows use indices 3 to 5 of their arrays, while the bands run on
    // from 0 across rows of seven: row 1, column 2 is band 1 * 7 + 2 = 9.
    for (int r = 0; r < 3; ++r) {
        const std::size_t row = static_cast<std::size_t>(r) + 3;
        didascalieFrequenza_[row] = new QLabel(QStringLiteral("Frequenza [Hz]"), riquadroBande_);
        ui::placeTwips(didascalieFrequenza_[row], 0, 300 + r * 720, 1400, 255);
        didascalieValori_[row] = new QLabel(QStringLiteral("Ri [dB]"), riquadroBande_);
        ui::placeTwips(didascalieValori_[row], 0, 570 + r * 720, 1400, 255);
        for (int c = 0; c < 7; ++c) {
            const std::size_t b = static_cast<std::size_t>(r) * 7 + static_cast<std::size_t>(c);
            frequenze_[b] =
                new QLabel(QString::number(static_cast<int>(models::FrequenzeBande[b])), riquadroBande_);
            frequenze_[b]->setAlignment(Qt::AlignCenter);
            ui::placeTwips(frequenze_[b], 1440 + c * 660, 300 + r * 720, 615, 255);
            bande_[b] = new QLineEdit(riquadroBande_);
            bande_[b]->setReadOnly(true);
            bande_[b]->setAlignment(Qt::AlignCenter);
            ui::placeTwips(bande_[b], 1440 + c * 660, 540 + r * 720, 615, 285);
        }
    }
    curva_ = new ui::Canvas(riquadroBande_);
    // The canvas runs from 0 to 20 across, one step per band, and from 90 at the top down to 0 at
    // the bottom. DisegnaSpettro draws in these units, and the labels below are placed by the same
    // numbers.
    curva_->setScale(ui::UserScale{0, 90, 20, -90});
    // The curve leaves room on its right for the values of its three lines.
    constexpr int kSinistra = 6240, kLargo = 1560, kAlto = 1900;
    ui::placeTwips(curva_, kSinistra, 300, kLargo, kAlto);
    for (int i = 0; i < 3; ++i)
        frequenzeCurva_[static_cast<std::size_t>(i)] = new QLabel(riquadroBande_);
    frequenzeCurva_[0]->setText(QStringLiteral("100"));
    frequenzeCurva_[1]->setText(QStringLiteral("3150"));
    frequenzeCurva_[2]->setText(QStringLiteral("Frequenza [Hz]"));
    // Centred under the 100 Hz and 3150 Hz lines (bands 3 and 18 of 20 steps).
    for (auto [etichetta, banda] : {std::pair{frequenzeCurva_[0], 3}, std::pair{frequenzeCurva_[1], 18}}) {
        // The 300 is half the label's width of 600. Band 3 lies at 6240 + 1560 * 3 / 20 = 6474, so
        // its label starts at 6174; band 18 lies at 7644 and its label starts at 7344.
        ui::placeTwips(etichetta, kSinistra + kLargo * banda / 20.0 - 300, 2220, 600, 255);
        etichetta->setAlignment(Qt::AlignCenter);
    }
    ui::placeTwips(frequenzeCurva_[2], kSinistra, 2480, kLargo, 255);
    asseValori_ = new QLabel(QStringLiteral("Ri [dB]"), riquadroBande_);
    ui::placeTwips(asseValori_, kSinistra, 30, kLargo + 480, 255);
    asseValori_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Level with the lines drawn at 80, 45 and 10 of the 0..90 scale.
    for (std::size_t i = 0; i < 3; ++i) {
        const int livello = std::array{80, 45, 10}[i];
        valoriCurva_[i] = new QLabel(riquadroBande_);
        // Turns a level into a height below the canvas top at 300, less about half the label's
        // height of 255. Level 45 gives 300 + 45 * 1900 / 90 - 127 = 1123. A change to the canvas
        // height or to the drawn levels must be made here too.
        ui::placeTwips(valoriCurva_[i], kSinistra + kLargo + 40, 300 + (90 - livello) * kAlto / 90.0 - 127,
                       440, 255);
    }
    frequenzeCurva_[2]->setAlignment(Qt::AlignCenter);
    // These four stay hidden: List1_Click fills them with the record's texts, but accepting a
    // record reads shown_ instead.
    for (QLineEdit** t : {&area_, &indice_, &c_, &ctr_}) {
        *t = new QLineEdit(this);
        (*t)->hide();
    }
    conferma_ = new QPushButton(QStringLiteral("Ok"), this);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    nominaControlli();

    connect(albero_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TreeView1_NodeClick(n); });
    // CaricaElenco sets riempimento_ while it refills the keywords; without this test those
    // changes could start the filter on a half-filled window.
    ui::onClick(parola_, [this] {
        if (!riempimento_)
            Combo1_Click();
    });
    ui::onClick(elenco_, [this] { List1_Click(); });
    connect(elenco_, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    ui::onClick(annulla_, [this] { Command1_Click(); });
    ui::onClick(conferma_, [this] { Command2_Click(); });
    ui::onClick(informazioni_, [this] { Command3_Click(); });
    disponi(0, 0);
}

// The design's names on the controls.
void Form9::nominaControlli() {
    nomina(albero_, "TreeView1");
    nomina(database_, "Label7");
    nomina(didascaliaParola_, "Label1");
    nomina(parola_, "Combo1");
    nomina(elenco_, "List1");
    nomina(didascaliaDescrizione_, "Label2");
    nomina(descrizione_, "Text2");
    nomina(didascaliaImmagine_, "Label8");
    nomina(immagine_, "Image1");
    nomina(informazioni_, "Command3");
    nomina(destinazione_, "Label5");
    nomina(valutazione_, "Label3");
    nomina(riquadroBande_, "Picture2");
    nomina(didascaliaBande_, "Label6");
    // The index given with each name is the band's position, 0 to 20, so Text1 and Label36 with
    // the same index belong to the same band.
    for (std::size_t i = 0; i < bande_.size(); ++i) {
        nomina(bande_[i], "Text1", static_cast<int>(i));
        nomina(frequenze_[i], "Label36", static_cast<int>(i));
    }
    for (std::size_t i = 3; i <= 5; ++i) {
        nomina(didascalieFrequenza_[i], "Label32", static_cast<int>(i));
        nomina(didascalieValori_[i], "Label33", static_cast<int>(i));
    }
    nomina(curva_, "Picture1");
    nomina(asseValori_, "LabelAsseValori");
    for (std::size_t i = 0; i < 3; ++i) {
        nomina(frequenzeCurva_[i], "Label4", static_cast<int>(i));
        nomina(valoriCurva_[i], "LabelValori", static_cast<int>(i));
    }
    nomina(area_, "Text3");
    nomina(indice_, "Text4");
    nomina(c_, "Text5");
    nomina(ctr_, "Text6");
    nomina(conferma_, "Command2");
    nomina(annulla_, "Command1");
}

Form10* Form9::form10() const {
    return form10_.data();
}

// Form10 is a child of the main window, not of this one, so Qt does not delete it along with this
// window.
Form9::~Form9() {
    // Closed by its close box, a shown Form10 stays; a hidden one goes with it.
    if (form10_ && !form10_->isVisible())
        delete form10_.data();
}

// Here e and f are the extra width and height in twips over the design size. The tree and the
// middle column each widen by e, so the right column moves by 2 * e; the list and the tree take up
// all the extra height.
void Form9::disponi(int e, int f) {
    ui::placeTwips(albero_, 120, 120, 2775 + e, 5895 + f);
    ui::placeTwips(database_, 120, 6120 + f, 2775 + e, 975);
    ui::placeTwips(didascaliaParola_, 3120 + e, 150, 1400, 255);
    ui::placeTwips(parola_, 4560 + e, 120, 4335 + e, 315);
    ui::placeTwips(elenco_, 3120 + e, 480, 5775 + e, 1740 + f);
    ui::placeTwips(didascaliaDescrizione_, 3120 + e, 2640 + f, 3000, 255);
    ui::placeTwips(descrizione_, 3120 + e, 2880 + f, 5775 + e, 735);
    ui::placeTwips(didascaliaImmagine_, 9120 + 2 * e, 150, 2295, 255);
    ui::placeTwips(immagine_, 9120 + 2 * e, 480, 2295, 1980);
    ui::placeTwips(informazioni_, 9120 + 2 * e, 2570 + f, 2295, 375);
    // The blocks below the list keep their width of 8295. The space they stand in begins e further
    // right and ends 2 * e further right, so moving them by 1.5 * e keeps them centred. With e =
    // 1635 that is 2452.5, rounded half to even to 2452.
    const int e15 = static_cast<int>(runtime::roundHalfEven(1.5 * e));
    ui::placeTwips(destinazione_, 3120 + e15, 3960 + f, 3600, 375);
    ui::placeTwips(valutazione_, 6720 + e15, 3960 + f, 4695, 375);
    ui::placeTwips(riquadroBande_, 3120 + e15, 4440 + f, 8295, 2880);
    ui::placeTwips(conferma_, 8880 + 2 * e, 7560 + f, 1215, 375);
    ui::placeTwips(annulla_, 10200 + 2 * e, 7560 + f, 1215, 375);
}

void Form9::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    // Works at 15 twips to the pixel. A window of 1000 by 600 pixels is 15000 by 9000 twips, which
    // gives e = (15000 - 11730) / 2 = 1635 and f = 9000 - 8565 = 435.
    const int w = ev->size().width() * 15, h = ev->size().height() * 15;
    // Half the surplus, because disponi spends e twice across the width. At or below the design
    // size the extra is 0, so nothing is ever laid out smaller than designed.
    const int e = w > 11730 ? static_cast<int>(runtime::roundHalfEven((w - 11730) / 2.0)) : 0;
    const int f = h > 8565 ? h - 8565 : 0;
    disponi(e, f);
}

void Form9::impostaScopo(rules::Form9Purpose purpose, int component, const QString& bannerText,
                         const QString& caption) {
    // Both comparisons need the old purpose_, so they must come before it is overwritten below.
    // Each is true when exactly one of the two purposes is the named one: going from BaseElement
    // to Component rebuilds the tree, while going from one component to another keeps the tree and
    // the database chosen in it.
    const bool altroAlbero = loaded_ && (purpose == rules::Form9Purpose::Component) !=
                                            (purpose_ == rules::Form9Purpose::Component);
    const bool altroTipo = loaded_ && (purpose == rules::Form9Purpose::BrowseLnw) !=
                                          (purpose_ == rules::Form9Purpose::BrowseLnw);
    purpose_ = purpose;
    component_ = component;
    destinazione_->setText(bannerText);
    conferma_->setText(caption);
    // A purpose with another tree (windows and small elements, or floors) rebuilds it.
    if (!loaded_ || altroAlbero || altroTipo)
        Form_Load();
}

void Form9::impostaTesti() {
    const auto& m = f_.stato().Messaggi;
    didascaliaParola_->setText(m(riga::kParolaChiave));
    didascaliaImmagine_->setText(m(riga::kImmagine));
    didascaliaDescrizione_->setText(m(riga::kDescrizioneMateriale));
    informazioni_->setText(m(riga::kDatiSperimentali2));
    didascaliaBande_->setText(m(riga::kDatabaseSperimentale));
    for (int i = 3; i <= 5; ++i)
        didascalieFrequenza_[static_cast<std::size_t>(i)]->setText(m(riga::kFrequenzaHz));
    frequenzeCurva_[2]->setText(m(riga::kFrequenzaHz));
    // Depends on purpose_, which impostaScopo therefore stores before it calls Form_Load.
    conferma_->setText(rules::isPickPurpose(purpose_) ? m(riga::kSeleziona) : m(riga::kOk));
    annulla_->setText(m(riga::kAnnulla));
}

// Rebuilds the tree for the current purpose and opens its first database, so that the window
// starts with a list whenever there is a database to show.
void Form9::Form_Load() {
    loaded_ = true;
    impostaTesti();
    albero_->clear();
    QFont bold = albero_->font();
    bold.setBold(true);
    QTreeWidgetItem* first = nullptr;
    for (const rules::TreeRoot& root : rules::form9Tree(purpose_, f_.stato().Messaggi, databasesIn)) {
        auto* r = new QTreeWidgetItem(albero_, {root.text});
        r->setFont(0, bold);
        r->setData(0, Qt::UserRole, root.key);
        for (const rules::TreeChild& c : root.children) {
            auto* n = new QTreeWidgetItem(r, {c.text});
            n->setData(0, kChoiceRole, QStringList{c.choice.folder, c.choice.database, c.choice.table});
            // Remembers the first database over all categories, since a category may have no
            // children.
            if (!first)
                first = n;
        }
        r->setExpanded(true);
    }
    if (first) {
        albero_->setCurrentItem(first);
        // QTreeWidget sends itemClicked for mouse clicks, not for setCurrentItem, so the handler
        // has to be called by hand.
        TreeView1_NodeClick(first);
    }
}

void Form9::TreeView1_NodeClick(QTreeWidgetItem* node) {
    if (!node)
        return;
    QTreeWidgetItem* category = node->parent();
    QTreeWidgetItem* database = node;
    // Clicking a category counts as clicking its first database. A category without children has
    // no parent either, so category stays null and the test below ends the call.
    if (node->childCount() > 0) {
        category = node;
        database = node->child(0);
    }
    // A category without databases chooses nothing.
    if (!category || !database)
        return;
    database_->setText(f_.stato().Messaggi(riga::kDatabase3) + QStringLiteral(": ") + category->text(0) +
                       QStringLiteral(": ") + database->text(0));
    const QStringList c = database->data(0, kChoiceRole).toStringList();
    if (c.size() != 3)
        return;
    // percorso, recordKind and the table reads all work from scelta_, so it must be set before the
    // list is loaded.
    scelta_ = {c[0], c[1], c[2]};
    CaricaElenco();
}

// Built anew from scelta_ at each call, so there is no stored path to keep in step with the
// choice.
QString Form9::percorso() const {
    return rules::choicePath(ZumaroCommonModule::PercorsoDatabases(), scelta_);
}

void Form9::CaricaElenco() {
    elenco_->clear();
    // Set before the keywords are cleared and lifted once the first is chosen. The early return on
    // a failed read has to lift it as well, or the keyword filter would stay dead.
    riempimento_ = true;
    parola_->clear();
    svuotaRecord();
    // The kind of record follows from the choice alone, so the captions are right even if the
    // table then cannot be read.
    const rules::RecordKind kind = rules::recordKind(scelta_);
    const QString caption = kind == rules::RecordKind::SmallElement ? QStringLiteral("Dn [dB]")
                            : kind == rules::RecordKind::Floor      ? QStringLiteral("Ln [dB]")
                                                                    : QStringLiteral("Ri [dB]");
    for (int i = 3; i <= 5; ++i)
        didascalieValori_[static_cast<std::size_t>(i)]->setText(caption);
    asseValori_->setText(caption);
    const services::DbResult r = services::readTable(percorso(), scelta_.table);
    if (!r) {
        riempimento_ = false;
        ui::msgCritical(r.error(), this);
        return;
    }
    const rules::RecordList l = rules::recordList(*r, f_.stato().Messaggi(riga::kTutti));
    elenco_->addItems(rules::sortedIgnoringCase(l.names));
    parola_->addItems(l.keywords);
    parola_->setCurrentIndex(0);
    riempimento_ = false;
    if (elenco_->count() > 0)
        elenco_->setCurrentRow(0);
}

// Reads the table again and lists the names that match the keyword. The keywords themselves are
// left alone, so the user can go on to another one.
void Form9::Combo1_Click() {
    elenco_->clear();
    informazioni_->setEnabled(false);
    if (form10_)
        delete form10_.data();
    svuotaRecord();
    const services::DbResult r = services::readTable(percorso(), scelta_.table);
    if (!r) {
        ui::msgCritical(r.error(), this);
        return;
    }
    elenco_->addItems(rules::sortedIgnoringCase(
        rules::filterNames(*r, parola_->currentText(), f_.stato().Messaggi(riga::kTutti))));
    if (elenco_->count() > 0)
        elenco_->setCurrentRow(0);
}

// Every value of a shown record goes before another is shown.
void Form9::svuotaRecord() {
    // With shown_ empty, Command2_Click has nothing to take and merely closes the window.
    shown_.reset();
    SpettroSperimentale = {};
    descrizione_->clear();
    for (QLineEdit* t : {area_, indice_, c_, ctr_})
        t->clear();
    for (QLineEdit* t : bande_)
        t->clear();
    valutazione_->clear();
    immagine_->clear();
    informazioni_->setEnabled(false);
    curva_->setDrawing({});
    for (QLabel* l : valoriCurva_)
        l->clear();
}

void Form9::List1_Click() {
    const QListWidgetItem* item = elenco_->currentItem();
    if (!item)
        return;
    const QString nome = item->text();
    // Done before the read, so that a failed read or a name no longer in the table leaves the
    // panel blank instead of showing the previous record beside the new name. The name is copied
    // first for use in the search.
    svuotaRecord();
    const services::DbResult r = services::readTable(percorso(), scelta_.table);
    if (!r) {
        ui::msgCritical(r.error(), this);
        return;
    }
    const services::DbRecord* rec = rules::findRecord(*r, nome);
    if (!rec)
        return;
    shown_ = rules::recordView(*rec, rules::recordKind(scelta_));
    const rules::RecordView& v = *shown_;
    informazioni_->setEnabled(true);
    descrizione_->setPlainText(v.description);
    area_->setText(v.area.value_or(QString()));
    indice_->setText(v.rating.value_or(QString()));
    c_->setText(v.c.value_or(QString()));
    ctr_->setText(v.ctr.value_or(QString()));
    valutazione_->setText(v.ratingLine);
    // DisegnaSpettro draws from this member, so it must be set before the call at the end.
    SpettroSperimentale = v.bands;
    for (std::size_t i = 0; i < bande_.size(); ++i)
        bande_[i]->setText(v.bandTexts[i]);
    // One Form10 serves record after record. Turning WA_DeleteOnClose off keeps it alive when the
    // user closes it, so Command3_Click can show it again.
    if (!form10_) {
        form10_ = new Form10(f_.stato().Messaggi, f_.finestra());
        form10_->setAttribute(Qt::WA_DeleteOnClose, false);
        form10_->onChiudi = [this] { setEnabled(true); };
    }
    // Filled even while hidden, so an open details window follows the selection and Command3_Click
    // has nothing to load.
    form10_->riempi(v);
    mostraImmagine(v.immagine);
    DisegnaSpettro();
}

void Form9::mostraImmagine(const QString& immagine) {
    QString folder = scelta_.folder;
    // A choice may carry no folder of its own; the table name then decides which picture folder to
    // use, with the vertical partitions as the default.
    if (folder.isEmpty()) {
        if (scelta_.table == u"Infissi")
            folder = QStringLiteral("Infissi");
        else if (scelta_.table == u"Dnew_laboratorio")
            folder = QStringLiteral("Piccoli elementi (Dnew)");
        else if (scelta_.table == u"Lnw_laboratorio")
            folder = QStringLiteral("Partizioni orizzontali (Lnw)");
        else
            folder = QStringLiteral("Partizioni verticali (Rw)");
    }
    QPixmap picture;
    // The stored name is a file of the picture folder, never a path elsewhere;
    // the data folder (where the database program puts them) comes first.
    const QString file = QFileInfo(immagine).fileName();
    // The stored word "senza" stands for no picture. For "foto/muro.jpg" in table Infissi the file
    // looked up is "Infissi/muro.jpg"; if nothing loads, senza.jpg takes its place.
    if (!file.isEmpty() && immagine != u"senza")
        picture = ZumaroCommonModule::CaricaImmagine(folder + u'/' + file);
    if (picture.isNull())
        picture = ZumaroCommonModule::CaricaImmagine(QStringLiteral("senza.jpg"));
    immagine_->setPixmap(picture);
}

void Form9::DisegnaSpettro() {
    // The drawing function given to the canvas captures copies of the values and the scale, so it
    // does not depend on what the members hold when it runs.
    const models::Spectrum21 v = SpettroSperimentale;
    const rules::RecordCurveScale s = rules::recordCurveScale(v);
    // The curve is scaled to the record: its lines stand at its smallest, middle and largest value.
    const bool valori = std::any_of(v.begin(), v.end(), [](double x) { return x != 0; });
    // Largest first, to match the labels placed at 80, 45 and 10 from the top down. A record from
    // 20 to 60 is labelled 60, 40 and 20.
    const std::array<double, 3> livelli{s.largest, (s.largest + s.smallest) / 2, s.smallest};
    for (std::size_t i = 0; i < 3; ++i)
        valoriCurva_[i]->setText(valori ? ui::valueText(livelli[i]) : QString());
    curva_->setDrawing([v, s](ui::CanvasPainter& p) {
        p.setDrawWidth(1);
        for (int x = 3; x <= 18; x += 3)
            p.line(x, 0, x, 90, Qt::black);
        for (int y : {10, 45, 80})
            p.line(0, y, 20, y, Qt::black);
        // The last band that had a value, or -1 before the first. Bands without one are bridged:
        // with values at 4 and 6 but 0 at 5, a single line runs from 4 to 6.
        int precedente = -1;
        for (int i = 0; i < models::kBandCount; ++i) {
            if (!(v[i] > 0))
                continue;
            if (precedente >= 0)
                p.line(precedente, s.y(v[precedente]), i, s.y(v[i]), Qt::red);
            precedente = i;
        }
        // The points come after the lines, in a thicker pen, so that they lie on top; a value with
        // no neighbour to join still shows as a dot.
        p.setDrawWidth(3);
        for (int i = 0; i < models::kBandCount; ++i)
            if (v[i] != 0)
                p.pset(i, s.y(v[i]), Qt::red);
    });
}

// Unlike the destructor, this removes Form10 even when it is on screen.
void Form9::chiudiTutto() {
    if (form10_)
        delete form10_.data();
    close();
}

void Form9::Command1_Click() {
    chiudiTutto();
}

// Does nothing until a record has been shown, or after a change of keyword has deleted the details
// window.
void Form9::Command3_Click() {
    if (!form10_)
        return;
    form10_->show();
    form10_->raise();
}

// The purpose is tested here because Command2_Click would otherwise close the window on a double
// click during plain browsing.
void Form9::List1_DblClick() {
    if (rules::isPickPurpose(purpose_))
        Command2_Click();
}

void Form9::Command2_Click() {
    // The purpose decides, not the button's caption.
    if (!rules::isPickPurpose(purpose_) || !elenco_->currentItem() || !shown_) {
        chiudiTutto();
        return;
    }
    const rules::RecordView v = *shown_;
    const QString nome = elenco_->currentItem()->text();
    if (purpose_ == rules::Form9Purpose::BaseElement) {
        // A base element needs a mass. The negated test also turns down a value that is not a
        // number, and the window stays open for another choice.
        if (!(v.massa > 0)) {
            ui::msgCritical(f_.stato().Messaggi(riga::kStrutturaSceltaNonHa), this);
            return;
        }
        prendiInParteOpaca(v, nome);
    } else if (component_ >= 1 && component_ <= 9) {
        prendiInComponente(v, nome);
    }
    // close() defers the deletion that WA_DeleteOnClose asks for until control is back in the
    // event loop, so members such as f_ and purpose_ can still be used below.
    chiudiTutto();
    // Must follow the writes above, so that whatever reacts to the change finds the new element in
    // place.
    f_.inputModificato(1);
    if (purpose_ == rules::Form9Purpose::BaseElement &&
        rules::isLiningType(tipoCalcolo(f_.documento().tipo())))
        f_.ricalcolaTotali();
}

namespace {
// The record's values as numbers; an area "-" marks a small element rated without one.
ElementoScelto elementoDelRecord(const rules::RecordView& v, const QString& nome, const QString& area) {
    ElementoScelto e;
    e.nome = nome;
    e.descrizione = v.description;
    // Spaces around the dash are ignored, so " - " counts as well.
    e.senzaArea = area.trimmed() == u"-";
    e.area = documento::numeroDelTesto(area);
    // A rating or term missing from the record is passed on as an empty text.
    e.indice = documento::numeroDelTesto(v.rating.value_or(QString()));
    e.c = documento::numeroDelTesto(v.c.value_or(QString()));
    e.ctr = documento::numeroDelTesto(v.ctr.value_or(QString()));
    for (int i = 0; i < models::kBandCount; ++i)
        e.bande[static_cast<std::size_t>(i)] = v.bands[i];
    return e;
}
} // namespace

// Element 0 of the document and of MassaComponenti is the base part; the components use 1 to 9.
void Form9::prendiInParteOpaca(const rules::RecordView& v, const QString& nome) {
    f_.documento().imposta(0, elementoDelRecord(v, nome, v.area.value_or(QString())));
    f_.stato().MassaComponenti[0] = static_cast<float>(v.massa);
    // A record without a thickness leaves the earlier SpessoreParteBase as it was.
    if (v.thickness)
        f_.stato().SpessoreParteBase = *v.thickness;
}

void Form9::prendiInComponente(const rules::RecordView& v, const QString& nome) {
    const rules::RecordKind kind = rules::recordKind(scelta_);
    // The kind of record and its area text decide which area is stored and whether the mass is
    // taken over. When writesMass is false, the component keeps the mass it had.
    const rules::ComponentPick cp = rules::componentPick(kind, v.area);
    f_.mostraSceltaComponente(component_, cp);
    if (cp.writesMass)
        f_.stato().MassaComponenti[static_cast<std::size_t>(component_)] = static_cast<float>(v.massa);
    // Uses the area text settled by componentPick, not the record's own, so the document agrees
    // with what mostraSceltaComponente was given.
    f_.documento().imposta(component_, elementoDelRecord(v, nome, cp.areaText));
}

} // namespace vorn::window
