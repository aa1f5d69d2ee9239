// Form1: the "..." buttons of the material rows. They name the slot and the row
// that the material window fills, and open it on the row's material.

#include "vorn/window/finestra/form1.h"

#include "vorn/window/dialoghi/form2.h"

namespace vorn::window {

void Form1::openMaterialChooser(const QString& slot, int /*family*/, ui::LegacyCombo* row, int index) {
    st.DatiModificati = true;
    st.DestinazioneMateriale = slot;
    Form2* w = form2();
    w->apriPerSlot();
    w->show();
    w->raise();
    w->mostraMaterialeDellaRiga(index, row->text());
}

// Family options of the material window: 0 structural, 1 resilient, 2 fibrous.
void Form1::Command1_Click(int i) {
    openMaterialChooser(QStringLiteral("Parete 1"), 0, pannelloStrati(documento::kParete1).listaMateriali(i),
                        i);
}
void Form1::Command7_Click(int i) {
    openMaterialChooser(QStringLiteral("Parete 2"), 0, pannelloStrati(documento::kParete2).listaMateriali(i),
                        i);
}
void Form1::Command13_Click(int i) {
    openMaterialChooser(QStringLiteral("Intercapedine"), 2, intercapedine_->listaMateriali(i), i);
}
void Form1::Command9_Click(int i) {
    openMaterialChooser(QStringLiteral("Mat. resiliente"), 1,
                        pannelloStrati(documento::kResilienti).listaMateriali(i), i);
}
void Form1::CommandMatSmorzIntercSEA_Click(int i) {
    using F = PannelloIntercapedineSEA::Fila;
    openMaterialChooser(PannelloIntercapedineSEA::destinazione(F::Smorzante), 0,
                        pannelloIntercapedineSEA().listaMateriali(F::Smorzante, i), i);
}
void Form1::CommandMatSEA_Click(int foglia, int i) {
    const PannelloSEA& p = pannelloSEA(foglia);
    openMaterialChooser(p.destinazione(PannelloSEA::Fila::Strato), 0,
                        p.listaMateriali(PannelloSEA::Fila::Strato, i), i);
}
void Form1::CommandMatSmorzanteSEA_Click(int foglia, int i) {
    const PannelloSEA& p = pannelloSEA(foglia);
    openMaterialChooser(p.destinazione(PannelloSEA::Fila::Smorzante), 0,
                        p.listaMateriali(PannelloSEA::Fila::Smorzante, i), i);
}
void Form1::CommandMatMassaIntercSEA_Click(int i) {
    using F = PannelloIntercapedineSEA::Fila;
    openMaterialChooser(PannelloIntercapedineSEA::destinazione(F::Massa), 0,
                        pannelloIntercapedineSEA().listaMateriali(F::Massa, i), i);
}
void Form1::CommandMatFibraIntercSEA_Click(int i) {
    using F = PannelloIntercapedineSEA::Fila;
    // The fibrous rows select the structural option too; the window binds the fibrous table by the slot.
    openMaterialChooser(PannelloIntercapedineSEA::destinazione(F::Fibra), 0,
                        pannelloIntercapedineSEA().listaMateriali(F::Fibra, i), i);
}

} // namespace vorn::window
