#pragma once
// The element type catalogue: every row of the calculation menu with the three
// keys it sets, its two theory-applied labels and the structure-kind button it
// presses. The keys are typed; their stored text is in element_kinds.

#include "vorn/rules/element_kinds.h"
#include "vorn/rules/message_table.h"

#include <QString>

#include <span>

namespace vorn::window::catalogo {

// Text of a label: message row `messaggio` followed by `suffisso`, or the
// literal `letterale` when `messaggio` is 0.
struct TestoEtichetta {
    int messaggio = 0;
    const char* suffisso = "";
    const char* letterale = "";
    [[nodiscard]] QString testo(const MessageTable& m) const;
};

struct RigaCatalogo {
    const char* menu; // menu item, or control array name
    int indice;       // index in the control array; -1 for a single item
    kinds::TipoCalcolo TipoCalcoloElemento;
    kinds::Sottotipo SottotipoCalcolo;
    kinds::Struttura TipoStruttura;
    TestoEtichetta teoria; // LabelTeoriaApplicata(1)
    TestoEtichetta tipo;   // LabelTeoriaApplicata(0)
    int bottone;           // structure-kind button of Toolbar1, 17..22
};

// The 47 rows in menu order.
[[nodiscard]] std::span<const RigaCatalogo> righe();

// The row of a menu item (name and index), or nullptr.
[[nodiscard]] const RigaCatalogo* rigaDelMenu(const QString& menu, int indice);
// The row whose SottotipoCalcolo equals `sottotipo` exactly, or nullptr.
[[nodiscard]] const RigaCatalogo* rigaDelSottotipo(const QString& sottotipo);

// Name of the menu item in Form1::menu: "NAME" or "NAME(i)".
[[nodiscard]] QString nomeMenu(const RigaCatalogo& r);

// Entries of ComboTipoIntercSEA: seven for the SEA double walls, two for linings and ceilings.
[[nodiscard]] QStringList tipiIntercapedineSEA(const MessageTable& m);
[[nodiscard]] QStringList tipiIntercapedineRivestimento(const MessageTable& m);

} // namespace vorn::window::catalogo
