// "Parete base" and "Componenti": the controls, their initial values and
// texts, and the document's values shown in them both ways.

#include "vorn/window/pannelli/pannello_componenti.h"
#include "righe/vorn.h"

#include "vorn/rules/panel_rules.h"
#include "vorn/rules/reference_records.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"
#include "vorn/window/comuni/righe_finestre.h"

#include "vorn/rules/layer_rules.h"

#include "common/module4.h"
#include "platform/dao/dao.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/legacycombo.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

namespace vorn::window {

using documento::DocumentoElemento;
using documento::ElementoScelto;

// The controls of the nine component tabs. They are built when first needed
// (the page shown, a component's controls asked for), since most starts never
// show them; until then the document holds their values.
struct PannelloComponenti::Schede {
    std::array<ui::LegacyCombo*, 9> Combo16{};
    std::array<QPushButton*, 9> Command10{};
    std::array<QLineEdit*, 9> Text22{}, Text23{}, Text24{}, Text29{}, Text30{};
    std::array<QLabel*, 9> Label39{};
    std::array<QWidget*, 9> Picture9{};
    std::array<QLabel*, 9> LabelComponentiCorrezione{};
    std::array<ui::LegacyCombo*, 9> ComboTenutaAria{};
    std::array<QGroupBox*, 9> Frame5{}, Frame11{};
    // Spectrum of component k: Text12 for k = 1, Text14..Text21 for k = 2..9.
    std::array<std::array<QLineEdit*, 21>, 9> componentSpectrum{};
};

struct PannelloComponenti::ControlliSlot {
    ui::LegacyCombo* nome;
    QLineEdit *descrizione, *area, *indice, *c, *ctr;
    const std::array<QLineEdit*, 21>* bande;
};

using costruisci::box;
using costruisci::combo;
using costruisci::dots;
using costruisci::label;

namespace {

// The base element's example Rw, dB.
constexpr double kIndiceEsempio = 50.5;

// A component's area box holding "-": a small element rated without an area.
bool segnaSenzaArea(const QString& testo) {
    return testo.trimmed() == u"-";
}

// A document number into its box; a box that already reads as that number keeps its text (as typed).
void mostraNumero(QLineEdit* box, const documento::Numero& n, runtime::NumberLanguage l) {
    if (n && documento::numeroDelTesto(box->text()) == n)
        return;
    box->setText(documento::testoDelNumero(n, l));
}

// A box of a stored or measured value: a text it cannot show is emptied.
void svuotaSeRifiutato(QLineEdit* box) {
    ui::onChange(box, [box] {
        if (rules::displayFieldRejects(box->text()))
            box->setText(QString());
    });
}

void readOnly(QLineEdit* box) {
    box->setReadOnly(true);
}

// The example's figures as the document shows them; `testi` shows them again in the window's language.
QString designNumber(double v) {
    return documento::testoDelNumero(v, runtime::NumberLanguage::Italian);
}

const std::array<double, 21> kComponent1Spectrum{15,   17.5, 18,   20.3, 27.1, 24.7, 22.7,
                                                 23,   22.7, 24.8, 26.4, 29.7, 34.3, 39.8,
                                                 44.1, 43.9, 40.1, 42.1, 40.6, 44.1, 49.5};
const std::array<double, 21> kComponentSpectrum{15, 17.5, 18, 20, 27, 25, 23, 23, 23, 25, 26,
                                                30, 34,   40, 44, 44, 40, 42, 41, 44, 50};
const std::array<double, 21> kBaseSpectrum{38.5, 38.7, 38.0, 37.0, 29.8, 33.0, 35.9, 38.8, 41.8, 44.9, 47.8,
                                           50.8, 54,   56.9, 59.8, 63.0, 65.9, 68.8, 71.8, 74.9, 77.8};

// The spectrum boxes' control name of component k: Text12, then Text14..Text21.
std::string_view nomeSpettro(int k) {
    static constexpr std::array<std::string_view, 9> kNomi{"Text12", "Text14", "Text15", "Text16", "Text17",
                                                           "Text18", "Text19", "Text20", "Text21"};
    return kNomi[static_cast<std::size_t>(k - 1)];
}

// The three rows of seven bands of a spectrum, their captions Label32/Label33 from `primaDidascalia`.
void grigliaBande(QGroupBox* frame, std::array<QLineEdit*, 21>& boxes, std::string_view nome,
                  std::array<QLabel*, 30>& Label32, std::array<QLabel*, 30>& Label33, int primaDidascalia) {
    for (int r = 0; r < 3; ++r) {
        const int n = primaDidascalia + r;
        Label32[static_cast<std::size_t>(n)] =
            nomina(label(frame, QStringLiteral("Frequenza [Hz]"), 120, 300 + r * 720, 1440), "Label32", n);
        Label33[static_cast<std::size_t>(n)] =
            nomina(label(frame, QStringLiteral("Ri [dB]"), 120, 570 + r * 720, 1350), "Label33", n);
        for (int c = 0; c < 7; ++c) {
            const int b = r * 7 + c;
            auto* f = label(frame, QString::number(models::FrequenzeBande[static_cast<std::size_t>(b)]),
                            1560 + c * 960, 300 + r * 720, 855);
            f->setAlignment(Qt::AlignCenter);
            boxes[static_cast<std::size_t>(b)] =
                nomina(box(frame, 1560 + c * 960, 540 + r * 720, 855, 285), nome, b);
        }
    }
}

} // namespace

PannelloComponenti::PannelloComponenti(QWidget* paginaBase, QWidget* paginaComponenti,
                                       DocumentoElemento& documento, const QString& baseIniziale)
    : documento_(documento) {
    costruisciPaginaBase(paginaBase);
    Combo14->setEditText(baseIniziale);
    costruisciPaginaComponenti(paginaComponenti);
}

PannelloComponenti::~PannelloComponenti() = default;

void PannelloComponenti::costruisciPaginaBase(QWidget* p) {
    Check2 = nomina(place(new QCheckBox(p), 240, 240, 255, 255), "Check2");
    LabelComponenti[2] =
        nomina(label(p, QStringLiteral("Calcolo semplificato"), 540, 240, 2400), "LabelComponenti", 2);
    Label67 = nomina(label(p, QStringLiteral("Materiale:"), 240, 660, 2000), "Label67");
    Combo14 = nomina(combo(p, 240, 900, 5175), "Combo14");
    Command3 = nomina(dots(p, 5460, 900), "Command3");
    Command12[0] = nomina(
        place(new QPushButton(QStringLiteral("Dati sperimentali"), p), 5940, 870, 1815, 375), "Command12", 0);
    Label12 = nomina(label(p, QStringLiteral("Descrizione"), 240, 1380, 2000), "Label12");
    Text11 = nomina(box(p, 240, 1620, 5175), "Text11");
    Label40 = nomina(label(p, QStringLiteral("Rw [dB]"), 5460, 1380, 975), "Label40");
    Text25 = nomina(box(p, 5460, 1620, 975), "Text25");
    Label38[9] = nomina(label(p, QStringLiteral("Area (m²)"), 6600, 1380, 1100), "Label38", 9);
    Text7 = nomina(box(p, 6600, 1620, 975), "Text7");

    Frame4 = nomina(place(new QGroupBox(p), 240, 2160, 8520, 2400), "Frame4");
    grigliaBande(Frame4, Text13, "Text13", Label32, Label33, 0);
    Frame10 = nomina(place(new QGroupBox(p), 240, 2160, 4000, 900), "Frame10");
    label(Frame10, QStringLiteral("C [dB]"), 120, 240, 900);
    Text27 = nomina(box(Frame10, 120, 480, 855, 285), "Text27");
    label(Frame10, QStringLiteral("Ctr [dB]"), 1200, 240, 900);
    Text28 = nomina(box(Frame10, 1200, 480, 855, 285), "Text28");
    Frame10->hide();
}

void PannelloComponenti::costruisciPaginaComponenti(QWidget* p) {
    LabelComponenti[0] =
        nomina(label(p, QStringLiteral("N° componenti:"), 240, 270, 1500), "LabelComponenti", 0);
    Combo15 = nomina(combo(p, 1680, 240, 735), "Combo15");
    Combo15->dropAllKeys();
    for (int n = 1; n <= 9; ++n)
        Combo15->addItem(QString::number(n));
    Combo15->setEditText(QStringLiteral("1"));
    Check1 = nomina(place(new QCheckBox(p), 2760, 270, 255, 255), "Check1");
    LabelComponenti[1] =
        nomina(label(p, QStringLiteral("Calcolo semplificato"), 3060, 270, 2400), "LabelComponenti", 1);
    SSTab2 = nomina(place(new QTabWidget(p), 120, 720, 8760, 7920), "SSTab2");
    // The tabs' contents come with costruisciSchede().
    for (int k = 1; k <= 9; ++k)
        SSTab2->addTab(new QWidget, QStringLiteral("%1°").arg(k));
    for (int k = 1; k < 9; ++k)
        SSTab2->setTabVisible(k, false);
}

void PannelloComponenti::costruisciControlliSchede() {
    Schede& cc = *schede_;
    for (int k = 1; k <= 9; ++k) {
        const auto u = static_cast<std::size_t>(k - 1);
        const int i = k - 1;
        QWidget* page = SSTab2->widget(k - 1);
        cc.Combo16[u] = nomina(combo(page, 120, 180, 5175), "Combo16", i);
        cc.Combo16[u]->setEditText(QStringLiteral("componente %1").arg(k));
        cc.Command10[u] = nomina(dots(page, 5340, 180), "Command10", i);
        Command12[static_cast<std::size_t>(k)] =
            nomina(place(new QPushButton(QStringLiteral("Dati sperimentali"), page), 5820, 150, 1815, 375),
                   "Command12", k);
        label(page, QStringLiteral("Descrizione"), 120, 600, 2000);
        cc.Text22[u] = nomina(box(page, 120, 840, 5175), "Text22", i);
        cc.Label39[u] = nomina(label(page, QStringLiteral("Rw (dB)"), 5340, 600, 1000), "Label39", i);
        cc.Text24[u] = nomina(box(page, 5340, 840, 975), "Text24", i);
        Label38[u] = nomina(label(page, QStringLiteral("Area (m²)"), 6480, 600, 1100), "Label38", i);
        cc.Text23[u] = nomina(box(page, 6480, 840, 975), "Text23", i);
        cc.Picture9[u] = nomina(place(new QWidget(page), 120, 1320, 8400, 735), "Picture9", i);
        cc.LabelComponentiCorrezione[u] = nomina(
            label(cc.Picture9[u], QStringLiteral("Correzione tenuta aria serramento secondo UNI 12207:2000"),
                  0, 0, 8000),
            "LabelComponentiCorrezione", i);
        cc.ComboTenutaAria[u] = nomina(combo(cc.Picture9[u], 0, 300, 3600), "ComboTenutaAria", i);
        cc.ComboTenutaAria[u]->dropAllKeys();
        cc.Frame5[u] = nomina(place(new QGroupBox(page), 120, 2160, 8520, 2400), "Frame5", i);
        cc.Frame11[u] = nomina(place(new QGroupBox(page), 120, 2160, 4000, 900), "Frame11", i);
        label(cc.Frame11[u], QStringLiteral("C [dB]"), 120, 240, 900);
        cc.Text29[u] = nomina(box(cc.Frame11[u], 120, 480, 855, 285), "Text29", i);
        label(cc.Frame11[u], QStringLiteral("Ctr [dB]"), 1200, 240, 900);
        cc.Text30[u] = nomina(box(cc.Frame11[u], 1200, 480, 855, 285), "Text30", i);
        cc.Frame11[u]->hide();
        grigliaBande(cc.Frame5[u], cc.componentSpectrum[u], nomeSpettro(k), Label32, Label33, 3 * k);
    }
}

void PannelloComponenti::impostaPredefiniti() {
    Text7->setText(designNumber(10.8));
    Text11->setText(QStringLiteral("Mattone 200 mm."));
    Text25->setText(designNumber(kIndiceEsempio));
    Text27->setText(QStringLiteral("-2"));
    Text28->setText(QStringLiteral("-6"));
    for (std::size_t b = 0; b < Text13.size(); ++b)
        Text13[b]->setText(designNumber(kBaseSpectrum[b]));
    // The components' into the document: their controls are built from it.
    for (int k = 1; k <= DocumentoElemento::kComponenti; ++k) {
        ElementoScelto e;
        e.nome = e.descrizione = QStringLiteral("componente %1").arg(k);
        e.area = 1.0;
        e.indice = 33.5;
        e.c = -1;
        e.ctr = -4;
        const auto& spectrum = k == 1 ? kComponent1Spectrum : kComponentSpectrum;
        for (std::size_t b = 0; b < e.bande.size(); ++b)
            e.bande[b] = spectrum[b];
        documento_.imposta(k, e);
    }
    Combo15->lineEdit()->setReadOnly(false);
    NumericKeyFilter::install(Combo15->lineEdit(), NumericKeyFilter::Tipo::Intero, false);
    Combo15->clear();
    for (int n = 1; n <= 9; ++n)
        Combo15->addItem(QString::number(n) + u' ');
    Combo15->setEditText(QStringLiteral("1 "));
    // The switch starts ticked: single numbers shown, spectra hidden.
    Check1->setChecked(true);
    Check2->setChecked(true);
    Frame10->show();
    Frame4->hide();
    for (QLineEdit* b : {Text11, Text25, Text27, Text28})
        readOnly(b);
    for (auto* b : Text13)
        readOnly(b);
    NumericKeyFilter::install(Text7, NumericKeyFilter::Tipo::Numerico, false);
}

void PannelloComponenti::collega(Gestori g) {
    gestori_ = std::move(g);
    collegato_ = true;
    // The document's link first: a handler reads the document as the box already shows it.
    collegaSlot(0);
    // A component about to change builds its controls first, with the value
    // they would have shown, so their change handling runs on the change.
    documento_.osservaPrima([this](int slot) {
        if (slot > 0)
            costruisciSchede();
    });
    documento_.osserva([this](int slot) { mostraSlot(slot); });
    if (schede_)
        for (int k = 1; k <= DocumentoElemento::kComponenti; ++k)
            collegaSlot(k);
    auto leggi = [this] { leggiScelte(); };
    QObject::connect(Combo15->lineEdit(), &QLineEdit::textChanged, Combo15, leggi);
    QObject::connect(Check2, &QCheckBox::stateChanged, Check2, leggi);
    if (schede_)
        for (auto* t : schede_->ComboTenutaAria)
            QObject::connect(t, &QComboBox::currentIndexChanged, t, leggi);
    leggiScelte();
    documento_.osservaComposta([this] { mostraScelte(); });

    Combo15->onChange = [this] { gestori_.Combo15_Change(); };
    Combo15->onClick = [this] { gestori_.Combo15_Click(); };
    ui::onChange(Text7, [this] { gestori_.Text7_Change(); });
    for (auto* b : Text13)
        svuotaSeRifiutato(b);
    svuotaSeRifiutato(Text25);
    // Components 1..9 come with their tabs.
    ui::onClick(Command12[0], [this] { gestori_.Command12_Click(0); });
    ui::onClick(Check1, [this] { gestori_.Check1_Click(); });
    ui::onClick(Check2, [this] { gestori_.Check2_Click(); });
    Combo14->onClick = [this] { gestori_.Combo14_Click(); };
    ui::onClick(Command3, [this] { gestori_.Command3_Click(); });
    if (schede_)
        for (int i = 0; i < 9; ++i)
            collegaScheda(i);
}

void PannelloComponenti::tenutaNonCostruita(int classe) {
    documento::SceltaComposta s = documento_.composta();
    s.tenutaAria.fill(classe);
    documento_.aggiornaCompostaDallaVista(s);
}

void PannelloComponenti::leggiScelte() {
    if (mostrandoDocumento_)
        return;
    documento::SceltaComposta s = documento_.composta();
    s.numeroComponenti = documento::numeroDelTesto(Combo15->text());
    s.numeriUnici = Check2->isChecked();
    if (schede_)
        for (std::size_t u = 0; u < 9; ++u)
            s.tenutaAria[u] = schede_->ComboTenutaAria[u]->currentIndex();
    documento_.aggiornaCompostaDallaVista(s);
}

// A choice set in the document reaches its control, whose handler runs as on an edit.
void PannelloComponenti::mostraScelte() {
    const documento::SceltaComposta s = documento_.composta();
    {
        const QScopedValueRollback guardia(mostrandoDocumento_, true);
        if (documento::numeroDelTesto(Combo15->text()) != s.numeroComponenti)
            Combo15->setText(documento::testoDelNumero(s.numeroComponenti, lingua()));
        if (Check2->isChecked() != s.numeriUnici)
            Check2->setChecked(s.numeriUnici);
        if (schede_)
            for (std::size_t u = 0; u < 9; ++u)
                if (schede_->ComboTenutaAria[u]->currentIndex() != s.tenutaAria[u])
                    schede_->ComboTenutaAria[u]->setListIndex(s.tenutaAria[u]);
    }
    leggiScelte();
}

void PannelloComponenti::collegaScheda(int i) {
    Schede& c = *schede_;
    const auto u = static_cast<std::size_t>(i);
    c.Combo16[u]->onClick = [this, i] { gestori_.Combo16_Click(i); };
    ui::onClick(c.Command10[u], [this, i] { gestori_.Command10_Click(i); });
    ui::onClick(Command12[u + 1], [this, i] { gestori_.Command12_Click(i + 1); });
    ui::onChange(c.Text23[u], [this, i] { gestori_.Text23_Change(i); });
    svuotaSeRifiutato(c.Text24[u]);
    for (auto* b : c.componentSpectrum[u])
        svuotaSeRifiutato(b);
    c.ComboTenutaAria[u]->onClick = [this, i] { gestori_.ComboTenutaAria_Click(i); };
}

// ---- texts ----

void PannelloComponenti::testi(const rules::MessageTable& m, std::function<void(QWidget*)> traduci) {
    messaggi_ = &m;
    traduci_ = std::move(traduci);
    Label67->setText(m(riga::kMateriale));
    Command12[0]->setText(m(riga::kDatiSperimentali));
    Label12->setText(m(riga::kDescrizione));
    Label38[9]->setText(m(riga::kAreaM2));
    LabelComponenti[2]->setText(m(riga::kCalcoloSemplificato));
    LabelComponenti[1]->setText(m(riga::kCalcoloSemplificato));
    LabelComponenti[0]->setText(m(riga::kNComponenti));
    for (std::size_t n = 0; n < 3; ++n)
        Label32[n]->setText(m(riga::kFrequenzaHz));
    // The component tabs' own (table 5 too), now or when they are built.
    if (schede_)
        testiSchede(false);
    else
        tenutaNonCostruita(-1); // as the emptied and refilled lists select nothing
    mostraNumeriNellaLingua();
}

void PannelloComponenti::testiSchede(bool conTestiFissi) {
    const rules::MessageTable& m = *messaggi_;
    for (std::size_t k = 1; k <= 9; ++k)
        Command12[k]->setText(m(riga::kDatiSperimentali));
    for (std::size_t u = 0; u < 9; ++u)
        Label38[u]->setText(m(riga::kAreaM2));
    for (std::size_t n = 3; n < Label32.size(); ++n)
        Label32[n]->setText(m(riga::kFrequenzaHz));

    // Table 5: air-tightness classes of the components.
    Schede& c = *schede_;
    for (std::size_t u = 0; u < 9; ++u) {
        c.LabelComponentiCorrezione[u]->setText(m(riga::kCorrezioneTenutaAriaSerramento));
        c.ComboTenutaAria[u]->clear();
        for (int n : {riga::kClasse0NessunaCorrezione, riga::kClasse1, riga::kClasse2, riga::kClasse3,
                      riga::kClasse4})
            c.ComboTenutaAria[u]->addItem(m(n));
        c.ComboTenutaAria[u]->setCurrentIndex(-1);
    }
    if (conTestiFissi && traduci_)
        traduci_(SSTab2);
}

void PannelloComponenti::esempioNellaLingua(const rules::MessageTable& m) {
    const bool baseEsempio = baseDiEsempio();
    const QString prima = esempioBase_;
    esempioBase_ = m(riga::kEsempioBase);
    if (baseEsempio) {
        // The example's name, where it bears one, goes with its description.
        if (Combo14->text() == prima)
            Combo14->setEditText(esempioBase_);
        Text11->setText(esempioBase_);
    }
    for (int k = 1; k <= DocumentoElemento::kComponenti; ++k) {
        ElementoScelto e = documento_.componente(k);
        const QString esempio = QStringLiteral("componente %1").arg(k);
        if (e.nome != esempio && e.descrizione != esempio)
            continue;
        const QString nome = m(riga::kEsempioComponente).arg(k);
        if (e.nome == esempio)
            e.nome = nome;
        if (e.descrizione == esempio)
            e.descrizione = nome;
        // Tabs not built yet take it from the document when they are.
        if (schede_)
            documento_.imposta(k, e);
        else
            documento_.aggiornaDallaVista(k, e);
    }
}

// ---- the component tabs ----

// The component tabs as the start would have left them had it built them: the
// design state, the texts, the stored elements' names, the document's values;
// then the handlers, the document's link first, so that a handler reads the
// document as the box already shows it.
void PannelloComponenti::costruisciSchede() {
    if (schede_)
        return;
    schede_ = std::make_unique<Schede>();
    Schede& c = *schede_;
    // A widget shown already takes new children hidden: the tabs are built out
    // of sight and shown again, which shows their children as a start does.
    const bool mostrate = SSTab2->isVisible();
    if (mostrate)
        SSTab2->hide();
    costruisciControlliSchede();
    for (std::size_t u = 0; u < 9; ++u) {
        for (QLineEdit* b : {c.Text22[u], c.Text24[u], c.Text29[u], c.Text30[u]})
            readOnly(b);
        for (auto* b : c.componentSpectrum[u])
            readOnly(b);
        NumericKeyFilter::install(c.Text23[u], NumericKeyFilter::Tipo::Numerico, false);
    }
    modoSchede(Check2->isChecked());
    if (messaggi_)
        testiSchede(true);
    for (std::size_t u = 0; u < 9; ++u)
        c.ComboTenutaAria[u]->setCurrentIndex(documento_.composta().tenutaAria[u]);
    for (auto* n : c.Combo16)
        for (int i = 0; i < Combo14->count(); ++i)
            n->addKeepingText(Combo14->itemText(i));
    for (int k = 1; k <= DocumentoElemento::kComponenti; ++k)
        (void)scriviSlot(k);

    if (collegato_) {
        for (int k = 1; k <= DocumentoElemento::kComponenti; ++k)
            collegaSlot(k);
        for (auto* t : c.ComboTenutaAria)
            QObject::connect(t, &QComboBox::currentIndexChanged, t, [this] { leggiScelte(); });
        leggiScelte();
        for (int i = 0; i < 9; ++i)
            collegaScheda(i);
    }
    if (mostrate)
        SSTab2->show();
}

bool PannelloComponenti::paginaSchede(const QObject* o) const {
    return o == SSTab2->parentWidget();
}

bool PannelloComponenti::schedeVisibili() const {
    return SSTab2->isVisible();
}

void PannelloComponenti::mostraSchede(int n) {
    for (int k = 0; k < 9; ++k)
        SSTab2->setTabVisible(k, k < n);
}

QString PannelloComponenti::nomeScheda(int k) const {
    return SSTab2->tabText(k - 1);
}

// Single numbers (Check2 ticked) or spectra on the component tabs.
void PannelloComponenti::modoSchede(bool simple) {
    if (!schede_)
        return;
    for (auto* f : schede_->Frame11)
        f->setVisible(simple);
    for (auto* f : schede_->Frame5)
        f->setVisible(!simple);
    for (auto* l : schede_->Label39)
        l->setEnabled(simple);
    for (auto* t : schede_->Text24)
        t->setEnabled(simple);
}

// ---- choices ----

// The one reading of the count: the tabs, the area check and the calculation agree.
std::optional<int> PannelloComponenti::numeroComponenti() const {
    const auto n = documento_.composta().componenti();
    if (!n)
        return std::nullopt;
    return std::clamp(*n, 0, 9);
}

bool PannelloComponenti::seguiNumeriUniciComponenti() {
    const Qt::CheckState v = Check1->checkState();
    if (Check2->checkState() == v)
        return false;
    Check2->setCheckState(v); // its handler runs nested
    return true;
}

void PannelloComponenti::mostraModoNumeriUnici() {
    const bool simple = Check2->isChecked();
    if (Check1->checkState() != Check2->checkState())
        Check1->setCheckState(Check2->checkState());
    Frame10->setVisible(simple);
    modoSchede(simple);
    Frame4->setVisible(!simple);
    for (QWidget* w : std::initializer_list<QWidget*>{Label40, Text25})
        w->setEnabled(simple);
}

void PannelloComponenti::mostraSceltaFacciata(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{Check2, LabelComponenti[2], Label38[9], Text7})
        w->setVisible(shown);
}

int PannelloComponenti::classeTenutaAria(int k) const {
    return documento_.composta().tenutaAria[static_cast<std::size_t>(k - 1)];
}

void PannelloComponenti::impostaClasseTenutaAria(int k, int classe) {
    costruisciSchede();
    schede_->ComboTenutaAria[static_cast<std::size_t>(k - 1)]->setListIndex(classe);
}

void PannelloComponenti::impostaTenutaTutte(int classe) {
    if (schede_) {
        for (auto* c : schede_->ComboTenutaAria)
            c->setListIndex(classe);
        return;
    }
    tenutaNonCostruita(classe);
    for (int i = 0; i < 9; ++i)
        gestori_.ComboTenutaAria_Click(i);
}

// ---- the base element ----

bool PannelloComponenti::rifiutaAreaBase(const QString& motivo, int componenti, QWidget* parent) {
    const auto area = ui::boxRange(Text7);
    if (!area)
        return false;
    // The component areas that fill it are named too: either may be the one to mend.
    QString testo = ui::refusalText(Text7->accessibleName(), Text7->text(), *area, motivo);
    if (schede_)
        for (int u = 0; u < std::min(componenti, 9); ++u) {
            const QLineEdit* c = schede_->Text23[static_cast<std::size_t>(u)];
            testo += QStringLiteral("\r\n") + c->accessibleName() + QStringLiteral(": ") + c->text();
        }
    ui::msgBox(testo, ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kProductTitle, parent);
    Text7->setFocus();
    return true;
}

bool PannelloComponenti::baseDiEsempio() const {
    return Text11->text() == esempioBase_ &&
           documento_.parteOpaca().indice == documento::Numero(kIndiceEsempio);
}

void PannelloComponenti::suggerimentiBase() {
    Combo14->setToolTip(Combo14->text());
    Text11->setToolTip(Text11->text());
}

// ---- the stored elements' names ----

int PannelloComponenti::elementiInElenco() const {
    return Combo14->count();
}

void PannelloComponenti::aggiungiElemento(const QString& nome) {
    Combo14->addKeepingText(nome);
    // Tabs built later take Combo14's list.
    if (schede_)
        for (auto* c : schede_->Combo16)
            c->addKeepingText(nome);
}

void PannelloComponenti::togliElemento(const QString& nome) {
    auto togli = [&nome](ui::LegacyCombo* c) {
        for (int k = c->count() - 1; k >= 0; --k)
            if (dao::sameName(c->itemText(k), nome)) {
                // Taking an entry out is no pick: no handler runs, the text stays.
                const QString testo = c->text();
                const QSignalBlocker quiet(c);
                c->removeItem(k);
                c->setEditText(testo);
            }
    };
    togli(Combo14);
    if (schede_)
        for (auto* c : schede_->Combo16)
            togli(c);
}

bool PannelloComponenti::scegliElemento(int slot, const QString& nome) {
    ui::LegacyCombo* c = nullptr;
    if (slot == 0) {
        if (Combo14->count() == 0)
            return false;
        c = Combo14;
    } else {
        costruisciSchede();
        c = schede_->Combo16[static_cast<std::size_t>(slot - 1)];
    }
    c->setText(nome);
    // Through the combo's own click handler, as a pick from its list.
    if (c->onClick)
        c->onClick();
    else if (slot == 0)
        gestori_.Combo14_Click();
    else
        gestori_.Combo16_Click(slot - 1);
    return true;
}

// ---- a component's picks ----

void PannelloComponenti::mostraSceltaComponente(int k, const rules::ComponentPick& cp) {
    costruisciSchede();
    const auto j = static_cast<std::size_t>(k - 1);
    schede_->Text23[j]->setEnabled(cp.areaEnabled);
    schede_->Picture9[j]->setVisible(cp.panelVisible);
    schede_->Label39[j]->setText(cp.ratingCaption);
    didascaliaBande(k, cp.bandCaption);
}

void PannelloComponenti::componenteConArea(int k) {
    costruisciSchede();
    const auto j = static_cast<std::size_t>(k - 1);
    schede_->Text23[j]->setEnabled(true);
    schede_->Picture9[j]->setVisible(true);
    schede_->Label39[j]->setText(QStringLiteral("Rw (dB)"));
    didascaliaBande(k, QStringLiteral("Ri [dB]"));
}

void PannelloComponenti::statoComponente(int k, bool piccolo) {
    costruisciSchede();
    const auto j = static_cast<std::size_t>(k - 1);
    schede_->Text23[j]->setEnabled(!piccolo);
    schede_->Picture9[j]->setHidden(piccolo);
    schede_->Label39[j]->setText(piccolo ? QStringLiteral("Dnew (dB)") : QStringLiteral("Rw (dB)"));
    didascaliaBande(k, piccolo ? QStringLiteral("Dn [dB]") : QStringLiteral("Ri [dB]"));
}

void PannelloComponenti::suggerimentiComponente(int k) {
    costruisciSchede();
    const auto j = static_cast<std::size_t>(k - 1);
    schede_->Combo16[j]->setToolTip(schede_->Combo16[j]->text());
    schede_->Text22[j]->setToolTip(schede_->Text22[j]->text());
}

void PannelloComponenti::didascaliaBande(int k, const QString& testo) {
    for (std::size_t n = 3 * static_cast<std::size_t>(k); n < 3 * static_cast<std::size_t>(k) + 3; ++n)
        if (Label33[n])
            Label33[n]->setText(testo);
}

std::vector<PannelloComponenti::CasellaRegolata> PannelloComponenti::caselleRegolate() const {
    using T = CasellaRegolata::Tipo;
    std::vector<CasellaRegolata> v{{Combo15->lineEdit(), LabelComponenti[0]->text(), T::Numero, nullptr},
                                   {Text7, Label38[9]->text(), T::AreaBase, nullptr}};
    if (schede_)
        for (std::size_t u = 0; u < 9; ++u)
            v.push_back({schede_->Text23[u], Label38[u]->text(), T::AreaComponente, SSTab2});
    return v;
}

// ---- the document both ways ----

// The controls of a slot: the base element's, or a component's once they are built.
std::optional<PannelloComponenti::ControlliSlot> PannelloComponenti::controlli(int slot) {
    if (slot == 0)
        return ControlliSlot{Combo14, Text11, Text7, Text25, Text27, Text28, &Text13};
    if (!schede_)
        return std::nullopt;
    Schede& k = *schede_;
    const auto j = static_cast<std::size_t>(slot - 1);
    return ControlliSlot{
        k.Combo16[j],           k.Text22[j], k.Text23[j], k.Text24[j], k.Text29[j], k.Text30[j],
        &k.componentSpectrum[j]};
}

void PannelloComponenti::collegaSlot(int slot) {
    const auto c = controlli(slot);
    if (!c)
        return;
    auto leggi = [this, slot] { leggiSlot(slot); };
    QObject::connect(c->nome->lineEdit(), &QLineEdit::textChanged, c->nome, leggi);
    for (QLineEdit* b : {c->descrizione, c->area, c->indice, c->c, c->ctr})
        QObject::connect(b, &QLineEdit::textChanged, b, leggi);
    for (QLineEdit* b : *c->bande)
        QObject::connect(b, &QLineEdit::textChanged, b, leggi);
    leggiSlot(slot);
}

void PannelloComponenti::leggiSlot(int slot) {
    if (mostrandoDocumento_)
        return;
    const auto controlliSlot = controlli(slot);
    if (!controlliSlot)
        return;
    const ControlliSlot& c = *controlliSlot;
    ElementoScelto e;
    e.nome = c.nome->text();
    e.descrizione = c.descrizione->text();
    e.senzaArea = slot > 0 && segnaSenzaArea(c.area->text());
    e.area = e.senzaArea ? documento::Numero() : documento::numeroDelTesto(c.area->text());
    e.indice = documento::numeroDelTesto(c.indice->text());
    e.c = documento::numeroDelTesto(c.c->text());
    e.ctr = documento::numeroDelTesto(c.ctr->text());
    for (std::size_t i = 0; i < e.bande.size(); ++i)
        e.bande[i] = documento::numeroDelTesto((*c.bande)[i]->text());
    documento_.aggiornaDallaVista(slot, e);
}

// The document's values into the controls, in the order a user's pick always
// wrote them: each control's own change handling runs as for an edit.
void PannelloComponenti::mostraSlot(int slot) {
    if (!scriviSlot(slot))
        return;
    // A control may have put the value its own way (a rejected text emptied),
    // and a change handler may have written the controls of another slot.
    for (int s = 0; s <= DocumentoElemento::kComponenti; ++s)
        leggiSlot(s);
}

bool PannelloComponenti::scriviSlot(int slot) {
    const ElementoScelto e = documento_.slot(slot);
    const auto controlliSlot = controlli(slot);
    if (!controlliSlot)
        return false;
    const ControlliSlot& c = *controlliSlot;
    const QScopedValueRollback guardia(mostrandoDocumento_, true);
    c.nome->setText(e.nome);
    c.descrizione->setText(e.descrizione);
    const runtime::NumberLanguage l = lingua();
    if (e.senzaArea) {
        if (!segnaSenzaArea(c.area->text()))
            c.area->setText(QStringLiteral("-"));
    } else {
        mostraNumero(c.area, e.area, l);
    }
    mostraNumero(c.indice, e.indice, l);
    mostraNumero(c.c, e.c, l);
    mostraNumero(c.ctr, e.ctr, l);
    for (std::size_t i = 0; i < e.bande.size(); ++i)
        mostraNumero((*c.bande)[i], e.bande[i], l);
    return true;
}

runtime::NumberLanguage PannelloComponenti::lingua() const {
    return messaggi_ ? runtime::numberLanguageOf(messaggi_->language().toStdString())
                     : runtime::NumberLanguage::Italian;
}

// The numbers of every slot built, in the window's language, where a box shows one.
void PannelloComponenti::mostraNumeriNellaLingua() {
    const runtime::NumberLanguage l = lingua();
    for (int slot = 0; slot <= DocumentoElemento::kComponenti; ++slot) {
        const auto c = controlli(slot);
        if (!c)
            continue;
        const ElementoScelto& e = documento_.slot(slot);
        // The same numbers in other words: no edit, so no handler runs.
        auto nellaLingua = [l](QLineEdit* box, const documento::Numero& n) {
            if (!n)
                return;
            const QSignalBlocker quiet(box);
            box->setText(documento::testoDelNumero(n, l));
        };
        if (!e.senzaArea)
            nellaLingua(c->area, e.area);
        nellaLingua(c->indice, e.indice);
        nellaLingua(c->c, e.c);
        nellaLingua(c->ctr, e.ctr);
        for (std::size_t i = 0; i < e.bande.size(); ++i)
            nellaLingua((*c->bande)[i], e.bande[i]);
    }
}

} // namespace vorn::window
