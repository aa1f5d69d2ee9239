// Form1: the document of the base element and the components, and the
// controls of "Parete base" and "Componenti" that show and edit it.

#include "vorn/window/form1.h"

#include "vorn/rules/reference_records.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace vorn::window {

namespace {

struct ControlliSlot {
    ui::LegacyCombo* nome;
    QLineEdit *descrizione, *area, *indice, *c, *ctr;
    const std::array<QLineEdit*, 21>* bande;
};

ControlliSlot controlli(Form1& f, int slot) {
    if (slot == 0)
        return {f.Combo14, f.Text11, f.Text7, f.Text25, f.Text27, f.Text28, &f.Text13};
    const auto j = static_cast<std::size_t>(slot - 1);
    return {f.Combo16[j],           f.Text22[j], f.Text23[j], f.Text24[j], f.Text29[j], f.Text30[j],
            &f.componentSpectrum[j]};
}

} // namespace

void Form1::collegaDocumento() {
    for (int slot = 0; slot <= DocumentoElemento::kComponenti; ++slot) {
        const ControlliSlot c = controlli(*this, slot);
        auto leggi = [this, slot] { leggiSlot(slot); };
        QObject::connect(c.nome->lineEdit(), &QLineEdit::textChanged, this, leggi);
        for (QLineEdit* b : {c.descrizione, c.area, c.indice, c.c, c.ctr})
            QObject::connect(b, &QLineEdit::textChanged, this, leggi);
        for (QLineEdit* b : *c.bande)
            QObject::connect(b, &QLineEdit::textChanged, this, leggi);
        leggiSlot(slot);
    }
    documentoElemento.osserva([this](int slot) { mostraSlot(slot); });
}

void Form1::leggiSlot(int slot) {
    if (mostrandoDocumento_)
        return;
    const ControlliSlot c = controlli(*this, slot);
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
    const ElementoScelto e = documentoElemento.slot(slot);
    const ControlliSlot c = controlli(*this, slot);
    {
        const QScopedValueRollback guardia(mostrandoDocumento_, true);
        c.nome->setText(e.nome);
        c.descrizione->setText(e.descrizione);
        c.area->setText(e.area);
        c.indice->setText(e.indice);
        c.c->setText(e.c);
        c.ctr->setText(e.ctr);
        for (std::size_t i = 0; i < e.bande.size(); ++i)
            (*c.bande)[i]->setText(e.bande[i]);
    }
    // A control may have put the value its own way (a rejected text emptied),
    // and a change handler may have written the controls of another slot.
    for (int s = 0; s <= DocumentoElemento::kComponenti; ++s)
        leggiSlot(s);
}

void Form1::mostraSceltaComponente(int k, const rules::ComponentPick& cp) {
    const auto j = static_cast<std::size_t>(k - 1);
    Text23[j]->setEnabled(cp.areaEnabled);
    Picture9[j]->setVisible(cp.panelVisible);
    Label39[j]->setText(cp.ratingCaption);
    for (std::size_t n = 3 * static_cast<std::size_t>(k); n < 3 * static_cast<std::size_t>(k) + 3; ++n)
        if (Label33[n])
            Label33[n]->setText(cp.bandCaption);
}

} // namespace vorn::window
