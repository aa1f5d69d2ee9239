/*
 * Builds the editor window of one structural material and carries its record into the boxes and
 * back out. prepara comes before the user's work: it fills the boxes and stores the action that
 * the save will later receive. While the user types, leaving the thickness, density or areal mass
 * box goes through eventFilter to relazione, which works on the three together. OK passes the
 * texts through the box rules, validaStrutturale and saveMaterial in that order, and a failure at
 * any of them leaves the window open with its entries. Both buttons end by way of the Form2 held
 * in f2_.
 */
#include "vorn/window/dialoghi/form5.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/material_editor_common.h"

#include "common/module4.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vorn::window {

using namespace services;
using namespace materiali;

namespace {

const QColor kBluScuro(22, 37, 75);

} // namespace

// The parent is the widget of the main window, not Form2, so Form2 does not own this editor
// through Qt. f2_ is a plain reference, which means that Form2 has to outlive the editor.
Form5::Form5(Form2& owner) : QWidget(owner.principale().finestra(), Qt::Window), f2_(owner) {
    setUpEditorWindow(*this, QStringLiteral("Form5"), QStringLiteral("ZUMAROpro - Materiale parete"));
    // Unlike Form6, the labels are dark blue too.
    QPalette blu = palette();
    // QLabel draws with WindowText and child widgets inherit the palette, so one change colours
    // every label. The edit boxes draw with the Text role and keep their own colour.
    blu.setColor(QPalette::WindowText, kBluScuro);
    setPalette(blu);
    QFont bold = font();
    bold.setBold(true);

    auto box = [this](int maxLength = 255) { return textBox(this, maxLength); };
    auto label = [this, &bold](const char* text) { return boldLabel(text, this, bold); };
    Label1 = label("Nome materiale");
    Text1 = box();
    Label2 = label("Descrizione materiale:");
    Text2 = box();
    Label10 = label("Parola chiave:");
    Text10 = box();
    Label11 = label("Parametri acustici:");
    Label3 = label("Spessore [mm]:");
    Text3 = box(40);
    Label4 = label("Densità [kg/m³]:");
    Text4 = box(40);
    Label5 = label("Massa areica m' (kg/m²):");
    Text5 = box(40);
    Label6 = label("Modulo di Young [GPa]:");
    Text6 = box(40);
    Label8 = label("Fattore di perdita interna:");
    Text8 = box(40);
    Label9 = label("Rapporto di Poisson:");
    Text9 = box(40);
    Label7 = label("Frequenza di coincidenza fc (Hz):");
    Text7 = box(40);
    // The coincidence frequency is hidden and disabled but still takes part: prepara loads it from
    // the record and Command1_Click passes its text to the validation. Removing the box would lose
    // the stored value on a modification.
    Label7->hide();
    Text7->hide();
    Text7->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    // The element type is spelled out so that labels, boxes and buttons all convert to QWidget*; a
    // deduced list of mixed pointer types would not compile.
    for (auto [w, nome] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Label1, "Label1"},   {Text1, "Text1"},       {Label2, "Label2"},    {Text2, "Text2"},
             {Label10, "Label10"}, {Text10, "Text10"},     {Label11, "Label11"},  {Label3, "Label3"},
             {Text3, "Text3"},     {Label4, "Label4"},     {Text4, "Text4"},      {Label5, "Label5"},
             {Text5, "Text5"},     {Label6, "Label6"},     {Text6, "Text6"},      {Label8, "Label8"},
             {Text8, "Text8"},     {Label9, "Label9"},     {Text9, "Text9"},      {Label7, "Label7"},
             {Text7, "Text7"},     {Command1, "Command1"}, {Command2, "Command2"}})
        nomina(w, nome);

    auto* layout = new QVBoxLayout(this);
    // Name, description and key word stand above their boxes at full width; the short numbers go
    // in the framed grid below.
    for (auto [l, e] : {std::pair{Label1, Text1}, std::pair{Label2, Text2}, std::pair{Label10, Text10}}) {
        layout->addWidget(l);
        layout->addWidget(e);
    }
    layout->addSpacing(6);
    layout->addWidget(Label11);
    auto* Frame1 = nomina(new QGroupBox(this), "Frame1");
    addLabelledRows(new QGridLayout(Frame1), 0,
                    {{Label3, Text3},
                     {Label4, Text4},
                     {Label5, Text5},
                     {Label6, Text6},
                     {Label8, Text8},
                     {Label9, Text9}},
                    twips(1500));
    // Separators and signs reach the box, other keys are refused where they are
    // typed; the OK check refuses by name what the box does not take.
    for (QLineEdit* e : {Text3, Text4, Text5, Text6, Text8, Text9}) {
        NumericKeyFilter::install(e, NumericKeyFilter::Tipo::Numerico, false);
        e->installEventFilter(this);
    }
    layout->addWidget(Frame1);
    layout->addLayout(buttonRow(Command1, Command2));

    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { Command2_Click(); });
    // Needs every control to exist, since it writes through their pointers. It replaces the
    // Italian captions given above with those of the message table.
    ImpostaTesti();
    setFixedWidth(twips(6255));
    // The height is taken last, because sizeHint depends on the layout and on the captions that
    // ImpostaTesti has just set.
    setFixedHeight(sizeHint().height());
}

void Form5::fuocoSulNome() {
    Text1->setFocus();
}

void Form5::ImpostaTesti() {
    const MessageTable& m = f2_.principale().stato().Messaggi;
    Label1->setText(withColon(m(riga::kNomeMateriale)));
    Label2->setText(withColon(m(riga::kDescrizioneMateriale)));
    Label10->setText(withColon(m(riga::kParolaChiave)));
    Label11->setText(withColon(m(riga::kParametriAcustici)));
    Label3->setText(withColon(m(riga::kSpessoreMm)));
    Label4->setText(withColon(m(riga::kDensitaKgM3)));
    Label5->setText(withColon(m(riga::kMassaAreicaMKg)));
    Label6->setText(withColon(m(riga::kModuloYoungGPa)));
    Label8->setText(withColon(m(riga::kFattorePerditaInterna)));
    Label9->setText(withColon(m(riga::kRapportoPoisson)));
    Command1->setText(m(riga::kOk));
    Command2->setText(m(riga::kAnnulla));
    // Besides the captions this fills the key word box, so a later call would overwrite what the
    // user typed there. prepara sets the box again in both of its branches.
    Text10->setText(m(riga::kGenerale));
    // What a structural material can be: thicknesses up to a metre, densities up to
    // the heaviest metals', a loss factor up to 1, Poisson's ratio up to 0.5 (optional).
    regoleNumeri({{Text3, Label3, {0, 1000, false}},
                  {Text4, Label4, {0, 25000, false}},
                  {Text5, Label5, {0, 25000, false}},
                  {Text6, Label6, {0, 1000, false}},
                  {Text8, Label8, {0, 1, false}},
                  {Text9, Label9, {0, 0.5, true, false, false}}});
}

// Turns the box number carried by a refusal into the widget to point at. The numbers follow the
// names, so 4 gives Text4, the density. The description (2) and the key word (10) have no entry
// here.
QLineEdit* Form5::casella(int n) const {
    return numberedBox(
        n, {{1, Text1}, {3, Text3}, {4, Text4}, {5, Text5}, {6, Text6}, {7, Text7}, {8, Text8}, {9, Text9}});
}

// A null record is handled like a new material as far as the boxes go, while azione_ keeps the
// action that was passed.
void Form5::prepara(Azione azione, const DbRecord* r) {
    azione_ = azione;
    const MessageTable& m = f2_.principale().stato().Messaggi;
    if (azione == Azione::Nuovo || !r) {
        for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text9})
            e->clear();
        // The loop above leaves out Text8 and Text10 because these two start from a default: a
        // loss factor of 0.01 and the general key word.
        Text8->setText(formatGeneral(0.01));
        Text10->setText(m(riga::kGenerale));
        setWindowTitle(m(riga::kNuovoMateriale));
        return;
    }
    // The lambda holds the record pointer, which the test above has shown to be non-null.
    auto testo = [r](const QString& c) { return fieldText(*r, c); };
    Text1->setText(testo(col::Materiale));
    Text2->setText(testo(col::DescrizioneMateriale));
    Text3->setText(testo(col::Spessore));
    Text4->setText(testo(col::Densita));
    Text5->setText(testo(col::MassaSuperficiale));
    Text6->setText(testo(col::ModuloYoung));
    Text7->setText(testo(col::FrequenzaCoincidenza));
    Text8->setText(testo(col::FattorePerdita));
    Text9->setText(testo(col::Poisson));
    Text10->setText(testo(col::ParolaChiave));
    // Has to follow the fill, or the texts read from the record would replace its result. Name,
    // description and key word are not numbers and stay out of the list.
    clearZeroBoxes({Text3, Text4, Text5, Text6, Text7, Text8, Text9});
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    // The index is the position in the list: 0 thickness, 1 density, 2 areal mass. Negative means
    // that the event does not concern the triple, as for Text6, Text8 and Text9, which also have
    // this filter installed.
    if (const int lasciata = leftTripleBox(watched, event, {Text3, Text4, Text5}); lasciata >= 0)
        relazione(lasciata);
    // The base filter returns false, so the box still receives its own focus event and finishes
    // leaving normally.
    return QWidget::eventFilter(watched, event);
}

void Form5::relazione(int lasciata) {
    // The three values are tied by units: 100 mm of a material of 2000 kg/m³ weigh 200 kg/m².
    // lasciata tells the rule which box the user has just left, and the order of the list must
    // match the one in eventFilter.
    applyTripleRule({Text3, Text4, Text5}, lasciata, relazioneStrutturale);
}

void Form5::Command1_Click() {
    const MessageTable& m = f2_.principale().stato().Messaggi;
    // A named material first; then each number as typed, or the box named.
    if (!Text1->text().trimmed().isEmpty() && !ui::checkBoxes(this))
        return;
    // The members are filled by position and all are texts, so two swapped arguments would still
    // compile. The key word comes third, and thickness, density, areal mass, Young's modulus,
    // coincidence frequency, loss factor and Poisson's ratio follow.
    const InputStrutturale in{Text1->text(), Text2->text(), Text10->text(), Text3->text(), Text4->text(),
                              Text5->text(), Text6->text(), Text7->text(),  Text8->text(), Text9->text()};
    const auto campi = validaStrutturale(in, m(riga::kGenerale));
    if (!campi) {
        showRefusal(this, m, campi.error(), casella(campi.error().casella));
        return;
    }
    // The cleaned texts go back into their boxes.
    Text1->setText(campi->front().second.toString());
    // The name is the first field of the result and the key word the last, which is why front and
    // back serve for them; the description is cleaned here from its own box instead.
    Text2->setText(primaRiga(Text2->text()));
    Text10->setText(campi->back().second.toString());
    if (saveMaterial(f2_, m, this, Text1, Famiglia::Strutturale, azione_, *campi))
        close();
}

// Form2 is told first, while this window still exists, and then the window closes. Nothing is
// validated or written.
void Form5::Command2_Click() {
    returnWithoutSaving(f2_, Famiglia::Strutturale);
    close();
}

} // namespace vorn::window
