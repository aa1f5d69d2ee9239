// Form1: structural and resilient layer rows (leaf 1, leaf 2, resilient layers).

#include "vorn/rules/layer_rules.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"

#include "common/module4.h"
#include "platform/ui/events.h"

#include <QEvent>

namespace vorn::window {

using namespace services;

namespace {
// Ties the layer panels of the two leaves and the resilient layers, and the cavity panel, to the
// form's handlers, and keeps the stored layer rows in step with the boxes. The handlers of the
// three layer groups mostly pass their panel to a shared method, which updates the group's rows in
// st.sets and ends in calcolo_spessore(); that sums the totals, drops the old results and redraws.
// A material's catalogue record fills a row first, then the thickness in the box replaces the
// record's. Panels count rows from 0, st.sets from 1, hence the index + 1 throughout.
constexpr int kLeaf1 = documento::kParete1;
constexpr int kLeaf2 = documento::kParete2;
constexpr int kResilient = documento::kResilienti;

// Both leaves draw on the one structural catalogue; only the resilient group has its own.
materiali::Famiglia tableOf(int group) {
    return group == kResilient ? materiali::Famiglia::Resiliente : materiali::Famiglia::Strutturale;
}
} // namespace

PannelloStrati& Form1::pannelloStrati(int gruppo) const {
    // at() throws for a group out of range, and a negative one turns into a huge index and throws
    // as well.
    return *strati_.at(static_cast<std::size_t>(gruppo));
}

// The actions capture this, so the form has to outlive any panel that may still call them.
void Form1::collegaStrati() {
    PannelloStrati::Azioni a1;
    a1.righeCambiate = [this] { Combo1_Change(); };
    a1.righeScelte = [this] { Combo1_Click(); };
    a1.materialeScelto = [this](int i) { Combo3_Click(i); };
    a1.numeroCambiato = [this](int i) { Combo2_Change(i); };
    a1.numeroScelto = [this](int i) { Combo2_Click(i); };
    a1.spessoreCambiato = [this](int i) { Text5_Change(i); };
    a1.sceltaMateriale = [this](int i) { Command1_Click(i); };
    // Combo7_Click tells the leaves apart by this argument: 0 is leaf 1, here, and 1 is leaf 2.
    a1.parolaScelta = [this] { Combo7_Click(0); };
    // Leaf 1 marks the input changed on every key, before the filter.
    a1.tastoNelloSpessore = [this] { st.DatiModificati = true; };
    pannelloStrati(kLeaf1).collega(std::move(a1));

    PannelloStrati::Azioni a2;
    a2.righeCambiate = [this] { Combo5_Change(); };
    a2.righeScelte = [this] { Combo5_Click(); };
    a2.materialeScelto = [this](int i) { Combo4_Click(i); };
    a2.numeroCambiato = [this](int i) { Combo6_Change(i); };
    a2.numeroScelto = [this](int i) { Combo6_Click(i); };
    a2.spessoreCambiato = [this](int i) { Text6_Change(i); };
    a2.sceltaMateriale = [this](int i) { Command7_Click(i); };
    a2.parolaScelta = [this] { Combo7_Click(1); };
    pannelloStrati(kLeaf2).collega(std::move(a2));

    PannelloStrati::Azioni a3;
    a3.righeCambiate = [this] { Combo12_Change(); };
    a3.righeScelte = [this] { Combo12_Click(); };
    a3.materialeScelto = [this](int i) { Combo11_Click(i); };
    a3.numeroCambiato = [this](int i) { Combo13_Change(i); };
    a3.numeroScelto = [this](int i) { Combo13_Click(i); };
    a3.spessoreCambiato = [this](int i) { Text10_Change(i); };
    a3.sceltaMateriale = [this](int i) { Command9_Click(i); };
    a3.parolaScelta = [this] { Combo8_Click(); };
    pannelloStrati(kResilient).collega(std::move(a3));
}

void Form1::connectHandlers() {
    collegaStrati();

    // The cavity: what its edits mean for the element.
    PannelloIntercapedine::Azioni c;
    c.modificato = [this] { st.DatiModificati = true; };
    // The panel reads the same flag that modificato sets, so it can ask whether an edit calls for
    // a new calculation before it runs ricalcola.
    c.daRicalcolare = [this] { return st.DatiModificati; };
    c.daSalvare = [this] { st.ProgettoSalvato = false; };
    c.ricalcola = [this] { calcolo_spessore(); };
    // Gives null both when the catalogue table is not there and when the name is not found, so the
    // caller has one case to test.
    c.materialeFibroso = [this](const QString& nome) -> const DbRecord* {
        const auto* t = materiali::tabellaCatalogo(*this, materiali::Famiglia::Fibrosa);
        return t ? t->seek(col::Materiale, nome) : nullptr;
    };
    c.sceltaMateriale = [this](int i) { Command13_Click(i); };
    c.parolaScelta = [this] { Combo19_Click(); };
    intercapedine_->collega(std::move(c));
}

// Only watches: the event goes on to QMainWindow in every case, so no key or show event is
// swallowed here. The panel pointers are tested because events can arrive while a panel does not
// exist.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The component tabs are built when their page is first shown.
    if (event->type() == QEvent::Show && !schedeInRiordino_ && pannelloComponenti_ &&
        pannelloComponenti_->paginaSchede(watched))
        pannelloComponenti_->costruisciSchede();
    if (event->type() == QEvent::KeyPress) {
        if (pannelloGeometria_ && pannelloGeometria_->eCasellaDistanza(watched)) {
            st.DatiModificati = true;
            pannelloGeometria_->distanzaIntera(tipoCalcolo(documentoElemento.tipo()) ==
                                               kinds::TipoCalcolo::Sea);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- row-count combos ----

void Form1::rowCountChange(PannelloStrati& g, int maximum) {
    // Text that breaks the limit is rewritten first, so rowCountClick() runs only on a count that
    // needs no correction.
    st.DatiModificati = true;
    if (const auto corrected = rules::rowCountCorrection(g.testoRighe(), maximum)) {
        g.scriviRighe(*corrected); // the nested run lays the rows out
        return;
    }
    rowCountClick(g);
}

// Shows the chosen number of rows and reloads each of them from the catalogue. With a count of 0
// the loop is skipped, but the totals are still summed again.
void Form1::rowCountClick(PannelloStrati& g) {
    const int group = g.gruppo();
    const int n = g.mostraRighe();
    // RileggiRiga on the rows in use: record re-read, thickness from the box.
    const DbTable* t = materiali::tabellaCatalogo(*this, tableOf(group));
    for (int row = 1; row <= n; ++row) {
        // A material that is not in the catalogue gives null, and the row then keeps its stored
        // data apart from the thickness.
        const DbRecord* rec = t ? t->seek(col::Materiale, g.materiale(row - 1)) : nullptr;
        const documento::Numero box = g.spessore(row - 1);
        if (group == kResilient) {
            auto& r = st.sets.StratiResilienti.row(row);
            if (rec)
                r = toStratoResiliente(*rec);
            // Has to follow the record, which overwrites the whole row. With 10 in the catalogue
            // and 12 in the box the row ends at 12; with an empty box it stays at 10.
            if (box)
                r.Spessore = *box;
        } else {
            auto& r = group == kLeaf1 ? st.sets.StratiParete1.row(row) : st.sets.StratiParete2.row(row);
            if (rec)
                r = toStratoMateriale(*rec);
            if (box)
                r.Spessore = *box;
        }
    }
    calcolo_spessore();
}

void Form1::Combo1_Change() {
    rowCountChange(pannelloStrati(kLeaf1), 10);
}
void Form1::Combo1_Click() {
    rowCountClick(pannelloStrati(kLeaf1));
}
void Form1::Combo5_Change() {
    rowCountChange(pannelloStrati(kLeaf2), 10);
}
void Form1::Combo5_Click() {
    rowCountClick(pannelloStrati(kLeaf2));
}
void Form1::Combo12_Change() {
    rowCountChange(pannelloStrati(kResilient), 10);
}
void Form1::Combo12_Click() {
    rowCountClick(pannelloStrati(kResilient));
}

// ---- material combos ----

void Form1::leafMaterialClick(PannelloStrati& g, int index) {
    // CaricaMaterialeRiga on row index + 1.
    st.DatiModificati = true;
    const int group = g.gruppo();
    const DbTable* t = materiali::tabellaCatalogo(*this, tableOf(group));
    const DbRecord* rec = t ? t->seek(col::Materiale, g.materiale(index)) : nullptr;
    // An unknown material leaves the row, the box and the totals as they were; only the modified
    // flag has been set.
    if (!rec)
        return;
    auto& row = group == kLeaf1 ? st.sets.StratiParete1.row(index + 1) : st.sets.StratiParete2.row(index + 1);
    row = toStratoMateriale(*rec);
    // A record without a thickness leaves the box alone, so the thickness typed earlier carries
    // over to the new material.
    if (const auto s = numberField(*rec, col::Spessore)) {
        g.scriviSpessore(index, documento::Numero(*s));
    }
    // The box stays the source of the thickness.
    if (const auto box = g.spessore(index))
        row.Spessore = static_cast<float>(*box);
    g.suggerimentoMateriale(index);
    // Comes last so that the sums use the new density together with the final thickness.
    calcolo_spessore();
}

void Form1::Combo3_Click(int index) {
    leafMaterialClick(pannelloStrati(kLeaf1), index);
}
void Form1::Combo4_Click(int index) {
    leafMaterialClick(pannelloStrati(kLeaf2), index);
}

void Form1::Combo11_Click(int index) {
    st.DatiModificati = true;
    // Runs before the lookup, so the old results are dropped even when the material is not found.
    // The argument 1 marks the project unsaved and leaves the window title alone.
    Nuovo_modifica(1);
    PannelloStrati& g = pannelloStrati(kResilient);
    const DbTable* t = materiali::tabellaCatalogo(*this, materiali::Famiglia::Resiliente);
    const DbRecord* rec = t ? t->seek(col::Materiale, g.materiale(index)) : nullptr;
    if (!rec)
        return;
    auto& row = st.sets.StratiResilienti.row(index + 1);
    row = toStratoResiliente(*rec);
    if (numberField(*rec, col::Spessore))
        g.scriviSpessore(index, documento::Numero(row.Spessore));
    if (const auto box = g.spessore(index))
        row.Spessore = static_cast<float>(*box);
    g.suggerimentoMateriale(index);
}

// ---- count combos ----

void Form1::countChangeEmptyToOne(PannelloStrati& g, int index) {
    st.DatiModificati = true;
    // An empty count becomes 1 and this call stops there, without summing totals for a row that
    // has no count.
    if (!g.numero(index)) {
        g.scriviNumero(index, 1);
        return;
    }
    calcolo_spessore();
}

// Leaf 1 does not fill in an empty count: sommaTotali() reads a missing count as 0, so the row
// adds nothing until a number is given.
void Form1::Combo2_Change(int) {
    calcolo_spessore();
}
void Form1::Combo2_Click(int) {
    st.DatiModificati = true;
    calcolo_spessore();
}
void Form1::Combo6_Change(int index) {
    countChangeEmptyToOne(pannelloStrati(kLeaf2), index);
}
void Form1::Combo6_Click(int) {
    calcolo_spessore();
}
void Form1::Combo13_Change(int index) {
    countChangeEmptyToOne(pannelloStrati(kResilient), index);
}
void Form1::Combo13_Click(int) {
    calcolo_spessore();
}

// ---- thickness boxes ----

void Form1::thicknessChange(PannelloStrati& g, int index) {
    const int group = g.gruppo();
    const auto step = rules::thicknessChange(g.spessore(index));
    // Any step other than Store puts 0 in the row, so an old thickness cannot linger in the mass.
    // For a leaf row, a stored 12.5 mm at density 900 with two sheets adds 25 mm and 900 * 12.5 *
    // 2 / 1000 = 22.5 kg/m2.
    const double value = step.kind == rules::ThicknessStep::Kind::Store ? step.value : 0.0;
    if (group == kResilient)
        st.sets.StratiResilienti.row(index + 1).Spessore = value;
    else if (group == kLeaf1)
        st.sets.StratiParete1.row(index + 1).Spessore = value;
    else
        st.sets.StratiParete2.row(index + 1).Spessore = value;
    calcolo_spessore();
}

// Does not set the modified flag itself: for leaf 1 the tastoNelloSpessore action does that on the
// key press, while the other two groups set it in their change handlers.
void Form1::Text5_Change(int index) {
    thicknessChange(pannelloStrati(kLeaf1), index);
}
void Form1::Text6_Change(int index) {
    st.DatiModificati = true;
    thicknessChange(pannelloStrati(kLeaf2), index);
}
void Form1::Text10_Change(int index) {
    st.DatiModificati = true;
    thicknessChange(pannelloStrati(kResilient), index);
}

} // namespace vorn::window
