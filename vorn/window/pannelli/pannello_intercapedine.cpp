#include "vorn/window/pannelli/pannello_intercapedine.h"
#include "platform/runtime/numbers.h"

#include "righe/vorn.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"
#include "vorn/window/comuni/services.h"

#include "common/module4.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/legacycombo.h"
#include "platform/ui/numbers.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace vorn::window {

using costruisci::box;
using costruisci::combo;
using costruisci::label;
using Parte = documento::DocumentoIntercapedini::Parte;
using Riempimento = documento::Intercapedine::Riempimento;

namespace {

// Rows that join or leave the element by being shown or hidden (the row count,
// the cavity kind, the element type): the document reads them again then.
class OsservaVisibilita : public QObject {
public:
    OsservaVisibilita(QObject* parent, std::function<void()> leggi)
        : QObject(parent), leggi_(std::move(leggi)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            leggi_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> leggi_;
};

// A box shows the document's number; one that already holds it, in whatever
// words, is left as it is (never rewritten under the user's typing).
void mostraNumero(QLineEdit* b, const documento::Numero& n, runtime::NumberLanguage lingua) {
    if (documento::numeroDelTesto(b->text()) != n)
        b->setText(documento::testoDelNumero(n, lingua));
}
// A count as typed: a whole number, or what the run refuses.
QString testoConteggio(const documento::Conteggio& n) {
    return documento::testoFile(n);
}
void mostraConteggio(ui::LegacyCombo* c, const documento::Conteggio& n) {
    if (documento::Conteggio::delTesto(c->text()) != n)
        c->setText(testoConteggio(n));
}

std::size_t at(int i) {
    return static_cast<std::size_t>(std::clamp(i, 0, PannelloIntercapedine::kRighe - 1));
}

} // namespace

PannelloIntercapedine::PannelloIntercapedine(QWidget* p, documento::DocumentoElemento& documento,
                                             Strati& strati)
    : QObject(p), documento_(documento), strati_(strati), pagina_(p) {
    // What a new page shows: an empty cavity 60 mm deep, one row of one sheet counted, no row in use.
    vista_.profondita = 60;
    vista_.spessoreRiempimento = 30;
    vista_.righe = 1;
    vista_.lastre.fill(1);
    aggiornaVista();
    documento_.intercapedini().osserva([this](Parte parte) {
        if (parte == Parte::Intercapedine)
            mostraDocumento();
    });
}

void PannelloIntercapedine::costruisci() {
    if (costruito())
        return;
    creaControlli();
    // The work asked of the controls before they were made, in its order.
    eseguiAttesa();
    // What the page shows, written before the document and the handlers are connected:
    // the handling of each change ran when it was written.
    mostraNumero(Text9, vista_.profondita, lingua_);
    mostraNumero(Text31, vista_.spessoreRiempimento, lingua_);
    mostraConteggio(Combo18, vista_.righe);
    for (std::size_t i = 0; i < Combo9.size(); ++i) {
        if (Combo9[i]->text() != vista_.strati[i].materiale)
            Combo9[i]->setText(vista_.strati[i].materiale);
        mostraNumero(Text26[i], vista_.strati[i].spessore, lingua_);
        mostraConteggio(Combo17[i], vista_.lastre[i]);
        if (!suggerimenti_[i].isNull())
            Combo9[i]->setToolTip(suggerimenti_[i]);
    }
    Text31->setEnabled(riempimentoAbilitato_);
    collegaDocumento();
    if (collegato_)
        collegaControlli();
}

void PannelloIntercapedine::aggiornaVista() {
    documento_.intercapedini().aggiornaDallaVista(vista_);
}

void PannelloIntercapedine::creaControlli() {
    QWidget* p = pagina_;
    const Testi& t = testi_;
    Label25 = nomina(label(p, t.profondita, 240, 270, 2895), "Label25");
    Text9 = nomina(box(p, QStringLiteral("60"), 3240, 240, 975), "Text9");
    Label21 = nomina(label(p, t.tipologia, 240, 780, 2895), "Label21");
    for (int k = 0; k < 3; ++k) {
        const int y = 1110 + k * 360;
        const auto u = static_cast<std::size_t>(k);
        Option2[u] = nomina(place(new QRadioButton(p), 360, y, 255, 255), "Option2", k);
        LabelItercapedine[u] = nomina(label(p, t.scelte[u], 660, y, 4860), "LabelItercapedine", k);
    }
    // The cavity starts empty: exactly one fill option is chosen at any time.
    Option2[0]->setChecked(true);
    // The fill caption of the types that read Text31 ends in its unit, "s(mm):".
    Text31 = nomina(box(p, QStringLiteral("30"), 5580, 1440, 855, 285), "Text31");
    Text31->setEnabled(false);
    riempimentoMostrato_ = false;
    Text31->hide();
    Label45 = nomina(label(p, t.righe, 240, 2430, 1200), "Label45");
    Combo18 = nomina(combo(p, 1560, 2400, 735), "Combo18");
    NumericKeyFilter::install(Combo18->lineEdit(), NumericKeyFilter::Tipo::Intero, false);
    for (int n = 1; n <= 7; ++n)
        Combo18->addItem(QString::number(n) + u' ');
    Combo18->setEditText(QStringLiteral("1 "));
    Label46 = nomina(label(p, t.parola, 2640, 2430, 1800), "Label46");
    Combo19 = nomina(combo(p, 4500, 2400, 2595), "Combo19");
    Combo19->setEditText(QStringLiteral("tutti"));
    LabelMateriale = nomina(label(p, t.materiale, 240, 2940, 2000), "LabelMatNormaleSEA1", 3);
    Label35 = nomina(label(p, t.spessore, 5880, 2940, 1440), "Label35");
    Label37 = nomina(label(p, t.lastre, 7320, 2940, 1000), "Label37");
    for (int i = 0; i < kRighe; ++i) {
        const int y = 3240 + i * 420;
        const auto u = static_cast<std::size_t>(i);
        Combo9[u] = nomina(combo(p, 240, y, 5175), "Combo9", i);
        Command13[u] = nomina(costruisci::dots(p, 5460, y), "Command13", i);
        Text26[u] = nomina(box(p, QString(), 5880, y, 1215), "Text26", i);
        Combo17[u] = nomina(combo(p, 7320, y, 855), "Combo17", i);
        NumericKeyFilter::install(Combo17[u]->lineEdit(), NumericKeyFilter::Tipo::Intero, false);
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10})
            Combo17[u]->addItem(QString::number(n) + u' ');
        Combo17[u]->setEditText(QStringLiteral("1 "));
    }
    mostraIntestazioni(false);
    mostraRighe(0);
}

// Every change of a control is read back at once, before the control's own
// handler runs, so that a handler, the drawing and the totals read the document
// as the page already shows it.
void PannelloIntercapedine::collegaDocumento() {
    auto leggiOra = [this] { leggi(); };
    auto* visibilita = new OsservaVisibilita(this, leggiOra);
    for (QRadioButton* o : Option2)
        QObject::connect(o, &QRadioButton::toggled, this, leggiOra);
    for (QLineEdit* b : {Text9, Text31})
        QObject::connect(b, &QLineEdit::textChanged, this, leggiOra);
    QObject::connect(Combo18->lineEdit(), &QLineEdit::textChanged, this, leggiOra);
    Text31->installEventFilter(visibilita);
    for (std::size_t i = 0; i < Combo9.size(); ++i) {
        QObject::connect(Combo9[i]->lineEdit(), &QLineEdit::textChanged, this, leggiOra);
        QObject::connect(Text26[i], &QLineEdit::textChanged, this, leggiOra);
        QObject::connect(Combo17[i]->lineEdit(), &QLineEdit::textChanged, this, leggiOra);
        Combo9[i]->installEventFilter(visibilita);
    }
    leggi();
}

void PannelloIntercapedine::collega(Azioni azioni) {
    azioni_ = std::move(azioni);
    collegato_ = true;
    if (costruito())
        collegaControlli();
}

void PannelloIntercapedine::collegaControlli() {
    for (QRadioButton* o : Option2)
        ui::onClick(o, [this] { sceltoRiempimento(); });
    Combo18->onChange = [this] { righeCambiate(); };
    Combo18->onClick = [this] { righeScelte(); };
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        Combo17[u]->onClick = [this, i] { lastreScelte(i); };
        Combo9[u]->onClick = [this, i] { prendiMateriale(i); };
        ui::onChange(Text26[u], [this, i] { spessoreCambiato(i); });
        NumericKeyFilter::install(Text26[u], NumericKeyFilter::Tipo::Numerico, false);
    }
    ui::onChange(Text9, [this] { profonditaCambiata(); });
    ui::onChange(Text31, [this] { riempimentoCambiato(); });
    NumericKeyFilter::install(Text9, NumericKeyFilter::Tipo::Numerico, false);
    NumericKeyFilter::install(Text31, NumericKeyFilter::Tipo::Numerico, false);
    // Installed after the filters, so it sees each event first.
    Text9->installEventFilter(this);
    Text31->installEventFilter(this);
    Combo19->dropAllKeys();
    Combo19->onClick = [this] { azioni_.parolaScelta(); };
    for (int i = 0; i < kRighe; ++i)
        ui::onClick(Command13[static_cast<std::size_t>(i)], [this, i] { azioni_.sceltaMateriale(i); });
}

bool PannelloIntercapedine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == Text9)
            profonditaLasciata();
        else if (watched == Text31)
            riempimentoLasciato();
    }
    return QObject::eventFilter(watched, event);
}

// ---- the page and the document ----

documento::Intercapedine PannelloIntercapedine::vista() const {
    documento::Intercapedine v;
    v.riempimento = Option2[2]->isChecked()   ? Riempimento::Generico
                    : Option2[1]->isChecked() ? Riempimento::Fibroso
                                              : Riempimento::Vuota;
    v.profondita = documento::numeroDelTesto(Text9->text());
    v.spessoreRiempimento = documento::numeroDelTesto(Text31->text());
    v.spessoreRiempimentoInUso = riempimentoMostrato_;
    v.righe = documento::Conteggio::delTesto(Combo18->text());
    for (std::size_t i = 0; i < v.strati.size(); ++i) {
        v.strati[i] = {Combo9[i]->text(), documento::numeroDelTesto(Text26[i]->text()),
                       static_cast<int>(i) < righeMostrate_};
        v.lastre[i] = documento::Conteggio::delTesto(Combo17[i]->text());
    }
    return v;
}

void PannelloIntercapedine::leggi() {
    documento_.intercapedini().aggiornaDallaVista(vista());
}

// The document's values into the controls in the order a user would type them,
// those that differ from what the page shows: each control's own change handling
// runs as for an edit, and what a handler writes into another control stays
// unless the document says otherwise. Which rows are in use is the page's to
// decide (the row count and the kind written here decide it).
void PannelloIntercapedine::mostraDocumento() {
    const documento::Intercapedine v = intercapedine();
    // Made showing the page before the change, so each control's handling runs on it.
    costruisci();
    const documento::Intercapedine prima = vista();
    if (v.riempimento != prima.riempimento)
        Option2[static_cast<std::size_t>(std::clamp(v.riempimento, 0, 2))]->setChecked(true);
    const auto numero = [this](const documento::Numero& n) { return documento::testoDelNumero(n, lingua_); };
    if (v.profondita != prima.profondita)
        Text9->setText(numero(v.profondita));
    if (v.spessoreRiempimento != prima.spessoreRiempimento)
        Text31->setText(numero(v.spessoreRiempimento));
    if (v.righe != prima.righe)
        Combo18->setText(testoConteggio(v.righe));
    for (std::size_t i = 0; i < v.strati.size(); ++i) {
        if (v.strati[i].materiale != prima.strati[i].materiale)
            Combo9[i]->setText(v.strati[i].materiale);
        if (v.strati[i].spessore != prima.strati[i].spessore)
            Text26[i]->setText(numero(v.strati[i].spessore));
        if (v.lastre[i] != prima.lastre[i])
            Combo17[i]->setText(testoConteggio(v.lastre[i]));
    }
    leggi();
}

// ---- rows, headings and the fill ----

void PannelloIntercapedine::mostraRighe(int n) {
    righeMostrate_ = n;
    for (std::size_t i = 0; i < Combo9.size(); ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{Combo9[i], Command13[i], Text26[i], Combo17[i]})
            w->setHidden(static_cast<int>(i) >= n);
}

// The column headings go with the rows they head.
void PannelloIntercapedine::mostraIntestazioni(bool shown) const {
    for (QWidget* w : std::initializer_list<QWidget*>{Label45, Combo18, Label46, Combo19, LabelMateriale,
                                                      Label35, Label37})
        w->setVisible(shown);
}

int PannelloIntercapedine::righeInUso() const {
    return intercapedine().righe.intero().value_or(0);
}

std::vector<std::pair<int, double>> PannelloIntercapedine::righeRiempite() const {
    std::vector<std::pair<int, double>> rows;
    const int n = righeInUso();
    for (int i = 0; i < std::min(n, kRighe); ++i) {
        const int count = intercapedine().lastre[static_cast<std::size_t>(i)].intero().value_or(0);
        rows.emplace_back(count, strati_.row(i + 1).Spessore);
    }
    return rows;
}

float PannelloIntercapedine::spessoreRiempito() const {
    return rules::filledThicknessSingle(righeRiempite());
}

double PannelloIntercapedine::spessoreRiempitoDoppio() const {
    return rules::filledThicknessDouble(righeRiempite());
}

void PannelloIntercapedine::alzaProfondita(double minimo) {
    const double depth = runtime::parseNumber(Text9->text().trimmed().toStdString()).value_or(0.0);
    if (const auto raised = rules::depthFloor(depth, minimo))
        Text9->setText(testoSingolo(*raised));
}

// A depth the page's rules raise, in single precision as they compute it, in the window's language.
QString PannelloIntercapedine::testoSingolo(double v) const {
    return QString::fromStdString(runtime::singleToText(static_cast<float>(v), runtime::localeOf(lingua_)));
}

// ---- the handlers ----

void PannelloIntercapedine::sceltoRiempimento() {
    azioni_.modificato();
    if (Option2[2]->isChecked()) {
        const int n = righeInUso();
        mostraIntestazioni(true);
        mostraRighe(n);
        const double f = spessoreRiempitoDoppio();
        const double depth = runtime::parseNumber(Text9->text().trimmed().toStdString()).value_or(0.0);
        if (f > depth) {
            Text9->setText(documento::testoDelNumero(f, lingua_));
            return; // the cross-section is redrawn by the totals step of the new depth
        }
    } else {
        mostraIntestazioni(false);
        mostraRighe(0);
        Text31->setText(QStringLiteral("0"));
    }
    Text31->setEnabled(Option2[1]->isChecked());
    azioni_.ricalcola();
}

void PannelloIntercapedine::righeCambiate() {
    // A typed count reaches the document before what follows reads it.
    leggi();
    azioni_.modificato();
    // A count outside 1..7 stays as typed: the calculation refuses it by name.
    righeScelte();
}

void PannelloIntercapedine::righeScelte() {
    mostraRighe(righeInUso());
    alzaProfondita(spessoreRiempito());
    azioni_.ricalcola();
}

void PannelloIntercapedine::lastreScelte(int i) {
    azioni_.modificato();
    spessoreCambiato(i);
}

void PannelloIntercapedine::spessoreCambiato(int i) {
    azioni_.modificato();
    if (!Option2[2]->isChecked())
        return;
    QLineEdit* b = Text26[at(i)];
    bool failed = false;
    // What is no number yet ("-", "1e") stays as typed: the calculation refuses it by name.
    // A value outside the box's range raises no depth either.
    const auto v = rules::cavityThickness(b->text(), failed);
    const auto range = ui::boxRange(b);
    if (failed || !v || (range && !ui::checkNumber(QString(), b->text(), *range)))
        return;
    strati_.row(i + 1).Spessore = *v;
    alzaProfondita(spessoreRiempito());
    azioni_.ricalcola();
}

void PannelloIntercapedine::prendiMateriale(int i) {
    costruisci();
    azioni_.modificato();
    const auto u = at(i);
    const rules::DbRecord* rec = azioni_.materialeFibroso(Combo9[u]->text());
    if (!rec)
        return;
    auto& row = strati_.row(static_cast<int>(u) + 1);
    // The group of fields this material does not define keeps the previous material's values.
    row = rules::toStratoFibroso(*rec, row);
    if (const auto s = rules::numberField(*rec, rules::col::Spessore))
        Text26[u]->setText(documento::testoDelNumero(s, lingua_));
    Combo9[u]->setToolTip(Combo9[u]->text());
    azioni_.ricalcola();
}

void PannelloIntercapedine::profonditaCambiata() {
    if (Text9->text().isEmpty())
        return;
    azioni_.daSalvare();
    azioni_.ricalcola();
}

void PannelloIntercapedine::profonditaLasciata() {
    if (!azioni_.daRicalcolare())
        return;
    // What was typed stays as typed: a depth the box does not take, or one thinner
    // than the fill it holds, is refused by name when the element is calculated.
    if (!Text31->isHidden() && Option2[1]->isChecked() && Text31->text().isEmpty())
        Text31->setText(QStringLiteral("0"));
    azioni_.ricalcola();
    azioni_.daSalvare();
}

void PannelloIntercapedine::riempimentoCambiato() {
    azioni_.modificato();
    if (Text31->text().isEmpty())
        return;
    // A thickness the box does not take raises no depth: the calculation refuses it by name.
    const auto fill = runtime::parseNumber(Text31->text().trimmed().toStdString());
    const auto range = ui::boxRange(Text31);
    if (!fill || (range && !ui::checkNumber(QString(), Text31->text(), *range)))
        return;
    const double depth = runtime::parseNumber(Text9->text().trimmed().toStdString()).value_or(0.0);
    if (depth < *fill)
        Text9->setText(testoSingolo(*fill));
    azioni_.ricalcola();
    azioni_.daSalvare();
}

void PannelloIntercapedine::riempimentoLasciato() {
    if (Text31->text().isEmpty())
        Text31->setText(QStringLiteral("0"));
}

// ---- what the element's type shows ----

void PannelloIntercapedine::mostraScelta(int riempimento, bool shown) {
    const auto u = static_cast<std::size_t>(std::clamp(riempimento, 0, 2));
    pronto().Option2[u]->setVisible(shown);
    LabelItercapedine[u]->setVisible(shown);
}

void PannelloIntercapedine::nascondiDidascaliaGenerico() {
    pronto().LabelItercapedine[2]->hide();
}

void PannelloIntercapedine::didascaliaFibroso(const QString& testo) {
    pronto().LabelItercapedine[1]->setText(testo);
}

QString PannelloIntercapedine::didascaliaFibroso() const {
    return costruito() ? LabelItercapedine[1]->text() : testi_.scelte[1];
}

void PannelloIntercapedine::mostraSpessoreRiempimento(bool shown) {
    pronto().riempimentoMostrato_ = shown;
    Text31->setVisible(shown);
}

void PannelloIntercapedine::abilitaSpessoreRiempimento() {
    riempimentoAbilitato_ = vista_.riempimento == Riempimento::Fibroso;
    if (costruito())
        Text31->setEnabled(Option2[1]->isChecked());
}

void PannelloIntercapedine::mostraIntestazioneMateriale(bool shown) {
    pronto().LabelMateriale->setVisible(shown);
}

void PannelloIntercapedine::scegli(int riempimento) {
    pronto().Option2[static_cast<std::size_t>(std::clamp(riempimento, 0, 2))]->setChecked(true);
}

bool PannelloIntercapedine::genericoAlFibroso() {
    if (!pronto().Option2[2]->isChecked())
        return false;
    Option2[1]->setChecked(true);
    return true;
}

// ---- the depth before a calculation ----

std::optional<QString> PannelloIntercapedine::assestaProfondita(const QString& sottile) {
    costruisci();
    // The cavity as the document holds it: the page reads every edit back at once.
    const documento::Intercapedine& c = documento_.intercapedini().intercapedine();
    double fill = 0;
    if (c.spessoreRiempimentoInUso && c.riempimento == Riempimento::Fibroso)
        fill = c.spessoreRiempimento.value_or(0.0);
    else if (c.riempimento == Riempimento::Generico)
        fill = spessoreRiempito();
    // An empty depth: the default, which the box then shows (text that is no number stays, refused by name).
    if (!c.profondita && !c.profondita.nonNumero()) {
        documento::Intercapedine predefinita = c;
        predefinita.profondita = std::max(fill, 10.0);
        documento_.intercapedini().imposta(std::move(predefinita));
    }
    if (const auto depth = documento_.intercapedini().intercapedine().profondita) {
        if (const auto range = ui::boxRange(Text9); range && *depth < fill)
            return ui::refusalText(Text9->accessibleName(), Text9->text(), *range,
                                   sottile.arg(ui::numberText(fill)));
    }
    profonditaLasciata();
    return std::nullopt;
}

void PannelloIntercapedine::fuocoSullaProfondita() {
    pronto().Text9->setFocus();
}

// ---- texts and lists ----

void PannelloIntercapedine::testi(const rules::MessageTable& m) {
    testi_.profondita = m(riga::kSpessoreIntercapedineMm);
    testi_.tipologia = m(riga::kTipologiaIntercapedine);
    testi_.spessore = m(riga::kSpessoreMm);
    testi_.lastre = m(riga::kNStrati);
    testi_.righe = m(riga::kNMateriali);
    testi_.parola = m(riga::kParolaChiave);
    testi_.scelte = {m(riga::kIntercapedineVuota), m(riga::kMatFibrosoPorosoMax),
                     m(riga::kMaterialeGenerico)};
    testi_.materiale = m(riga::kMateriale);
    lingua_ = runtime::numberLanguageOf(m.language().toStdString());
    if (!costruito())
        return;
    Label25->setText(testi_.profondita);
    Label21->setText(testi_.tipologia);
    Label35->setText(testi_.spessore);
    Label37->setText(testi_.lastre);
    Label45->setText(testi_.righe);
    Label46->setText(testi_.parola);
    for (std::size_t k = 0; k < LabelItercapedine.size(); ++k)
        LabelItercapedine[k]->setText(testi_.scelte[k]);
    LabelMateriale->setText(testi_.materiale);
}

void PannelloIntercapedine::scriviMateriale(int i, const QString& t) {
    // The material list runs no handler on a written text.
    if (costruito()) {
        Combo9[at(i)]->setText(t);
        return;
    }
    vista_.strati[at(i)].materiale = t;
    aggiornaVista();
}
void PannelloIntercapedine::suggerimentoMateriale(int i, const QString& t) {
    if (costruito())
        Combo9[at(i)]->setToolTip(t);
    else
        suggerimenti_[at(i)] = t;
}
void PannelloIntercapedine::scriviSpessore(int i, const QString& t) {
    // A generic fill's thickness raises the depth: its page does that.
    if (costruito() || vista_.riempimento == Riempimento::Generico) {
        pronto().Text26[at(i)]->setText(t);
        return;
    }
    // As the box would: a new text reaches the document, then the handler, which asks
    // no more of an empty or fibrous cavity than that the element changed.
    auto& spessore = vista_.strati[at(i)].spessore;
    const documento::Numero n = documento::numeroDelTesto(t);
    if (spessore == n)
        return;
    spessore = n;
    aggiornaVista();
    if (collegato_)
        azioni_.modificato();
}

ui::LegacyCombo* PannelloIntercapedine::listaMateriali(int i) const {
    return i >= 0 && i < kRighe ? pronto().Combo9[static_cast<std::size_t>(i)] : nullptr;
}
QLineEdit* PannelloIntercapedine::casellaSpessore(int i) const {
    return i >= 0 && i < kRighe ? pronto().Text26[static_cast<std::size_t>(i)] : nullptr;
}
ui::LegacyCombo* PannelloIntercapedine::listaParole() const {
    return pronto().Combo19;
}

std::vector<QComboBox*> PannelloIntercapedine::elenchi() const {
    const PannelloIntercapedine& p = pronto();
    std::vector<QComboBox*> v{p.Combo18, p.Combo19};
    v.insert(v.end(), p.Combo9.begin(), p.Combo9.end());
    v.insert(v.end(), p.Combo17.begin(), p.Combo17.end());
    return v;
}

QLineEdit* PannelloIntercapedine::casellaProfondita() const {
    return pronto().Text9;
}
QString PannelloIntercapedine::didascaliaProfondita() const {
    return costruito() ? Label25->text() : testi_.profondita;
}
QLineEdit* PannelloIntercapedine::casellaRiempimento() const {
    return pronto().Text31;
}
QLineEdit* PannelloIntercapedine::casellaRighe() const {
    return pronto().Combo18->lineEdit();
}
QString PannelloIntercapedine::didascaliaRighe() const {
    return costruito() ? Label45->text() : testi_.righe;
}
QLineEdit* PannelloIntercapedine::casellaLastre(int i) const {
    return i >= 0 && i < kRighe ? pronto().Combo17[static_cast<std::size_t>(i)]->lineEdit() : nullptr;
}
QString PannelloIntercapedine::didascaliaLastre() const {
    return costruito() ? Label37->text() : testi_.lastre;
}
QString PannelloIntercapedine::didascaliaSpessore() const {
    return costruito() ? Label35->text() : testi_.spessore;
}

} // namespace vorn::window
