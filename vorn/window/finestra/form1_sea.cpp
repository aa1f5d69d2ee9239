// Form1: what the SEA pages hand over to the window: the records of the layers
// picked or shown, their thicknesses, the totals and the material window.

#include "vorn/rules/layer_rules.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"

#include <stdexcept>

namespace vorn::window {

using namespace services;
using FilaSEA = PannelloSEA::Fila;
using FilaIntercSEA = PannelloIntercapedineSEA::Fila;

namespace {

// The window's language, in which a box shows a number written into it.
runtime::NumberLanguage lingua(const Form1& f) {
    return runtime::numberLanguageOf(f.st.Messaggi.language().toStdString());
}

// A material picked in a structural SEA row: the record into the row, its thickness into the box.
void pickSeaMaterial(Form1& f, ui::LegacyCombo* combo, QLineEdit* box, StratoSEA& row) {
    // The record is sought by the text the list shows. Without a catalogue table or a matching
    // record, the row, the box and the totals stay as they were.
    const DbTable* t = materiali::tabellaCatalogo(f, materiali::Famiglia::Strutturale);
    const DbRecord* rec = t ? t->seek(col::Materiale, combo->text()) : nullptr;
    if (!rec)
        return;
    // The pick keeps the row's surface mass; the reload of the rows sets it.
    const double massa = row.MassaSuperficiale;
    row = toStratoSEA(*rec);
    row.MassaSuperficiale = massa;
    // A record without a thickness leaves the box as it was. The row has already been replaced, so
    // the total below is renewed with both row and box in place.
    if (const auto v = numberField(*rec, col::Spessore))
        box->setText(documento::testoDelNumero(v, lingua(f)));
    combo->setToolTip(combo->text());
    f.calcolo_spessore();
}

// Leaf 1 selects the first set and any other number the second: checking the range is left to
// pannelloSEA. The reference points into the given LayerSets, so writing through it changes the
// window's own rows.
auto& stratiSEA(LayerSets& s, int foglia) {
    return foglia == 1 ? s.StratiSEA1 : s.StratiSEA2;
}
auto& smorzantiSEA(LayerSets& s, int foglia) {
    return foglia == 1 ? s.StratiSmorzantiSEA1 : s.StratiSmorzantiSEA2;
}

// A thickness as the records keep it: what the box holds, 0 when it holds no thickness.
double spessoreDelNumero(const documento::Numero& n) {
    // Any step other than Store counts as 0, so a row does not keep an earlier thickness once the
    // box no longer holds one.
    const auto step = rules::thicknessChange(n);
    return step.kind == rules::ThicknessStep::Kind::Store ? step.value : 0.0;
}

} // namespace

// Leaves are numbered from 1, the array from 0: leaf 2 is sea_[1]. Other numbers throw, since leaf
// 0 would become a huge index after the cast.
PannelloSEA& Form1::pannelloSEA(int foglia) const {
    if (foglia != 1 && foglia != 2)
        throw std::out_of_range("SEA leaf out of range");
    return *sea_[static_cast<std::size_t>(foglia - 1)];
}

// Binds the two leaf panels and the cavity panel to this window's handlers. The panels keep the
// actions and call them later, so the leaf number is captured by value: a reference to the loop
// variable would be dead by then.
void Form1::collegaSEA() {
    for (int foglia : {1, 2}) {
        PannelloSEA::Azioni a;
        a.modificato = [this] { st.DatiModificati = true; };
        a.stratiMostrati = [this, foglia](int n) { stratiSEAMostrati(foglia, n); };
        a.materialeScelto = [this, foglia](FilaSEA fila, int i) {
            if (fila == FilaSEA::Strato)
                ComboMatNormaleSEA_Click(foglia, i);
            else
                ComboMatSmorzanteSEA_Click(foglia, i);
        };
        a.spessoreCambiato = [this, foglia](FilaSEA fila, int i) { spessoreSEACambiato(foglia, fila, i); };
        // Ticking a damping layer stores nothing in the rows here, it only renews the total.
        a.smorzanteSpuntato = [this] { calcolo_spessore(); };
        a.sceltaMateriale = [this, foglia](FilaSEA fila, int i) {
            if (fila == FilaSEA::Strato)
                CommandMatSEA_Click(foglia, i);
            else
                CommandMatSmorzanteSEA_Click(foglia, i);
        };
        pannelloSEA(foglia).collega(std::move(a));
    }

    PannelloIntercapedineSEA::Azioni c;
    c.modificato = [this] { st.DatiModificati = true; };
    c.datiModificati = [this] { return st.DatiModificati; };
    c.materialeScelto = [this](FilaIntercSEA fila, int i) {
        switch (fila) {
        case FilaIntercSEA::Massa:
            ComboMatMassaIntercSEA_Click(i);
            break;
        case FilaIntercSEA::Smorzante:
            ComboMatSmorzIntercSEA_Click(i);
            break;
        case FilaIntercSEA::Fibra:
            ComboMatFibraIntercSEA_Click(i);
            break;
        }
    };
    c.spessoreCambiato = [this](FilaIntercSEA fila, int i) { spessoreIntercSEACambiato(fila, i); };
    c.sceltaMateriale = [this](FilaIntercSEA fila, int i) {
        switch (fila) {
        case FilaIntercSEA::Massa:
            CommandMatMassaIntercSEA_Click(i);
            break;
        case FilaIntercSEA::Smorzante:
            CommandMatSmorzIntercSEA_Click(i);
            break;
        case FilaIntercSEA::Fibra:
            CommandMatFibraIntercSEA_Click(i);
            break;
        }
    };
    c.ricalcola = [this] { calcolo_spessore(); };
    c.profonditaCambiata = [this] {
        st.ProgettoSalvato = false;
        calcolo_spessore();
    };
    pannelloIntercapedineSEA().collega(std::move(c));
}

// ---- SEA leaves ----

// The layers shown take their records again from the material and thickness they show.
void Form1::stratiSEAMostrati(int foglia, int n) {
    auto& layers = stratiSEA(st.sets, foglia);
    auto& damping = smorzantiSEA(st.sets, foglia);
    const documento::PareteSEA& parete = intercapedini().pareteSEA(foglia);
    const DbTable* t = materiali::tabellaCatalogo(*this, materiali::Famiglia::Strutturale);
    // Record first, thickness second: toStratoSEA replaces the whole row, so the shown thickness
    // has to be written over it afterwards. If the page shows none, the record's stays; if the
    // material is not found, the rest of the row stays. Unlike pickSeaMaterial, this does not
    // carry the old surface mass over.
    auto reread = [t](StratoSEA& row, const auto& riga) {
        if (const DbRecord* rec = t ? t->seek(col::Materiale, riga.materiale) : nullptr)
            row = toStratoSEA(*rec);
        if (riga.spessore)
            row.Spessore = *riga.spessore;
    };
    // Each layer has two damping rows: for k = 2 the layer is row 3, from strati[2], and its
    // damping rows are 5 and 6, from smorzanti[4] and smorzanti[5]. n must not exceed the layers
    // the page's document holds.
    for (int k = 0; k < n; ++k) {
        const auto u = static_cast<std::size_t>(k);
        reread(layers.row(k + 1), parete.strati[u]);
        reread(damping.row(2 * k + 1), parete.smorzanti[2 * u]);
        reread(damping.row(2 * k + 2), parete.smorzanti[2 * u + 1]);
    }
    calcolo_spessore();
}

void Form1::ComboMatNormaleSEA_Click(int foglia, int i) {
    // Set before the search, so a pick whose material is not found still counts as a change. The
    // list index i counts from 0, the rows from 1.
    st.DatiModificati = true;
    const PannelloSEA& p = pannelloSEA(foglia);
    pickSeaMaterial(*this, p.listaMateriali(FilaSEA::Strato, i), p.casellaSpessore(FilaSEA::Strato, i),
                    stratiSEA(st.sets, foglia).row(i + 1));
}

void Form1::ComboMatSmorzanteSEA_Click(int foglia, int i) {
    st.DatiModificati = true;
    const PannelloSEA& p = pannelloSEA(foglia);
    // Here i runs through the damping rows of the whole leaf: i = 3 is row 4, the second damping
    // row of layer 2.
    pickSeaMaterial(*this, p.listaMateriali(FilaSEA::Smorzante, i), p.casellaSpessore(FilaSEA::Smorzante, i),
                    smorzantiSEA(st.sets, foglia).row(i + 1));
}

void Form1::spessoreSEACambiato(int foglia, FilaSEA fila, int i) {
    st.DatiModificati = true;
    const documento::PareteSEA& parete = intercapedini().pareteSEA(foglia);
    const auto u = static_cast<std::size_t>(i);
    // The value comes from the page's document, not from the text box, so that document must
    // already hold the new number when this runs. Only Spessore is written; the rest of the
    // material's row stays.
    if (fila == FilaSEA::Strato)
        stratiSEA(st.sets, foglia).row(i + 1).Spessore = spessoreDelNumero(parete.strati.at(u).spessore);
    else
        smorzantiSEA(st.sets, foglia).row(i + 1).Spessore =
            spessoreDelNumero(parete.smorzanti.at(u).spessore);
    calcolo_spessore();
}

// ---- SEA cavity ----

void Form1::ComboMatMassaIntercSEA_Click(int i) {
    st.DatiModificati = true;
    const PannelloIntercapedineSEA& p = pannelloIntercapedineSEA();
    // Masses are structural materials too, so they take the same path as the leaves, with the
    // surface mass kept.
    pickSeaMaterial(*this, p.listaMateriali(FilaIntercSEA::Massa, i),
                    p.casellaSpessore(FilaIntercSEA::Massa, i), st.sets.StratiMassaIntercSEA.row(i + 1));
}

void Form1::ComboMatSmorzIntercSEA_Click(int i) {
    st.DatiModificati = true;
    const PannelloIntercapedineSEA& p = pannelloIntercapedineSEA();
    pickSeaMaterial(*this, p.listaMateriali(FilaIntercSEA::Smorzante, i),
                    p.casellaSpessore(FilaIntercSEA::Smorzante, i),
                    st.sets.StratiSmorzantiIntercSEA.row(i + 1));
}

void Form1::ComboMatFibraIntercSEA_Click(int i) {
    st.DatiModificati = true;
    const PannelloIntercapedineSEA& p = pannelloIntercapedineSEA();
    ui::LegacyCombo* combo = p.listaMateriali(FilaIntercSEA::Fibra, i);
    // Fibres come from another table and have their own row type, so the steps of pickSeaMaterial
    // are repeated here, without its saving of the surface mass.
    const DbTable* t = materiali::tabellaCatalogo(*this, materiali::Famiglia::Fibrosa);
    const DbRecord* rec = t ? t->seek(col::Materiale, combo->text()) : nullptr;
    if (!rec)
        return;
    st.sets.StratiFibraIntercSEA.row(i + 1) = toStratoFibrosoSEA(*rec);
    if (const auto v = numberField(*rec, col::Spessore))
        p.casellaSpessore(FilaIntercSEA::Fibra, i)->setText(documento::testoDelNumero(v, lingua(*this)));
    combo->setToolTip(combo->text());
    calcolo_spessore();
}

// A cavity thickness stored into its row; the panel then lets the depth follow the layers.
void Form1::spessoreIntercSEACambiato(FilaIntercSEA fila, int i) {
    st.DatiModificati = true;
    // The box keeps what was typed; a text that is no thickness is refused by the calculation.
    const documento::IntercapedineSEA& c = intercapedini().intercapedineSEA();
    const auto u = static_cast<std::size_t>(i);
    // The total is not renewed here, unlike in spessoreSEACambiato: the panel has its own action
    // for that, ricalcola, bound in collegaSEA.
    switch (fila) {
    case FilaIntercSEA::Massa:
        st.sets.StratiMassaIntercSEA.row(i + 1).Spessore = spessoreDelNumero(c.masse.at(u).spessore);
        break;
    case FilaIntercSEA::Smorzante:
        st.sets.StratiSmorzantiIntercSEA.row(i + 1).Spessore = spessoreDelNumero(c.smorzanti.at(u).spessore);
        break;
    case FilaIntercSEA::Fibra:
        st.sets.StratiFibraIntercSEA.row(i + 1).Spessore = spessoreDelNumero(c.fibre.at(u).spessore);
        break;
    }
}

} // namespace vorn::window
