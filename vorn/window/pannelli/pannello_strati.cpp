#include "vorn/window/pannelli/pannello_strati.h"

#include "vorn/rules/layer_rules.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"

#include "common/module4.h"
#include "platform/ui/events.h"
#include "platform/ui/legacycombo.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace vorn::window {

using costruisci::combo;
using costruisci::label;

namespace {

// The control names of each group's controls.
struct Nomi {
    std::string_view righe, materiale, pulsante, spessore, numero, parola;
    int indiceParola; // Combo7(0..1); Combo8 has none
    std::array<std::string_view, 3> intestazioni;
    std::array<int, 3> indiciIntestazioni;
};

const std::array<Nomi, 3> kNomi{{
    {"Combo1",
     "Combo3",
     "Command1",
     "Text5",
     "Combo2",
     "Combo7",
     0,
     {"Label3", "Label7", "Label1"},
     {0, -1, -1}},
    {"Combo5",
     "Combo4",
     "Command7",
     "Text6",
     "Combo6",
     "Combo7",
     1,
     {"Label3", "Label15", "Label9"},
     {1, -1, -1}},
    {"Combo12",
     "Combo11",
     "Command9",
     "Text10",
     "Combo13",
     "Combo8",
     -1,
     {"Label28", "Label29", "Label27"},
     {-1, -1, -1}},
}};

// Count lists: whole numbers, the text shown given.
void fillNumbers(ui::LegacyCombo* c, int from, int to, const QString& text) {
    for (int n = from; n <= to; ++n)
        c->addItem(QString::number(n));
    c->setEditText(text);
}

std::size_t at(int i) {
    return static_cast<std::size_t>(std::clamp(i, 0, PannelloStrati::kRighe - 1));
}

} // namespace

PannelloStrati::PannelloStrati(QWidget* p, int gruppo, documento::DocumentoElemento& documento)
    : QObject(p), gruppo_(gruppo), documento_(documento), pagina_(p) {
    // What a new page shows: the count "1", one row laid out, one layer of each material.
    vista_.righe = 1;
    vista_.inUso = 1;
    for (auto& r : vista_.riga)
        r.numero = 1;
    documento_.aggiornaStratiDallaVista(gruppo_, vista_);
    documento_.osservaStrati([this](int g) { mostraDocumento(g); });
}

void PannelloStrati::costruisci() {
    if (costruito())
        return;
    QWidget* p = pagina_;
    const int gruppo = gruppo_;
    righeMostrate_ = vista_.inUso;
    const Nomi& n = kNomi[static_cast<std::size_t>(std::clamp(gruppo, 0, 2))];
    didascaliaRighe_ = nomina(label(p, QStringLiteral("N° materiali"), 240, 270, 1200), "Label2", gruppo);
    righe_ = nomina(combo(p, 1560, 240, 735), n.righe);
    righe_->dropAllKeys();
    fillNumbers(righe_, gruppo == documento::kResilienti ? 0 : 1, 10, QStringLiteral("1"));
    didascaliaParola_ =
        nomina(label(p, QStringLiteral("Tipologia materiale"), 2640, 270, 1800), "Label22", gruppo);
    parola_ = nomina(combo(p, 4500, 240, 2595), n.parola, n.indiceParola);
    parola_->setEditText(QStringLiteral("tutti"));

    intestazioni_ = {label(p, QStringLiteral("Materiale:"), 240, 780, 2000),
                     label(p, QStringLiteral("Spessore (mm)"), 5880, 780, 1440),
                     label(p, QStringLiteral("N° strati"), 7320, 780, 1000)};
    for (std::size_t k = 0; k < intestazioni_.size(); ++k)
        nomina(intestazioni_[k], n.intestazioni[k], n.indiciIntestazioni[k]);

    for (int i = 0; i < kRighe; ++i) {
        const int y = 1080 + i * 420;
        const auto u = static_cast<std::size_t>(i);
        materiale_[u] = nomina(combo(p, 240, y, 5175), n.materiale, i);
        pulsante_[u] = nomina(costruisci::dots(p, 5460, y), n.pulsante, i);
        spessore_[u] = nomina(costruisci::box(p, 5880, y, 1215), n.spessore, i);
        numero_[u] = nomina(combo(p, 7320, y, 855), n.numero, i);
        numero_[u]->dropAllKeys();
        fillNumbers(numero_[u], 1, 10, QStringLiteral("1"));
        const bool shown = i < righeMostrate_;
        materiale_[u]->setVisible(shown);
        pulsante_[u]->setVisible(shown);
        spessore_[u]->setVisible(shown);
        numero_[u]->setVisible(shown);
    }

    // The work asked of the controls before they were made, in its order.
    eseguiAttesa();
    // The rows as the page shows them, their tips and the texts in the configured language.
    auto scrivi = [](auto* c, const QString& t) {
        if (c->text() != t)
            c->setText(t);
    };
    scrivi(righe_, documento::testoDelConteggio(vista_.righe));
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        scrivi(materiale_[u], vista_.riga[u].materiale);
        scrivi(spessore_[u], documento::testoDelNumero(vista_.riga[u].spessore, lingua_));
        scrivi(numero_[u], documento::testoDelConteggio(vista_.riga[u].numero));
        if (!suggerimenti_[u].isNull())
            materiale_[u]->setToolTip(suggerimenti_[u]);
    }
    testi(testi_[0], testi_[1], testi_[2], testi_[3], testi_[4]);

    // Every text written into the page reaches the document, whoever wrote it.
    auto leggiOra = [this] { leggi(); };
    QObject::connect(righe_->lineEdit(), &QLineEdit::textChanged, this, leggiOra);
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        QObject::connect(materiale_[u]->lineEdit(), &QLineEdit::textChanged, this, leggiOra);
        QObject::connect(spessore_[u], &QLineEdit::textChanged, this, leggiOra);
        QObject::connect(numero_[u]->lineEdit(), &QLineEdit::textChanged, this, leggiOra);
    }
    leggi();
    if (collegato_)
        collegaControlli();
}

// A row written while the controls are not made: the document takes it as the page would.
void PannelloStrati::cambiaRiga(int i, const std::function<void(documento::RigaStrato&)>& cambia) {
    cambia(vista_.riga[at(i)]);
    documento_.aggiornaStratiDallaVista(gruppo_, vista_);
}

void PannelloStrati::collega(Azioni azioni) {
    azioni_ = std::move(azioni);
    collegato_ = true;
    if (costruito())
        collegaControlli();
}

void PannelloStrati::collegaControlli() {
    // The document takes each edit before the window's handler sees it.
    auto dopo = [this](const std::function<void()>& h) {
        return [this, h] {
            leggi();
            if (h)
                h();
        };
    };
    auto dopoRiga = [this](const std::function<void(int)>& h, int i) {
        return [this, h, i] {
            leggi();
            if (h)
                h(i);
        };
    };
    righe_->onChange = dopo(azioni_.righeCambiate);
    righe_->onClick = dopo(azioni_.righeScelte);
    parola_->dropAllKeys();
    parola_->onClick = dopo(azioni_.parolaScelta);
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        materiale_[u]->onClick = dopoRiga(azioni_.materialeScelto, i);
        numero_[u]->onChange = dopoRiga(azioni_.numeroCambiato, i);
        numero_[u]->onClick = dopoRiga(azioni_.numeroScelto, i);
        ui::onChange(spessore_[u], dopoRiga(azioni_.spessoreCambiato, i));
        ui::onClick(pulsante_[u], dopoRiga(azioni_.sceltaMateriale, i));
        NumericKeyFilter::install(spessore_[u], NumericKeyFilter::Tipo::Numerico, false);
        // Installed after the filter, so it sees each key first.
        if (azioni_.tastoNelloSpessore)
            spessore_[u]->installEventFilter(this);
    }
}

bool PannelloStrati::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && azioni_.tastoNelloSpessore &&
        std::find(spessore_.begin(), spessore_.end(), watched) != spessore_.end())
        azioni_.tastoNelloSpessore();
    return QObject::eventFilter(watched, event);
}

void PannelloStrati::leggi() {
    documento::GruppoStrati g;
    g.righe = documento::conteggioDelTesto(righe_->text());
    // The rows laid out are those the count asked for when they were last laid out.
    g.inUso = righeMostrate_;
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        g.riga[u] = {materiale_[u]->text(), documento::numeroDelTesto(spessore_[u]->text()),
                     documento::conteggioDelTesto(numero_[u]->text())};
    }
    documento_.aggiornaStratiDallaVista(gruppo_, g);
}

// The document's rows into the controls, as a user would have typed them: each
// control's handling runs and, as for a user's edit, finds in the document what
// the controls show at that moment; at the end the document holds what they show.
// A number shows in the window's language, whatever separator wrote it before
// (the document's rows change only from elsewhere: a project read, never a key).
void PannelloStrati::mostraDocumento(int gruppo) {
    if (gruppo != gruppo_)
        return;
    const documento::GruppoStrati g = documento_.strati(gruppo_);
    // Made showing the rows before the change, so each control's handling runs on it.
    costruisci();
    righe_->setText(documento::testoDelConteggio(g.righe));
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        materiale_[u]->setText(g.riga[u].materiale);
        const documento::Numero& mm = g.riga[u].spessore;
        // A text that is no number stays, for the run to refuse, while the row holds none.
        if (documento::numeroDelTesto(spessore_[u]->text()) != mm ||
            (mm && spessore_[u]->text() != testo(mm)))
            spessore_[u]->setText(testo(mm));
        numero_[u]->setText(documento::testoDelConteggio(g.riga[u].numero));
    }
    leggi();
}

QString PannelloStrati::testoRighe() const {
    return costruito() ? righe_->text() : documento::testoDelConteggio(righe().righe);
}
QString PannelloStrati::materiale(int i) const {
    return righe()[i].materiale;
}
documento::Numero PannelloStrati::spessore(int i) const {
    return righe()[i].spessore;
}
std::optional<int> PannelloStrati::numero(int i) const {
    return righe()[i].numero;
}
QString PannelloStrati::parola() const {
    return pronto().parola_->text();
}

void PannelloStrati::scriviRighe(const QString& t) {
    pronto().righe_->setText(t);
}
void PannelloStrati::scegliRighe(int voce) {
    pronto().righe_->setListIndex(voce);
}
void PannelloStrati::scriviMateriale(int i, const QString& t) {
    // The material list runs no handler on a written text.
    if (!costruito())
        cambiaRiga(i, [&t](documento::RigaStrato& r) { r.materiale = t; });
    else
        materiale_[at(i)]->setText(t);
}
void PannelloStrati::scegliMateriale(int i, int voce) {
    pronto().materiale_[at(i)]->setListIndex(voce);
}
void PannelloStrati::scriviSpessore(int i, const QString& t) {
    if (costruito()) {
        spessore_[at(i)]->setText(t);
        return;
    }
    scriviSpessore(i, documento::numeroDelTesto(t));
}
void PannelloStrati::scriviSpessore(int i, const documento::Numero& mm) {
    if (costruito()) {
        QLineEdit* box = spessore_[at(i)];
        if (documento::numeroDelTesto(box->text()) != mm)
            box->setText(documento::testoDelNumero(mm, lingua_));
        return;
    }
    // As the box would: a new number reaches the document, then the handler.
    if (vista_.riga[at(i)].spessore == mm)
        return;
    cambiaRiga(i, [&mm](documento::RigaStrato& r) { r.spessore = mm; });
    if (collegato_ && azioni_.spessoreCambiato)
        azioni_.spessoreCambiato(static_cast<int>(at(i)));
}
void PannelloStrati::scriviNumero(int i, int n) {
    pronto().numero_[at(i)]->setText(QString::number(n));
}
void PannelloStrati::scriviParola(const QString& t) {
    pronto().parola_->setText(t);
}
void PannelloStrati::suggerimentoMateriale(int i) {
    suggerimentoMateriale(i, materiale(static_cast<int>(at(i))));
}
void PannelloStrati::suggerimentoMateriale(int i, const QString& t) {
    if (costruito())
        materiale_[at(i)]->setToolTip(t);
    else
        suggerimenti_[at(i)] = t;
}

int PannelloStrati::mostraRighe() {
    costruisci();
    for (int i = 0; i < kRighe; ++i) {
        const auto u = static_cast<std::size_t>(i);
        materiale_[u]->hide();
        pulsante_[u]->hide();
        spessore_[u]->hide();
        numero_[u]->hide();
    }
    const int n = std::clamp(rules::wholeNumber(righe_->text()).value_or(0), 0, kRighe);
    // The column headings go with the rows: none over an empty list.
    for (QLabel* h : intestazioni_)
        h->setVisible(n > 0);
    righeMostrate_ = n;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        materiale_[u]->show();
        pulsante_[u]->show();
        spessore_[u]->show();
        numero_[u]->show();
    }
    leggi();
    return n;
}

bool PannelloStrati::rigaMostrata(int i) const {
    return i >= 0 && i < righe().inUso;
}

void PannelloStrati::testi(const QString& materiale, const QString& numeroMateriali, const QString& tipologia,
                           const QString& spessore, const QString& strati) {
    testi_ = {materiale, numeroMateriali, tipologia, spessore, strati};
    if (!costruito())
        return;
    didascaliaRighe_->setText(numeroMateriali);
    didascaliaParola_->setText(tipologia);
    intestazioni_[0]->setText(materiale);
    intestazioni_[1]->setText(spessore);
    intestazioni_[2]->setText(strati);
}

QString PannelloStrati::didascaliaSpessore() const {
    return costruito() ? intestazioni_[1]->text() : testi_[3];
}

ui::LegacyCombo* PannelloStrati::listaMateriali(int i) const {
    return i >= 0 && i < kRighe ? pronto().materiale_[static_cast<std::size_t>(i)] : nullptr;
}
ui::LegacyCombo* PannelloStrati::listaParole() const {
    return pronto().parola_;
}
QLineEdit* PannelloStrati::casellaSpessore(int i) const {
    return i >= 0 && i < kRighe ? pronto().spessore_[static_cast<std::size_t>(i)] : nullptr;
}

std::vector<QComboBox*> PannelloStrati::elenchi() const {
    const PannelloStrati& p = pronto();
    std::vector<QComboBox*> v{p.righe_, p.parola_};
    v.insert(v.end(), materiale_.begin(), materiale_.end());
    v.insert(v.end(), numero_.begin(), numero_.end());
    return v;
}

} // namespace vorn::window
