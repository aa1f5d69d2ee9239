// Form1: the document of the base element and the components, and the
// controls of "Parete base" and "Componenti" that show and edit it.

#include "vorn/window/form1.h"

#include "vorn/rules/reference_records.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <optional>

namespace vorn::window {

namespace {

struct ControlliSlot {
    ui::LegacyCombo* nome;
    QLineEdit *descrizione, *area, *indice, *c, *ctr;
    const std::array<QLineEdit*, 21>* bande;
};

// The controls of a slot: the base element's, or a component's once they are built.
std::optional<ControlliSlot> controlli(Form1& f, int slot) {
    if (slot == 0)
        return ControlliSlot{f.Combo14, f.Text11, f.Text7, f.Text25, f.Text27, f.Text28, &f.Text13};
    if (!f.componentiCostruiti())
        return std::nullopt;
    Form1::ControlliComponenti& k = f.componenti();
    const auto j = static_cast<std::size_t>(slot - 1);
    return ControlliSlot{
        k.Combo16[j],           k.Text22[j], k.Text23[j], k.Text24[j], k.Text29[j], k.Text30[j],
        &k.componentSpectrum[j]};
}

} // namespace

void Form1::collegaDocumento() {
    // The components' controls join when they are built.
    collegaSlot(0);
    // A component about to change builds its controls first, with the value
    // they would have shown, so their change handling runs on the change.
    documentoElemento.osservaPrima([this](int slot) {
        if (slot > 0)
            componenti();
    });
    documentoElemento.osserva([this](int slot) { mostraSlot(slot); });
}

void Form1::collegaSlot(int slot) {
    const auto c = controlli(*this, slot);
    if (!c)
        return;
    auto leggi = [this, slot] { leggiSlot(slot); };
    QObject::connect(c->nome->lineEdit(), &QLineEdit::textChanged, this, leggi);
    for (QLineEdit* b : {c->descrizione, c->area, c->indice, c->c, c->ctr})
        QObject::connect(b, &QLineEdit::textChanged, this, leggi);
    for (QLineEdit* b : *c->bande)
        QObject::connect(b, &QLineEdit::textChanged, this, leggi);
    leggiSlot(slot);
}

void Form1::leggiSlot(int slot) {
    if (mostrandoDocumento_)
        return;
    const auto controlliSlot = controlli(*this, slot);
    if (!controlliSlot)
        return;
    const ControlliSlot& c = *controlliSlot;
    ElementoScelto e{c.nome->text(),
                     c.descrizione->text(),
                     c.area->text(),
                     c.indice->text(),
                     c.c->text(),
                     c.ctr->text(),
                     {}};
    for (std::size_t i = 0; i < e.bande.size(); ++i)
        e.bande[i] = (*c.bande)[i]->text();
    documentoElemento.aggiornaDallaVista(slot, e);
}

// The document's values into the controls, in the order a user's pick always
// wrote them: each control's own change handling runs as for an edit.
void Form1::mostraSlot(int slot) {
    if (!scriviSlot(slot))
        return;
    // A control may have put the value its own way (a rejected text emptied),
    // and a change handler may have written the controls of another slot.
    for (int s = 0; s <= DocumentoElemento::kComponenti; ++s)
        leggiSlot(s);
}

bool Form1::scriviSlot(int slot) {
    const ElementoScelto e = documentoElemento.slot(slot);
    const auto controlliSlot = controlli(*this, slot);
    if (!controlliSlot)
        return false;
    const ControlliSlot& c = *controlliSlot;
    const QScopedValueRollback guardia(mostrandoDocumento_, true);
    c.nome->setText(e.nome);
    c.descrizione->setText(e.descrizione);
    c.area->setText(e.area);
    c.indice->setText(e.indice);
    c.c->setText(e.c);
    c.ctr->setText(e.ctr);
    for (std::size_t i = 0; i < e.bande.size(); ++i)
        (*c.bande)[i]->setText(e.bande[i]);
    return true;
}

void Form1::mostraSceltaComponente(int k, const rules::ComponentPick& cp) {
    const auto j = static_cast<std::size_t>(k - 1);
    ControlliComponenti& c = componenti();
    c.Text23[j]->setEnabled(cp.areaEnabled);
    c.Picture9[j]->setVisible(cp.panelVisible);
    c.Label39[j]->setText(cp.ratingCaption);
    for (std::size_t n = 3 * static_cast<std::size_t>(k); n < 3 * static_cast<std::size_t>(k) + 3; ++n)
        if (Label33[n])
            Label33[n]->setText(cp.bandCaption);
}

} // namespace vorn::window
