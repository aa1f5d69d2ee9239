#pragma once
// The calculation menu in one table: every item of "Tipo di calcolo" with its
// place in the menu, its caption (built-in text and message rows), the number of
// its empirical relation, the three keys it sets, its two theory-applied labels
// and the structure-kind button it presses. The window builds, captions and
// dispatches the menu from this table; the keys' stored text is in element_kinds.

#include "vorn/rules/element_kinds.h"
#include "vorn/rules/message_table.h"

#include <QString>

#include <span>
#include <vector>

namespace vorn::rules::catalogo {

// The menu controls whose click sets an element type: a control array (the
// handler takes the item's index) or a single item (no argument).
enum class MenuControl {
    TIPO_PARETE_SINGOLA,
    TIPO_PARETE_DOPPIA,
    TIPO_PARETE_DOPPIA2,
    TIPO_PARETE_SEA,
    TIPO_PARETE_DOPPIA_CARTONGESSO,
    TIPO_DOPPIO_CARTONGESSO_SPERIM,
    TIPO_PARETE_DOPPIA_LEGGERA_LLPI,
    TIPO_SOLAIO_DOPPIO,
    mnuCalcoloControplaccaggiScelta,
    mnuCalcoloControsoffittiScelta,
    VETRATURE,
    cal_facciata,
    cal_solaio,
    cal_solaio_new,
};

// The control's name, as Form1::menu and the project reader know it.
[[nodiscard]] const char* controlName(MenuControl c);

// Message row of "relazione sperimentale", in captions and theory labels.

// How a caption is made (message n is row n of the message table).
enum class CaptionForm {
    Design,        // keeps its built-in text
    Plain,         // message `row`
    Relation,      // message `row`, " [", message 142, a blank, the relation number, "]"
    RelationTight, // the same with "[" and no blank before it
    Joined,        // message `row`, a blank, message `second`
    Bracketed,     // message `row`, " [", message `second`, "]"
};

struct MenuCaption {
    const char* design; // shown until the message table is read, and without it
    CaptionForm form;
    int row;
    int second;
};

// A submenu of "Tipo di calcolo" (that one included), captioned as plain message `row`.
struct Submenu {
    const char* name;      // control name
    const Submenu* parent; // nullptr: stands in the menu "Calcolo"
    const char* design;
    int row;
    bool separatorBefore;
};

// Text of a label: message row `messaggio` followed by `suffisso`, or the
// literal `letterale` when `messaggio` is 0; or, for `relazione`, message 142
// and the row's relation number in brackets.
struct TestoEtichetta {
    int messaggio = 0;
    const char* suffisso = "";
    const char* letterale = "";
    bool relazione = false;
    [[nodiscard]] QString testo(const MessageTable& m, int numeroRelazione = 0) const;
};

// Flags of a row: a separator stands before its item; the item is hidden at
// design and no code shows it (reached only by opening a project); its
// structure-kind button chooses it when the current row is of another kind.
inline constexpr unsigned kSeparatorBefore = 1U;
inline constexpr unsigned kHidden = 2U;
inline constexpr unsigned kButtonDefault = 4U;

struct RigaCatalogo {
    MenuControl control;
    int indice; // index in the control array; -1 for a single item
    const Submenu* submenu;
    unsigned flags;
    MenuCaption caption;
    int relation; // "relazione sperimentale" number of caption and theory label; 0 when none
                  // (the floors' numbers are in their message texts)
    kinds::TipoCalcolo TipoCalcoloElemento;
    kinds::Sottotipo SottotipoCalcolo;
    kinds::Struttura TipoStruttura;
    TestoEtichetta teoria; // LabelTeoriaApplicata(1)
    TestoEtichetta tipo;   // LabelTeoriaApplicata(0)
    int bottone;           // structure-kind button of Toolbar1, 17..22

    [[nodiscard]] const char* menu() const { return controlName(control); }
    [[nodiscard]] bool separatorBefore() const { return (flags & kSeparatorBefore) != 0; }
    [[nodiscard]] bool hidden() const { return (flags & kHidden) != 0; }
    [[nodiscard]] bool buttonDefault() const { return (flags & kButtonDefault) != 0; }
    // The caption the start-up gives the item from the message table.
    [[nodiscard]] QString captionText(const MessageTable& m) const;
    [[nodiscard]] QString etichettaTeoria(const MessageTable& m) const { return teoria.testo(m, relation); }
    [[nodiscard]] QString etichettaTipo(const MessageTable& m) const { return tipo.testo(m, relation); }
};

// The 47 rows in menu order.
[[nodiscard]] std::span<const RigaCatalogo> righe();
// The submenus the rows stand in, each once, a parent before its children, in menu order.
[[nodiscard]] const std::vector<const Submenu*>& submenus();

// The row of a menu item (name and index), or nullptr.
[[nodiscard]] const RigaCatalogo* rigaDelMenu(const QString& menu, int indice);
[[nodiscard]] const RigaCatalogo* rigaDelMenu(MenuControl control, int indice);
// The row whose SottotipoCalcolo equals `sottotipo` exactly, or nullptr.
[[nodiscard]] const RigaCatalogo* rigaDelSottotipo(const QString& sottotipo);
// The row a structure-kind button (17..22) chooses, or nullptr.
[[nodiscard]] const RigaCatalogo* rigaDelPulsante(int bottone);

// Name of the menu item in Form1::menu: "NAME" or "NAME(i)".
[[nodiscard]] QString nomeMenu(const char* menu, int indice);
[[nodiscard]] QString nomeMenu(const RigaCatalogo& r);

// Entries of ComboTipoIntercSEA: seven for the SEA double walls, two for linings and ceilings.
[[nodiscard]] QStringList tipiIntercapedineSEA(const MessageTable& m);
[[nodiscard]] QStringList tipiIntercapedineRivestimento(const MessageTable& m);

} // namespace vorn::rules::catalogo
