/*
 * Sets the calculated spectrum of the current element beside stored records, with one half of the
 * dialog for laboratory data and one for in-situ data. Both halves run the same methods, which
 * take a `lab` flag and get that half's controls and state from meta. A tree click stores the
 * chosen table and fills the list and keywords, a keyword narrows the list, and a list click reads
 * the record's bands and ticks the half's box. These picks end in checkClick, which has the main
 * window redraw its chart and records the name for the report. Two flags, CaricamentoInCorso and
 * riempimento_, hold the handlers back while the code itself changes the controls.
 */
#include "vorn/window/dialoghi/form8.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/result_chart.h"
#include "vorn/window/comuni/services.h"

#include "common/zumarocommonmodule.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/events.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>

#include <cmath>

namespace vorn::window {

namespace {

// Kept apart from Qt::UserRole, under which the root nodes carry their key: a child carries
// folder, database and table here as a list of three strings.
constexpr int kChoiceRole = Qt::UserRole + 1;

// Passed to rules::comparisonTrees as its folder lookup, so the path of the databases is supplied
// from here.
QStringList databasesIn(const QString& folder) {
    return rules::databasesInFolder(ZumaroCommonModule::PercorsoDatabases(), folder);
}

} // namespace

// A view of one half, made afresh in each method that needs it. The last three members are
// references, so writing through even a const Meta changes the window's choice and spectrum and
// the main window's reported name.
struct Form8::Meta {
    QGroupBox* frame;
    QTreeWidget* tree;
    QLabel* labelDb;
    QComboBox* combo;
    QListWidget* list;
    QPlainTextEdit* text;
    QLabel* labelIndice;
    QCheckBox* check;
    rules::DatabaseChoice& scelta;
    models::Spectrum21& spettro;
    QString& nomeRiportato;
};

// Index 0 is the laboratory half and 1 the in-situ half, as in the constructor. The initializers
// follow the member order of Meta, so a new member must be placed alike in both. The pointers are
// copied at the call, so the controls must already be built.
Form8::Meta Form8::meta(bool lab) {
    const std::size_t h = lab ? 0 : 1;
    return {riquadro_[h],
            albero_[h],
            database_[h],
            parola_[h],
            elenco_[h],
            descrizione_[h],
            indice_[h],
            attiva_[h],
            lab ? sceltaLaboratorio : sceltaInOpera,
            lab ? SpettroSperimentale : SpettroInOpera,
            lab ? f_.stato().STRING_NomePareteLab : f_.stato().STRING_NomePareteOpera};
}

Form8::Form8(FinestraPrincipale& principale) : QDialog(principale.finestra()), f_(principale) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("ZUMAROpro - confronto strutture"));
    resize(ui::twipsToPixels(8820), ui::twipsToPixels(8220));
    setMinimumSize(ui::twipsToPixels(6000), ui::twipsToPixels(6000));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(grey);
    const QString blue = QStringLiteral("color: rgb(22,37,75);");
    // Builds one half completely. The handlers inside capture `lab` by value, because they go on
    // running long after this lambda has ended.
    auto half = [&](bool lab) {
        auto* frame = new QGroupBox(
            lab ? QStringLiteral("Dati di laboratorio") : QStringLiteral("Dati in opera"), this);
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(22,37,75); font-style: italic; }"));
        auto* tree = new QTreeWidget(frame);
        tree->setHeaderHidden(true);
        auto* labelDb = new QLabel(frame);
        labelDb->setWordWrap(true);
        labelDb->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        labelDb->setStyleSheet(blue);
        auto* labelKw = new QLabel(QStringLiteral("Parola chiave"), frame);
        labelKw->setStyleSheet(blue + QStringLiteral("font-style: italic;"));
        auto* combo = new QComboBox(frame);
        auto* list = new QListWidget(frame);
        list->setStyleSheet(blue);
        auto* labelDesc = new QLabel(QStringLiteral("Descrizione"), frame);
        labelDesc->setStyleSheet(blue + QStringLiteral("font-style: italic; font-weight: bold;"));
        auto* text = new QPlainTextEdit(frame);
        text->setReadOnly(true); // copied from, never typed into
        text->setStyleSheet(blue);
        auto* labelIdx = new QLabel(QStringLiteral("Rw="), frame);
        labelIdx->setAlignment(Qt::AlignCenter);
        labelIdx->setAutoFillBackground(true);
        labelIdx->setStyleSheet(
            QStringLiteral("background: rgb(22,37,75); color: white; font-weight: bold; font-size: 14pt;"));
        auto* check = new QCheckBox(frame);
        auto* labelCheck = new QLabel(lab ? QStringLiteral("Attiva confronto con dati di laboratorio")
                                          : QStringLiteral("Attiva confronto con dati in opera"),
                                      frame);
        labelCheck->setStyleSheet(blue + QStringLiteral("font-style: italic;"));
        // The design's names: the laboratory half's, then the in-situ half's.
        const std::size_t h = lab ? 0 : 1;
        riquadro_[h] = nomina(frame, lab ? "Frame1" : "Frame2");
        albero_[h] = nomina(tree, lab ? "TreeView1" : "TreeView2");
        database_[h] = nomina(labelDb, lab ? "Label7" : "Label8");
        didascaliaParola_[h] = nomina(labelKw, lab ? "Label3" : "Label6");
        parola_[h] = nomina(combo, lab ? "Combo1" : "Combo2");
        elenco_[h] = nomina(list, lab ? "List1" : "List2");
        didascaliaDescrizione_[h] = nomina(labelDesc, lab ? "Label1" : "Label4");
        descrizione_[h] = nomina(text, lab ? "Text1" : "Text2");
        indice_[h] = nomina(labelIdx, lab ? "Label2" : "Label5");
        attiva_[h] = nomina(check, lab ? "Check1" : "Check2");
        didascaliaAttiva_[h] = nomina(labelCheck, lab ? "Label9" : "Label10");
        connect(tree, &QTreeWidget::itemClicked, this,
                [this, lab](QTreeWidgetItem* n) { nodeClick(lab, n); });
        // caricaElenco empties and refills the combo with riempimento_ set. Without this test
        // those changes could start filtro, which would read the table again and replace the list
        // being built.
        ui::onClick(combo, [this, lab] {
            if (!riempimento_)
                filtro(lab);
        });
        ui::onClick(list, [this, lab] { listClick(lab); });
        ui::onClick(check, [this, lab] { checkClick(lab); });
    };
    half(true);
    half(false);
    // Letters typed in the laboratory list pick nothing; Ctrl+C still copies.
    elenco_[0]->installEventFilter(this);
    chiudi_ = nomina(new QPushButton(QStringLiteral("Chiudi"), this), "Command1");
    ui::onClick(chiudi_, [this] { Command1_Click(); });
    // Places the controls at their design positions and needs all of them, chiudi_ included.
    // Form_Load follows, since it ticks boxes, writes texts and fills the trees.
    disponi(0, 0);
    Form_Load();
}

Form8::~Form8() {
    // Unload: the compared spectra go; the chart and the names stay for the report.
    SpettroSperimentale = {};
    SpettroInOpera = {};
}

bool Form8::eventFilter(QObject* watched, QEvent* e) {
    if (watched == elenco_[0] && e->type() == QEvent::KeyPress) {
        // Keys without text, such as the arrows, pass and still move the selection. Ctrl+C does
        // produce a control character, hence its own exception. Returning true stops the key
        // before the list sees it.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && !k->matches(QKeySequence::Copy))
            return true;
    }
    return QDialog::eventFilter(watched, e);
}

// dx and dy are half of the extra width and height in twips, because two columns and two frames
// share them. With dx = 100 the frame grows by 200 to 8840, the tree by 100, and the list moves by
// 100 and grows by 100, so the right margin stays 105. With dy = 200 the second frame starts at
// 4040 and the button at 7980.
void Form8::disponi(int dx, int dy) {
    // Remembered for ResetDimensioni, which drops one direction and keeps the other.
    dx_ = dx;
    dy_ = dy;
    for (bool lab : {true, false}) {
        const Meta m = meta(lab);
        ui::placeTwips(m.frame, 50, lab ? 0 : 3840 + dy, 8640 + 2 * dx, 3615 + dy);
        ui::placeTwips(m.tree, 120, 240, 2535 + dx, 2175 + dy);
        ui::placeTwips(m.labelDb, 120, 2520 + dy, 2535 + dx, 975);
        ui::placeTwips(didascaliaParola_[lab ? 0 : 1], 2760 + dx, 150, 1300, 255);
        ui::placeTwips(m.combo, 4080 + dx, 120, 4455 + dx, 330);
        ui::placeTwips(m.list, 2760 + dx, 480, 5775 + dx, 1320 + dy);
        ui::placeTwips(didascaliaDescrizione_[lab ? 0 : 1], 2760 + dx, 1920 + dy, 4455, 255);
        ui::placeTwips(m.text, 2760 + dx, 2180 + dy, 5775 + dx, 615);
        ui::placeTwips(m.labelIndice, 2760 + dx, 2880 + dy, 5775 + dx, 375);
        ui::placeTwips(m.check, 2760 + dx, 3260 + dy, 255, 255);
        ui::placeTwips(didascaliaAttiva_[lab ? 0 : 1], 3120 + dx, 3280 + dy, 4695, 255);
    }
    ui::placeTwips(chiudi_, 3840 + dx, 7580 + 2 * dy, 1215, 375);
}

// True takes back the extra width, false the extra height. Only the controls move; the window
// keeps its size, and the next resizeEvent works out both values anew.
void Form8::ResetDimensioni(bool orizzontale) {
    if (orizzontale)
        disponi(0, dy_);
    else
        disponi(dx_, 0);
}

void Form8::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Outer size: the client area and the borders of a sizable window.
    const int w = e->size().width() * 15 + 120, h = e->size().height() * 15 + 345;
    // Counts 15 twips to the pixel. A client area of 700 by 600 pixels gives w = 10620 and h =
    // 9345, so dx = 840 and dy = 390. Halves go to the even number: 589 pixels give 7.5 and so 8,
    // 591 give 22.5 and so 22. Up to 588 by 548 pixels both are 0 and the controls keep their
    // design places.
    const int dx = w > 8940 ? static_cast<int>(runtime::roundHalfEven((w - 8940) / 2.0)) : 0;
    const int dy = h > 8565 ? static_cast<int>(runtime::roundHalfEven((h - 8565) / 2.0)) : 0;
    disponi(dx, dy);
}

void Form8::impostaTesti() {
    const auto& m = f_.stato().Messaggi;
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kConfrontoStrutture));
    riquadro_[0]->setTitle(m(riga::kDatiLaboratorio2));
    didascaliaParola_[0]->setText(m(riga::kParolaChiave));
    didascaliaDescrizione_[0]->setText(m(riga::kDescrizione));
    didascaliaAttiva_[0]->setText(m(riga::kAttivaConfrontoDatiLaboratorio));
    riquadro_[1]->setTitle(m(riga::kDatiOpera));
    // Copied from the laboratory half, so the two captions above must be set first.
    didascaliaParola_[1]->setText(didascaliaParola_[0]->text());
    didascaliaDescrizione_[1]->setText(didascaliaDescrizione_[0]->text());
    didascaliaAttiva_[1]->setText(m(riga::kAttivaConfrontoDatiOpera));
    chiudi_->setText(m(riga::kChiudi));
}

void Form8::Form_Load() {
    // Ticking a box here only mirrors a curve the chart already shows. If checkClick ran now, with
    // no list row current, it would redraw without the record and blank the name kept for the
    // report.
    CaricamentoInCorso = true;
    if (f_.curvaConfrontoInLegenda(true))
        attiva_[0]->setChecked(true);
    if (f_.curvaConfrontoInLegenda(false))
        attiva_[1]->setChecked(true);
    impostaTesti();
    CaricamentoInCorso = false;
    // The trees depend on the calculation type of the open document. They are built after the
    // texts and with the loading flag down again.
    const rules::ComparisonTrees trees =
        rules::comparisonTrees(f_.documento().tipo().calcolo, f_.stato().Messaggi, databasesIn);
    costruisciAlbero(albero_[0], trees.laboratory, true);
    costruisciAlbero(albero_[1], trees.inSitu, false);
}

// Fills one tree with categories as roots and their tables as children. The items belong to the
// tree, so the clear() at the start deletes the former ones.
void Form8::costruisciAlbero(QTreeWidget* tree, const std::vector<rules::TreeRoot>& roots, bool lab) {
    tree->clear();
    QFont bold = tree->font();
    bold.setBold(true);
    for (const rules::TreeRoot& root : roots) {
        auto* r = new QTreeWidgetItem(tree, {root.text});
        r->setFont(0, bold);
        r->setData(0, Qt::UserRole, root.key);
        for (const rules::TreeChild& c : root.children) {
            auto* n = new QTreeWidgetItem(r, {c.text});
            // nodeClick reads the three strings back by position: folder, database, table.
            n->setData(0, kChoiceRole, QStringList{c.choice.folder, c.choice.database, c.choice.table});
        }
        r->setExpanded(true);
        // The personal database's first table is chosen while the window loads.
        if (root.key == u"personalizzato" && r->childCount() > 0) {
            // Making the item current only highlights it, as itemClicked answers to the mouse; the
            // direct nodeClick does the actual choosing.
            tree->setCurrentItem(r->child(0));
            nodeClick(lab, r->child(0));
        }
    }
}

void Form8::nodeClick(bool lab, QTreeWidgetItem* node) {
    if (!node)
        return;
    QTreeWidgetItem* root = node->parent();
    QTreeWidgetItem* child = node;
    // A click on a category counts as a click on its first child. A leaf takes its parent as the
    // category, and a category without children has no parent, so it stops at the test below.
    if (node->childCount() > 0) {
        root = node;
        child = node->child(0);
    }
    // A category without databases chooses nothing.
    if (!root || !child)
        return;
    const Meta m = meta(lab);
    m.labelDb->setText(f_.stato().Messaggi(riga::kDatabase3) + QStringLiteral(": ") + root->text(0) +
                       QStringLiteral(": ") + child->text(0));
    const QStringList c = child->data(0, kChoiceRole).toStringList();
    // A node that carries no choice gives an empty list; the earlier choice and its list then
    // stay.
    if (c.size() != 3)
        return;
    // Stored before caricaElenco, which builds the path and the table name from it.
    m.scelta = {c[0], c[1], c[2]};
    caricaElenco(lab);
}

namespace {

// A stored element's name is shown whole: the list scrolls sideways rather than shorten it, and
// the item's tip repeats it, so two names that differ near their end never look the same.
void nomiInteri(QListWidget* lista) {
    lista->setTextElideMode(Qt::ElideNone);
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setToolTip(lista->item(i)->text());
}

} // namespace

// Loads the chosen table into the half's list and keyword box. The list is cleared first, so an
// unsupported calculation type or a failed read leaves it empty instead of showing names from
// another table.
void Form8::caricaElenco(bool lab) {
    const Meta m = meta(lab);
    m.list->clear();
    const auto tipo = tipoCalcolo(f_.documento().tipo());
    if (!rules::isAirborneType(tipo) && tipo != kinds::TipoCalcolo::Calpestio)
        return;
    const services::DbResult r = services::readTable(
        rules::choicePath(ZumaroCommonModule::PercorsoDatabases(), m.scelta), m.scelta.table);
    if (!r) {
        ui::msgCritical(r.error(), this);
        return;
    }
    // Each way out from here on must lower the flag again, as the empty-table branch does; left
    // up, it would leave the keyword box without effect.
    riempimento_ = true;
    if (r->rows.empty()) {
        m.text->clear();
        m.combo->clear();
        riempimento_ = false;
        return;
    }
    const QString tutti = f_.stato().Messaggi(riga::kTutti);
    const rules::RecordList l = rules::recordList(*r, tutti);
    m.text->setPlainText(l.firstDescription);
    m.list->addItems(rules::sortedIgnoringCase(l.names));
    nomiInteri(m.list);
    const bool aereo = rules::isAirborneType(tipo);
    // Only the prefix of the index, until a picked record supplies its full caption: Rw or DLnw
    // for laboratory data, R'w or L'nw in situ, the first of each pair for airborne types.
    m.labelIndice->setText(lab ? (aereo ? QStringLiteral("Rw= ") : QStringLiteral("DLnw= "))
                               : (aereo ? QStringLiteral("R'w= ") : QStringLiteral("L'nw= ")));
    m.combo->clear();
    m.combo->addItems(rules::sortedIgnoringCase(l.keywords));
    // Sorting may put another keyword first, so the entry for all records is chosen by its text.
    // The same word goes to recordList here and to filterNames in filtro.
    m.combo->setCurrentText(tutti);
    riempimento_ = false;
}

// Reads the table again and keeps the names that go with the chosen keyword. The combo itself is
// not touched, so this cannot set itself off. The description goes back to the first one of the
// whole table, whatever the keyword.
void Form8::filtro(bool lab) {
    const Meta m = meta(lab);
    m.list->clear();
    const services::DbResult r = services::readTable(
        rules::choicePath(ZumaroCommonModule::PercorsoDatabases(), m.scelta), m.scelta.table);
    if (!r) {
        ui::msgCritical(r.error(), this);
        return;
    }
    const QString tutti = f_.stato().Messaggi(riga::kTutti);
    m.text->setPlainText(rules::recordList(*r, tutti).firstDescription);
    m.list->addItems(rules::sortedIgnoringCase(rules::filterNames(*r, m.combo->currentText(), tutti)));
    nomiInteri(m.list);
}

void Form8::listClick(bool lab) {
    const Meta m = meta(lab);
    const QListWidgetItem* item = m.list->currentItem();
    const QString nome = item ? item->text() : QString();
    if (nome.isEmpty())
        return;
    const services::DbResult r = services::readTable(
        rules::choicePath(ZumaroCommonModule::PercorsoDatabases(), m.scelta), m.scelta.table);
    // Null stands for two cases, a table that could not be read and a name not found in it; the
    // message appears only for the first.
    const services::DbRecord* rec = r ? rules::findRecord(*r, nome) : nullptr;
    if (!rec) {
        // A name the table does not hold: the comparison is off and no name is reported.
        if (!r)
            ui::msgCritical(r.error(), this);
        // Unticking a box that is already clear emits nothing, so checkClick is called directly in
        // that case; either way it runs once.
        if (m.check->isChecked())
            m.check->setChecked(false); // its handler redraws and clears the name
        else
            checkClick(lab);
        return;
    }
    const rules::ComparisonCase cc = rules::comparisonCase(f_.documento().tipo().calcolo, lab, m.scelta);
    if (const auto letto = rules::comparisonRecord(*rec, cc, f_.documento().risultati().SpettroRisultato,
                                                   f_.documento().risultati().SpettroDeltaL)) {
        m.text->setPlainText(letto->description);
        m.labelIndice->setText(letto->caption);
        // The bands must be in place before the box is ticked below, since its handler draws from
        // them at once.
        m.spettro = letto->bands;
    }
    // Picking a record switches its comparison on. With the box already ticked, setChecked would
    // emit no signal and the new record would not be drawn, hence the direct call.
    if (!m.check->isChecked())
        m.check->setChecked(true); // its handler redraws and records the name
    else
        checkClick(lab);
}

void Form8::checkClick(bool lab) {
    if (CaricamentoInCorso)
        return;
    ridisegna();
    const Meta m = meta(lab);
    const QListWidgetItem* item = m.list->currentItem();
    // Writes into the main window's state. A clear box or a list without a current row leaves an
    // empty name there.
    m.nomeRiportato = m.check->isChecked() && item ? item->text() : QString();
}

// Gathers what the chart needs from the document, the two halves and the main window. Ticked and
// selected are passed on separately, and datiGrafico asks for both before it shows a record.
rules::ComparisonInputs Form8::datiConfronto() const {
    rules::ComparisonInputs in;
    const auto& ris = f_.documento().risultati();
    in.risultato = ris.SpettroRisultato;
    in.laboratorio = SpettroSperimentale;
    in.inOpera = SpettroInOpera;
    in.labTicked = attiva_[0]->isChecked();
    in.inSituTicked = attiva_[1]->isChecked();
    in.labSelected = elenco_[0]->currentRow() >= 0;
    in.inSituSelected = elenco_[1]->currentRow() >= 0;
    in.CurvaRiferimento = ris.CurvaRiferimento;
    in.TraslazioneRiferimento = ris.TraslazioneRiferimento;
    in.autoscala = f_.autoscala();
    // Lining calculations are drawn over bands 3 to 18 alone, sixteen of the 21, and bring along
    // the base element's values from the opaque part. Other types keep the default range and get
    // no base.
    if (rules::isLiningType(tipoCalcolo(f_.documento().tipo()))) {
        in.prima = 3;
        in.ultima = 18;
        const auto& bande = f_.documento().parteOpaca().bande;
        models::Spectrum21 base;
        for (int i = in.prima; i <= in.ultima; ++i) {
            // A box that holds no number has no value.
            const documento::Numero& v = bande[static_cast<std::size_t>(i)];
            // An infinite value or NaN counts as missing too, so the chart receives 0 and not a
            // number it cannot scale.
            base[i] = v && std::isfinite(*v) ? static_cast<float>(*v) : 0;
        }
        in.base = base;
    }
    return in;
}

// The element's own chart with the records that are ticked and picked beside it.
grafico::DatiGrafico Form8::datiGrafico(const rules::ComparisonInputs& in) {
    grafico::DatiGrafico d;
    d.SpettroRisultato = in.risultato;
    d.CurvaRiferimento = in.CurvaRiferimento;
    d.TraslazioneRiferimento = in.TraslazioneRiferimento;
    d.autoscala = in.autoscala;
    d.prima = in.prima;
    d.ultima = in.ultima;
    d.base = in.base;
    // A record's band at 0 or below holds no measurement.
    auto misurato = [](const models::Spectrum21& v) {
        models::Spectrum21 m;
        // A band of 42.3 stays, while 0 and -1.5 both become 0. NaN fails the comparison and
        // becomes 0 as well. Only the stored records pass through here; the calculated spectrum is
        // handed on as it is.
        for (int i = 0; i < 21; ++i)
            m[i] = v[i] > 0 ? v[i] : 0;
        return m;
    };
    if (in.labTicked && in.labSelected)
        d.laboratorio = misurato(in.laboratorio);
    if (in.inSituTicked && in.inSituSelected)
        d.inOpera = misurato(in.inOpera);
    return d;
}

// Reads all inputs afresh on each call, so it can follow any change of tick, row or spectrum
// without knowing which one it was. The chart itself belongs to the main window.
void Form8::ridisegna() {
    f_.disegnaGraficoConfronto(datiGrafico(datiConfronto()));
}

// Closing also deletes the window, because of WA_DeleteOnClose, and so runs the destructor that
// clears the compared spectra.
void Form8::Command1_Click() {
    close();
}

} // namespace vorn::window
