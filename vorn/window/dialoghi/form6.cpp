/*
 * Edits one material of either of two families, resilient or fibrous, with the family fixed at
 * construction. Both tabs are built in full and the one of the other family is hidden, so code
 * shared by the two can use every control pointer. prepara loads the record or the starting
 * values, and Option1_Click switches the enabled fields of a fibrous material between absorbing
 * and not absorbing. On the resilient side, leaving one of the three linked boxes runs relazione.
 * OK checks the boxes, lets the validation of the family turn the texts into campi, and closes
 * once saveMaterial succeeds.
 */
#include "vorn/window/dialoghi/form6.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/material_editor_common.h"

#include "common/module4.h"
#include "common/modulesstabcolor.h"
#include "common/pictures.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vorn::window {

using namespace services;
using namespace materiali;

namespace {

// Captions of the 19 bands in Hz, in the same order as TextAlfa and Label36, so one index serves
// all three. A shorter list would still compile and leave null pointers at the end of the array.
constexpr std::array<const char*, 19> kBande{"100",  "125",  "160",  "200",  "250",  "315",  "400",
                                             "500",  "630",  "800",  "1000", "1250", "1600", "2000",
                                             "2500", "3150", "4000", "5000", "6000"};

// Length limit of the number boxes.
constexpr int kNumberLength = 40;

} // namespace

// The order of the calls matters: buildCommonArea creates SSTab1 before tabs are added to it, and
// layout, connections, names and captions all need the finished controls. As in the wall material
// editor, f2_ is a reference that must stay valid while the window lives.
Form6::Form6(Form2& owner, Famiglia famiglia)
    : QWidget(owner.principale().finestra(), Qt::Window), f2_(owner), famiglia_(famiglia) {
    setUpEditorWindow(*this, QStringLiteral("Form6"), QStringLiteral("ZUMAROpro - materiale resiliente"));
    QFont bold = font();
    bold.setBold(true);
    buildCommonArea(bold);
    // Tab 0 is the resilient material and tab 1 the fibrous one; ImpostaTesti and the visibility
    // code below count on these positions.
    SSTab1->addTab(buildResilientTab(bold), QStringLiteral("Mat. resiliente"));
    SSTab1->addTab(buildFibrousTab(bold), QStringLiteral("Intercapedine"));
    layOutWindow();
    connectControls();
    nominaControlli();

    ModuleSSTabColor::SetTabStyle(SSTab1, 0);
    ModuleSSTabColor::SetTabSolidColor(SSTab1, 15527148);
    ModuleSSTabColor::HookTab(SSTab1);
    ImpostaTesti();
    // "No" was checked while the tab was being built, before any handler was connected. This call
    // brings the enabled state of the fields into line with that choice.
    Option1_Click(1);
    // Index of the tab to hide. For a resilient material other is 1 and tab 1 - 1 = 0 is shown;
    // for a fibrous one other is 0 and tab 1 is shown.
    const int other = famiglia_ == Famiglia::Resiliente ? 1 : 0;
    SSTab1->setTabVisible(other, false);
    SSTab1->setCurrentIndex(1 - other);
    setFixedWidth(twips(9435));
    // Taken at the end, once captions and tab visibility are settled, since both can affect the
    // size hint.
    setFixedHeight(sizeHint().height());
}

void Form6::buildCommonArea(const QFont& bold) {
    Label1 = boldLabel("Nome materiale:", this, bold);
    Text1 = textBox(this, 255, "Nome");
    Label2 = boldLabel("Descrizione:", this, bold);
    Text2 = textBox(this, 255, "Descrizione");
    Label22_2 = boldLabel("parola chiave:", this, bold);
    Text8 = textBox(this, 255, "non specificata");
    Image1 = new QLabel(this);
    Image1->setFixedSize(twips(1800), twips(1800));
    // The picture is stretched to the fixed square whatever its proportions, so a large image
    // cannot push the window wider.
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    SSTab1 = new QTabWidget(this);
}

// The page is created without a parent; addTab in the constructor hands it to the tab widget,
// which then owns it together with its controls.
QWidget* Form6::buildResilientTab(const QFont& bold) {
    auto* t0 = new QWidget;
    Label18 = boldLabel("Parametri acustici", t0, bold);
    Label3 = boldLabel("* Rigidità dinamica, s' [MN/m³]:", t0, bold);
    Text3 = textBox(t0, kNumberLength);
    Label4 = boldLabel("* DeltaLnw [dB]:", t0, bold);
    Text4 = textBox(t0, kNumberLength);
    Label5 = boldLabel("* fo [Hz]", t0, bold);
    Text5 = textBox(t0, kNumberLength);
    Label6 = boldLabel("Spessore [mm]", t0, bold);
    Text6 = textBox(t0, kNumberLength);
    Label7 = boldLabel("Densità [kg/m³]", t0, bold);
    Text7 = textBox(t0, kNumberLength);
    Label8 = new QLabel(t0);
    Label8->setWordWrap(true);
    auto* g = new QGridLayout(t0);
    g->addWidget(Label18, 0, 0, 1, 2);
    // The heading holds row 0, so the fields start at 1. The returned r is used as the next free
    // row: five pairs give 6, where the note Label8 goes across three columns.
    const int r = addLabelledRows(
        g, 1, {{Label3, Text3}, {Label4, Text4}, {Label5, Text5}, {Label6, Text6}, {Label7, Text7}},
        twips(1500));
    g->addWidget(Label8, r, 0, 1, 3);
    g->setColumnStretch(2, 1);
    // The empty row below the note takes the spare height and keeps the fields together at the
    // top.
    g->setRowStretch(r + 1, 1);
    return t0;
}

// Label and box numbers do not match on this tab: thickness is Label11 with Text10, density
// Label10 with Text9, flow resistance Label15 with Text14. The same pairs return in the number
// rules, so a change here has to be made there too.
QWidget* Form6::buildFibrousTab(const QFont& bold) {
    auto* t1 = new QWidget;
    Label19 = boldLabel("Parametri acustici", t1, bold);
    Label11 = boldLabel("Spessore [mm]:", t1, bold);
    // The texts given to these boxes are the starting values of a new fibrous material, because
    // prepara leaves the boxes alone in that case.
    Text10 = textBox(t1, kNumberLength, "100");
    Label10 = boldLabel("Densità [kg/m³]:", t1, bold);
    Text9 = textBox(t1, kNumberLength, "60");
    Label14 = boldLabel("Materiale fonoassorbente:", t1, bold);
    Option1[0] = new QRadioButton(t1);
    Label16 = boldLabel("Si", t1, bold);
    Option1[1] = new QRadioButton(t1);
    Label17 = boldLabel("No", t1, bold);
    // The two buttons share the parent t1, so Qt makes them exclusive and checking one clears the
    // other. The start on "No" matches the Option1_Click(1) of the constructor.
    Option1[1]->setChecked(true);
    Label9 = boldLabel("Modulo di Young E [GPa]:", t1, bold);
    Text11 = textBox(t1, kNumberLength, "0.05");
    Label12 = boldLabel("Fattore di perdita interna:", t1, bold);
    Text12 = textBox(t1, kNumberLength, "0.01");
    Label13 = boldLabel("Rapporto di Poisson:", t1, bold);
    Text13 = textBox(t1, kNumberLength, "0");
    Label15 = boldLabel("Resistenza specifica al flusso Rs [Pa m/s]:", t1, bold);
    Text14 = textBox(t1, kNumberLength, "4000");
    Label20 = boldLabel("Coefficienti di fonoassorbimento:", t1, bold);
    CommandAlfa = new QPushButton(QStringLiteral("Cancella"), t1);

    auto* v = new QVBoxLayout(t1);
    auto* g = new QGridLayout;
    g->addWidget(Label19, 0, 0, 1, 2);
    // Two pairs from row 1 leave r at 3 for the absorbing choice; the next block starts at r + 1 =
    // 4, and its four pairs bring r to 8 for the coefficients' caption and button.
    int r = addLabelledRows(g, 1, {{Label11, Text10}, {Label10, Text9}});
    auto* scelta = new QHBoxLayout;
    scelta->addWidget(Option1[0]);
    scelta->addWidget(Label16);
    scelta->addSpacing(12);
    scelta->addWidget(Option1[1]);
    scelta->addWidget(Label17);
    scelta->addStretch();
    g->addWidget(Label14, r, 0);
    g->addLayout(scelta, r, 1);
    r = addLabelledRows(g, r + 1,
                        {{Label9, Text11}, {Label12, Text12}, {Label13, Text13}, {Label15, Text14}});
    // The two calls above pass no width, unlike the one on the resilient tab, so it is set here
    // for all six boxes.
    for (QLineEdit* e : {Text10, Text9, Text11, Text12, Text13, Text14})
        e->setFixedWidth(twips(1500));
    g->addWidget(Label20, r, 0);
    g->addWidget(CommandAlfa, r, 1, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addLayout(buildBandTable(t1));
    v->addStretch();
    return t1;
}

// Three rows of band labels over their boxes.
QGridLayout* Form6::buildBandTable(QWidget* tab) {
    auto* bande = new QGridLayout;
    // Each table row takes two grid rows, frequencies on the even one and coefficients on the odd
    // one below. Column 0 is kept for the captions.
    for (std::size_t riga = 0; riga < 3; ++riga) {
        Label32[riga] = new QLabel(QStringLiteral("Frequenza [Hz]"), tab);
        Label33[riga] = new QLabel(QStringLiteral("Alfa"), tab);
        bande->addWidget(Label32[riga], 2 * static_cast<int>(riga), 0);
        bande->addWidget(Label33[riga], 2 * static_cast<int>(riga) + 1, 0);
    }
    for (int i = 0; i < 19; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Seven bands fit in a row. Band 9 (800 Hz) gets riga 9 / 7 = 1 and colonna 9 % 7 + 1 = 3,
        // so its label is in grid row 2 and its box in row 3. The last row holds five bands, 14 to
        // 18.
        const int riga = i / 7;
        const int colonna = i % 7 + 1;
        Label36[u] = new QLabel(QString::fromLatin1(kBande[u]), tab);
        Label36[u]->setAlignment(Qt::AlignCenter);
        TextAlfa[u] = new QLineEdit(tab);
        TextAlfa[u]->setAlignment(Qt::AlignCenter);
        TextAlfa[u]->setMaxLength(12);
        TextAlfa[u]->setFixedWidth(twips(700));
        bande->addWidget(Label36[u], 2 * riga, colonna);
        bande->addWidget(TextAlfa[u], 2 * riga + 1, colonna);
    }
    return bande;
}

// The common fields beside the picture, the tabs, then the buttons.
void Form6::layOutWindow() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* campi = new QGridLayout;
    addLabelledRows(campi, 0, {{Label1, Text1}, {Label2, Text2}, {Label22_2, Text8}});
    // The stretch factor gives the spare width to the fields; the picture has a fixed size.
    top->addLayout(campi, 1);
    top->addWidget(Image1);
    layout->addLayout(top);
    layout->addWidget(SSTab1);
    layout->addLayout(buttonRow(Command1, Command2));
}

void Form6::connectControls() {
    // Number boxes: digits, one separator, one exponent; no minus.
    for (QLineEdit* e : {Text3, Text4, Text5, Text6, Text7, Text9, Text10, Text11, Text12, Text13, Text14})
        NumericKeyFilter::install(e, NumericKeyFilter::Tipo::Numerico, false);
    for (QLineEdit* e : TextAlfa)
        NumericKeyFilter::install(e, NumericKeyFilter::Tipo::Numerico, false);
    // Just the three linked resilient values need this window's own filter; it watches for the
    // user leaving them.
    for (QLineEdit* e : {Text3, Text4, Text5})
        e->installEventFilter(this);
    ui::onClick(Option1[0], [this] { Option1_Click(0); });
    ui::onClick(Option1[1], [this] { Option1_Click(1); });
    ui::onClick(CommandAlfa, [this] { CommandAlfa_Click(); });
    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { Command2_Click(); });
}

// Single controls get their plain name, while members of an array also pass their index, which
// tells them apart.
void Form6::nominaControlli() {
    for (auto [w, nome] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Label1, "Label1"},       {Text1, "Text1"},
             {Label2, "Label2"},       {Text2, "Text2"},
             {Label22_2, "Label22_2"}, {Text8, "Text8"},
             {Image1, "Image1"},       {Command1, "Command1"},
             {Command2, "Command2"},   {SSTab1, "SSTab1"},
             {Label18, "Label18"},     {Label3, "Label3"},
             {Text3, "Text3"},         {Label4, "Label4"},
             {Text4, "Text4"},         {Label5, "Label5"},
             {Text5, "Text5"},         {Label6, "Label6"},
             {Text6, "Text6"},         {Label7, "Label7"},
             {Text7, "Text7"},         {Label8, "Label8"},
             {Label19, "Label19"},     {Label11, "Label11"},
             {Text10, "Text10"},       {Label10, "Label10"},
             {Text9, "Text9"},         {Label14, "Label14"},
             {Label16, "Label16"},     {Label17, "Label17"},
             {Label9, "Label9"},       {Text11, "Text11"},
             {Label12, "Label12"},     {Text12, "Text12"},
             {Label13, "Label13"},     {Text13, "Text13"},
             {Label15, "Label15"},     {Text14, "Text14"},
             {Label20, "Label20"},     {CommandAlfa, "CommandAlfa"}})
        nomina(w, nome);
    for (std::size_t i = 0; i < Option1.size(); ++i)
        nomina(Option1[i], "Option1", static_cast<int>(i));
    for (std::size_t i = 0; i < TextAlfa.size(); ++i) {
        nomina(TextAlfa[i], "TextAlfa", static_cast<int>(i));
        nomina(Label36[i], "Label36", static_cast<int>(i));
    }
    for (std::size_t i = 0; i < Label32.size(); ++i) {
        nomina(Label32[i], "Label32", static_cast<int>(i));
        nomina(Label33[i], "Label33", static_cast<int>(i));
    }
}

void Form6::fuocoSulNome() {
    Text1->setFocus();
}

// Sets captions and number rules but no box contents, so it does not disturb values already
// entered. Tab texts are addressed by the positions fixed in the constructor.
void Form6::ImpostaTesti() {
    const MessageTable& m = f2_.principale().stato().Messaggi;
    SSTab1->setTabText(0, m(riga::kMatResiliente));
    SSTab1->setTabText(1, m(riga::kIntercapedine2));
    Label1->setText(withColon(m(riga::kNomeMateriale)));
    Label2->setText(withColon(m(riga::kDescrizione)));
    Label22_2->setText(withColon(m(riga::kParolaChiave)));
    Label18->setText(m(riga::kParametriAcustici));
    Label19->setText(m(riga::kParametriAcustici));
    // The asterisk is added here and not in the message. It marks the three linked values that the
    // note in Label8 refers to.
    Label3->setText(QStringLiteral("* ") + withColon(m(riga::kRigiditaDinamicaSMN)));
    Label4->setText(QStringLiteral("* ") + withColon(m(riga::kDeltaLnwDB)));
    Label5->setText(QStringLiteral("* ") + withColon(m(riga::kFoHz)));
    Label6->setText(withColon(m(riga::kSpessoreMm)));
    Label11->setText(withColon(m(riga::kSpessoreMm)));
    Label7->setText(withColon(m(riga::kDensitaKgM3)));
    Label10->setText(withColon(m(riga::kDensitaKgM3)));
    Label8->setText(m(riga::kAlmenoQuestiParametriObbligatorio) + u' ' +
                    m(riga::kCalcoloLivelloCalpestioVerra));
    Label14->setText(withColon(m(riga::kMaterialeFonoassorbente)));
    Label16->setText(m(riga::kSi));
    Label17->setText(m(riga::kNo));
    Label9->setText(withColon(m(riga::kModuloYoungGPa)));
    Label12->setText(withColon(m(riga::kFattorePerditaInterna)));
    Label13->setText(withColon(m(riga::kRapportoPoisson)));
    Label15->setText(withColon(m(riga::kResistenzaSpecificaFlussoPaSM)));
    Label20->setText(withColon(m(riga::kCoefficientiFonoassorbimento)));
    CommandAlfa->setText(m(riga::kCancella));
    for (QLabel* l : Label32)
        l->setText(m(riga::kFrequenzaHz));
    for (QLabel* l : Label33)
        l->setText(m(riga::kAlfa));
    Command1->setText(m(riga::kOk));
    Command2->setText(m(riga::kAnnulla));
    // s', dLw and f0 complete each other: any may stay empty (dLw 0: no improvement). Thicknesses up to a
    // metre, densities up to the heaviest metals', loss factors up to 1, Poisson's
    // ratio up to 0.5, absorption coefficients above 0 up to 1.
    regoleNumeri({{Text3, Label3, {0, 10000, false, false, false}},
                  {Text4, Label4, {0, 60, true, false, false}},
                  {Text5, Label5, {0, 10000, false, false, false}},
                  {Text6, Label6, {0, 1000, false}},
                  {Text7, Label7, {0, 25000, false, false, false}},
                  {Text10, Label11, {0, 1000, false}},
                  {Text9, Label10, {0, 25000, false}},
                  {Text11, Label9, {0, 1000, false}},
                  {Text12, Label12, {0, 1, false}},
                  {Text13, Label13, {0, 0.5}},
                  {Text14, Label15, {0, 1e7, false}}});
    // These boxes have no label of their own to take a name from, so one is composed from the
    // band, for example "Alfa 100 Hz" for index 0. The final false lets a box stay empty until
    // Command1_Click decides for the whole table.
    for (std::size_t i = 0; i < TextAlfa.size(); ++i)
        ui::setBoxRule(TextAlfa[i], QStringLiteral("Alfa %1 Hz").arg(QString::fromLatin1(kBande[i])),
                       {0, 1, false, false, false});
}

QLineEdit* Form6::casella(int n) const {
    // Refusals on absorption coefficients use a block of 19 numbers from kF_Alfa, tested before
    // the plain box numbers. For example kF_Alfa + 3 gives TextAlfa[3], the 200 Hz box, and
    // kF_Alfa + 19 is already outside.
    if (n >= kF_Alfa && n < kF_Alfa + 19)
        return TextAlfa[static_cast<std::size_t>(n - kF_Alfa)];
    return numberedBox(n, {{1, Text1},
                           {3, Text3},
                           {4, Text4},
                           {5, Text5},
                           {6, Text6},
                           {7, Text7},
                           {9, Text9},
                           {10, Text10},
                           {11, Text11},
                           {12, Text12},
                           {13, Text13},
                           {14, Text14}});
}

// immagine_ and the picture on screen are kept in step: when the image of the field cannot be
// loaded, both change to senza.jpg. An empty QVariant, as used for a new material, takes the same
// path.
void Form6::mostraImmagine(const QVariant& campo) {
    immagine_ = immagineRelativa(famiglia_, campo);
    QPixmap p = ZumaroCommonModule::CaricaImmagine(immagine_);
    if (p.isNull()) {
        immagine_ = QStringLiteral("senza.jpg");
        p = ZumaroCommonModule::CaricaImmagine(immagine_);
    }
    Image1->setPixmap(p);
}

void Form6::prepara(Azione azione, const DbRecord* r) {
    azione_ = azione;
    const MessageTable& m = f2_.principale().stato().Messaggi;
    const bool resiliente = famiglia_ == Famiglia::Resiliente;
    // Without a record there is nothing to read, so this branch also serves a null r. A resilient
    // material starts with empty boxes; a fibrous one keeps the values its tab was built with. The
    // key word box is left as built in both cases.
    if (azione == Azione::Nuovo || !r) {
        if (resiliente) {
            for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
                e->clear();
            setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kMaterialeResiliente));
        } else {
            setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kMaterialeFibrosoPoroso2));
        }
        mostraImmagine(QVariant());
        return;
    }
    auto testo = [r](const QString& c) { return fieldText(*r, c); };
    // A record without the picture field yields an empty QVariant instead of dereferencing the end
    // iterator.
    auto immagine = [r] {
        const auto it = r->find(QStringLiteral("Immagine"));
        return it == r->end() ? QVariant() : it->second;
    };
    Text1->setText(testo(col::Materiale));
    Text8->setText(testo(col::ParolaChiave));
    if (resiliente) {
        // The description is stored under a different column name in each family:
        // DescrizioneMateriale here, Descrizione for the fibrous material.
        Text2->setText(testo(col::DescrizioneMateriale));
        Text3->setText(testo(col::RigidezzaDinamica));
        Text4->setText(testo(col::DeltaLnw));
        Text5->setText(testo(col::FrequenzaRisonanza));
        Text6->setText(testo(col::Spessore));
        Text7->setText(testo(col::Densita));
        // Run once all five boxes are filled, since a later setText would undo it. The fibrous
        // branch has no such step, and zeros are shown there on purpose for the values that do not
        // apply.
        clearZeroBoxes({Text3, Text4, Text5, Text6, Text7});
        setWindowTitle(m(riga::kModificaMaterialeResiliente));
    } else {
        Text2->setText(testo(col::Descrizione));
        Text10->setText(testo(col::Spessore));
        Text9->setText(testo(col::Densita));
        // boolField may return no value; then neither branch runs and the boxes from Text11 to
        // Text14 keep what they held.
        if (const auto fono = boolField(*r, col::Fonoassorbente)) {
            if (*fono) {
                Option1[0]->setChecked(true);
                // An absorbing material is described by its flow resistance and its coefficients,
                // so the three elastic values are shown as 0 whatever the record contains.
                Text11->setText(QStringLiteral("0"));
                Text12->setText(QStringLiteral("0"));
                Text13->setText(QStringLiteral("0"));
                Text14->setText(testo(col::ResistivitaFlusso));
                // The columns are numbered by band index and not by frequency: Alfa0 is 100 Hz and
                // Alfa18 the last band.
                for (int i = 0; i < 19; ++i)
                    TextAlfa[static_cast<std::size_t>(i)]->setText(testo(QStringLiteral("Alfa%1").arg(i)));
            } else {
                Text11->setText(testo(col::ModuloYoung));
                Text12->setText(testo(col::FattorePerdita));
                Text13->setText(testo(col::Poisson));
                // The reverse case: the elastic values come from the record, the flow resistance
                // shows 0 and the coefficient boxes are not touched.
                Text14->setText(QStringLiteral("0"));
            }
        }
        setWindowTitle(m(riga::kModificaMaterialeFibroso));
    }
    mostraImmagine(immagine());
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
    // The keys are filtered by the numeric filter installed on each box.
    if (const int lasciata = leftTripleBox(watched, event, {Text3, Text4, Text5}); lasciata >= 0)
        relazione(lasciata);
    // Passing the event on with the base result, false, lets the box handle it as usual.
    return QWidget::eventFilter(watched, event);
}

void Form6::relazione(int lasciata) {
    // Here the triple is dynamic stiffness, DeltaLnw and resonance frequency, numbered 0, 1 and 2
    // in that order, which must agree with the list in eventFilter.
    applyTripleRule({Text3, Text4, Text5}, lasciata, relazioniResilienti);
}

// Index 0 is "Si" and 1 is "No"; other values are ignored. Only the enabled state changes:
// disabled boxes keep their texts, and Command1_Click still hands those texts to the validation.
void Form6::Option1_Click(int index) {
    if (index != 0 && index != 1)
        return;
    const bool fono = index == 0;
    // Collected as QWidget* because boxes, labels and a button are switched together. The band
    // captions are included, so the whole table is greyed with its boxes.
    std::vector<QWidget*> assorbimento{Text14, CommandAlfa, Label15, Label20};
    for (auto* w : TextAlfa)
        assorbimento.push_back(w);
    for (auto* w : Label36)
        assorbimento.push_back(w);
    for (auto* w : Label32)
        assorbimento.push_back(w);
    for (auto* w : Label33)
        assorbimento.push_back(w);
    for (QWidget* w : assorbimento)
        w->setEnabled(fono);
    for (QWidget* w : std::initializer_list<QWidget*>{Text11, Text12, Text13, Label9, Label12, Label13})
        w->setEnabled(!fono);
}

void Form6::CommandAlfa_Click() {
    const auto answer =
        ui::msgBox(f2_.principale().stato().Messaggi(riga::kCancellareTuttiCoefficientiAssorbimento),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
    // Any answer other than Yes leaves the coefficients as they are. Clearing all 19 gives an
    // empty table, which is accepted as a state of its own.
    if (answer != ui::MsgResult::Yes)
        return;
    for (QLineEdit* e : TextAlfa)
        e->clear();
}

void Form6::Command1_Click() {
    const MessageTable& m = f2_.principale().stato().Messaggi;
    const bool resiliente = famiglia_ == Famiglia::Resiliente;
    // A name made of spaces counts as missing. The focus is moved before the message, so the user
    // is back in the name box when it closes.
    if (Text1->text().trimmed().isEmpty()) {
        Text1->setFocus();
        ui::msgCritical(m(riga::kInserireNomeMateriale), this);
        return;
    }
    // Each number as typed, or the box named: an absorption table is all filled or all empty.
    bool tabella = false;
    // One filled box is enough to make the other 18 required; boxes holding just spaces count as
    // empty. The ranges are set again on each OK, before checkBoxes reads them, because the table
    // may have been cleared or started since the last attempt.
    for (const QLineEdit* a : TextAlfa)
        tabella = tabella || !a->text().trimmed().isEmpty();
    for (QLineEdit* a : TextAlfa)
        ui::setBoxRange(a, {0, 1, false, false, tabella});
    if (!ui::checkBoxes(this))
        return;
    // Done before the texts are gathered below, so the validation receives what the boxes now
    // show.
    for (QLineEdit* e : {Text1, Text2, Text8})
        e->setText(primaRiga(e->text()));
    // Default construction gives a success holding empty fields, so each branch must assign its
    // own result before the test further down.
    std::expected<Campi, Rifiuto> campi;
    if (resiliente) {
        // One filled box of the triple completes the two others.
        Text3_LostFocus();
        // The three calls come before validaResiliente reads the boxes, so the values they
        // complete enter the record even if no box has lost the focus since the last key.
        Text4_LostFocus();
        Text5_LostFocus();
        // The density is optional for a resilient material; an empty box is turned into 0 so that
        // the validation receives a number.
        if (Text7->text().trimmed().isEmpty())
            Text7->setText(QStringLiteral("0"));
        campi = validaResiliente({Text1->text(), Text2->text(), Text8->text(), Text3->text(), Text4->text(),
                                  Text5->text(), Text6->text(), Text7->text()},
                                 azione_);
    } else {
        // Filled by position, mostly with texts, so a swap would compile: thickness (Text10)
        // precedes density (Text9), against the order of the box numbers. The empty braces at the
        // end stand for the coefficients, copied in by the loop below.
        InputFibroso in{Text1->text(),
                        Text2->text(),
                        Text8->text(),
                        Text10->text(),
                        Text9->text(),
                        Option1[0]->isChecked(),
                        Text11->text(),
                        Text12->text(),
                        Text13->text(),
                        Text14->text(),
                        {}};
        for (int i = 0; i < 19; ++i)
            in.alfa[static_cast<std::size_t>(i)] = TextAlfa[static_cast<std::size_t>(i)]->text();
        campi = validaFibroso(in, azione_);
    }
    // Runs before the result is tested, so the cleaned name is shown even when the material is
    // refused.
    Text1->setText(nomePulito(Text1->text()));
    if (!campi) {
        // The refusal carries a box number and casella turns it into the widget. The window stays
        // open, so the user can correct the entry and press OK again.
        showRefusal(this, m, campi.error(), casella(campi.error().casella));
        return;
    }
    // The name box is passed along with the fields. When the save returns false the window remains
    // open and the entries are kept.
    if (saveMaterial(f2_, m, this, Text1, famiglia_, azione_, *campi))
        close();
}

void Form6::Command2_Click() {
    // The family goes with the call because this editor serves two of them. Form2 takes over
    // before the window closes, and nothing typed is saved.
    returnWithoutSaving(f2_, famiglia_);
    close();
}

} // namespace vorn::window
