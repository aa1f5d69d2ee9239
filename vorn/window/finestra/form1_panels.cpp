// Form1: initial values and handler connections of the keyword filters, drops,
// choosers, connection frame and SEA panels; the composite wall's with its panel.

#include "vorn/rules/panel_rules.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"

#include "common/module4.h"
#include "platform/ui/events.h"

#include <QFrame>

namespace vorn::window {

// Sets the starting values of the component and SEA panels and joins panel events to the form's
// own handlers. connectPanelHandlers runs first the defaults, then the connections;
// collegaComponenti and collegaGeometria each fill a Gestori struct with callbacks and hand it to
// their panel. Material rows are reached through quandoCostruito, so each row gets its events once
// its page has controls. The small query methods just ask the component panel, which holds the
// answer.
void installMaterialRowEvents(Form1* form, Form1::DropTarget target, int index, ui::LegacyCombo* row);

void Form1::connectPanelHandlers() {
    // The initial values go in before the handlers are connected.
    pannelloComponenti_->impostaPredefiniti();
    for (PannelloSEA* p : sea_)
        p->impostaPredefiniti();
    intercapedineSEA_->impostaPredefiniti();
    connectKeywordFilters();
    connectMaterialRows();
    collegaSEA();
}

void Form1::costruisciSchedeComponenti() {
    pannelloComponenti_->costruisciSchede();
}

bool Form1::componentiCostruiti() const {
    return pannelloComponenti_->schedeCostruite();
}

int Form1::classeTenutaAria(int k) const {
    return pannelloComponenti_->classeTenutaAria(k);
}

int Form1::elementiMemorizzatiInElenco() const {
    return pannelloComponenti_->elementiInElenco();
}

// Each callback captures the form by pointer, so the form must outlive the panel's use of them.
// Those taking an int pass on the index the panel gives, unchanged, which lets one handler serve a
// whole row of controls.
void Form1::collegaComponenti() {
    PannelloComponenti::Gestori g;
    g.Combo15_Change = [this] { Combo15_Change(); };
    g.Combo15_Click = [this] { Combo15_Click(); };
    g.Text7_Change = [this] { Text7_Change(); };
    g.Check1_Click = [this] { Check1_Click(); };
    g.Check2_Click = [this] { Check2_Click(); };
    g.Combo14_Click = [this] { Combo14_Click(); };
    g.Command3_Click = [this] { Command3_Click(); };
    g.Text23_Change = [this](int i) { Text23_Change(i); };
    g.Command12_Click = [this](int i) { Command12_Click(i); };
    g.Combo16_Click = [this](int i) { Combo16_Click(i); };
    g.Command10_Click = [this](int i) { Command10_Click(i); };
    g.ComboTenutaAria_Click = [this](int i) { ComboTenutaAria_Click(i); };
    pannelloComponenti_->collega(std::move(g));
}

void Form1::collegaGeometria() {
    PannelloGeometria::Gestori g;
    // The flag goes up before the call, so Nuovo_modifica(1) already runs with DatiModificati
    // true; the hanger choice below follows the same order.
    g.Text8_Change = [this] {
        st.DatiModificati = true;
        Nuovo_modifica(1);
    };
    g.ComboTipoAppendino_Click = [this] {
        st.DatiModificati = true;
        Nuovo_modifica(1);
    };
    pannelloGeometria_->collega(std::move(g), this);
}

void Form1::connectKeywordFilters() {
    // Those of the layer and cavity pages come with their panels.
}

// Drops and the V key on every material row.
void Form1::connectMaterialRows() {
    using T = DropTarget;
    // Pairs each drop target with the document group whose page holds its rows: a drop on Combo4,
    // for instance, belongs to kParete2.
    const std::array<std::pair<T, int>, 3> strati{{{T::Combo3, documento::kParete1},
                                                   {T::Combo4, documento::kParete2},
                                                   {T::Combo11, documento::kResilienti}}};
    // The init-capture t = t copies the target out of the structured binding, so the callback does
    // not depend on this loop or on the local array.
    for (const auto& [t, g] : strati)
        pannelloStrati(g).quandoCostruito([this, t = t](PannelloStrati& p) {
            for (int i = 0; i < PannelloStrati::kRighe; ++i)
                installMaterialRowEvents(this, t, i, p.listaMateriali(i));
        });
    intercapedine_->quandoCostruito([this](PannelloIntercapedine& p) {
        for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
            installMaterialRowEvents(this, T::Combo9, i, p.listaMateriali(i));
    });
    // Captured by value in the callbacks below, since they may run after this function has
    // returned; riga is only called during the loop, so it may refer to the panel by reference.
    auto righe = [this](T t, int n, const std::function<ui::LegacyCombo*(int)>& riga) {
        for (int i = 0; i < n; ++i)
            installMaterialRowEvents(this, t, i, riga(i));
    };
    using FilaSEA = PannelloSEA::Fila;
    using FilaIntercSEA = PannelloIntercapedineSEA::Fila;
    // The SEA pages' rows when their controls are made.
    for (int foglia : {1, 2})
        pannelloSEA(foglia).quandoCostruito([righe, foglia](PannelloSEA& p) {
            // The leaf number picks the target: leaf 1 gives ComboMatNormaleSEA1, leaf 2
            // ComboMatNormaleSEA2. Index i restarts at 0 in every list, so only target and index
            // together identify a row.
            righe(foglia == 1 ? T::ComboMatNormaleSEA1 : T::ComboMatNormaleSEA2, PannelloSEA::kStrati,
                  [&p](int i) { return p.listaMateriali(FilaSEA::Strato, i); });
            righe(foglia == 1 ? T::ComboMatSmorzanteSEA1 : T::ComboMatSmorzanteSEA2, PannelloSEA::kSmorzanti,
                  [&p](int i) { return p.listaMateriali(FilaSEA::Smorzante, i); });
        });
    pannelloIntercapedineSEA().quandoCostruito([righe](PannelloIntercapedineSEA& c) {
        righe(T::ComboMatMassaIntercSEA, PannelloIntercapedineSEA::kMasse,
              [&c](int i) { return c.listaMateriali(FilaIntercSEA::Massa, i); });
        // Counted with kMasse as well, because damping layer i belongs to mass i; the fibre rows
        // have a count of their own.
        righe(T::ComboMatSmorzIntercSEA, PannelloIntercapedineSEA::kMasse,
              [&c](int i) { return c.listaMateriali(FilaIntercSEA::Smorzante, i); });
        righe(T::ComboMatFibraIntercSEA, PannelloIntercapedineSEA::kFibre,
              [&c](int i) { return c.listaMateriali(FilaIntercSEA::Fibra, i); });
    });
}

} // namespace vorn::window
