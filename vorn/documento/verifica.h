#pragma once
// What a run of the element checks before it computes: from the element's kind
// and the document alone, the numeric fields the run reads, each with the values
// it takes, and the first field that holds none of them. No widget is asked: a
// page the user never opened is checked by the values the document holds.

#include "vorn/documento/documento.h"
#include "vorn/documento/numero.h"
#include "vorn/rules/element_kinds.h"

#include <QString>

#include <optional>
#include <vector>

namespace vorn::documento {

// The pages of the element's tab control, by their index on it.
enum class Pagina {
    Nessuna = -1, // outside the tab control: the connection frame, the sides
    Parete1 = 0,
    Parete2 = 1,
    Intercapedine = 2,
    Resilienti = 3,
    Base = 4,
    Componenti = 5,
    PareteSEA1 = 6,
    PareteSEA2 = 7,
    IntercapedineSEA = 8,
};
inline constexpr int kPagine = 9;

// The pages a structure-kind button (17..22) lays out for the model `s`, in tab order.
[[nodiscard]] std::vector<Pagina> pagineDelPulsante(int bottone, kinds::Sottotipo s);
// The pages the element's kind lays out (its catalogue row's button); none for an unknown kind.
[[nodiscard]] std::vector<Pagina> pagineInUso(const TipoElemento& t);

// What a numeric field takes.
struct Intervallo {
    double minimo = 0;
    double massimo = 0;
    bool minimoCompreso = true;      // false: values must be greater than `minimo`
    bool intero = false;             // whole numbers only
    bool obbligatorio = true;        // false: nothing given means the model's default
    bool trattinoPerNessuno = false; // "-" means "no value" (a small element has no area)
    friend bool operator==(const Intervallo&, const Intervallo&) = default;
};

// Millimetres of a layer, metres of an element side, square metres of an area.
inline constexpr Intervallo kSpessore{0, 1000, false};
inline constexpr Intervallo kSpessoreFacoltativo{0, 1000, false, false, false};
inline constexpr Intervallo kRiempimento{0, 1000, true, false, false};
inline constexpr Intervallo kRigheRiempimento{1, 7, true, true};
inline constexpr Intervallo kLastre{1, 10, true, true};
inline constexpr Intervallo kNumeroComponenti{0, 9, true, true};
inline constexpr Intervallo kArea{0, 10000, false};
// A component's area: "-" marks a small element, rated by its Dn,e,w without an area.
inline constexpr Intervallo kAreaComponente{0, 10000, false, false, true, true};
inline constexpr Intervallo kLato{0, 100, false};

// Which value of the document a field is.
enum class Cosa {
    SpessoreStrato,      // a layer row of `gruppo` (kParete1, kParete2, kResilienti), row `riga`
    Distanza,            // the connection's spacing, or studs per metre
    Profondita,          // the cavity's depth
    SpessoreRiempimento, // its fibrous fill
    RigheRiempimento,    // rows of its generic fill
    SpessoreRiga,        // row `riga` of the generic fill
    LastreRiga,          // and its sheets
    AreaBase,            // the composite wall's base element
    NumeroComponenti,    // and its count of components
    AreaComponente,      // component `riga` (1..9)
    SpessoreSEA,         // layer `riga` of SEA leaf `gruppo` (1, 2)
    SmorzanteSEA,        // damping layer `riga` (0..5) of SEA leaf `gruppo`
    ProfonditaSEA,       // the SEA cavity's depth
    MassaSEA,            // its mass layer `riga` (0, 1)
    SmorzanteMassaSEA,   // the damping layer under mass layer `riga`
    FibraSEA,            // its fibrous layer `riga` (0..2)
    Larghezza,           // the element's sides
    Altezza,
};

struct Campo {
    Cosa cosa{};
    int gruppo = 0;
    int riga = 0;
    Intervallo intervallo;
    friend bool operator==(const Campo&, const Campo&) = default;
};

// The page a field is typed on.
[[nodiscard]] Pagina paginaDelCampo(const Campo& c);

// The range of the connection box of a kind.
[[nodiscard]] Intervallo intervalloDistanza(kinds::TipoCalcolo t, kinds::Sottotipo s);
// Whether a kind reads the connection box, and its sides.
[[nodiscard]] bool usaDistanza(kinds::TipoCalcolo t, kinds::Sottotipo s);
[[nodiscard]] bool usaLati(kinds::TipoCalcolo t);

// A field's value in the document: its number, or what stands in for none.
struct Valore {
    Numero numero;
    bool vuoto = true;     // nothing given
    bool trattino = false; // "-" given
};
// The value of a field the document keeps as typed, or as a number.
[[nodiscard]] Valore valoreDi(const QString& testo);
[[nodiscard]] Valore valoreDi(const Numero& n);
[[nodiscard]] Valore valoreDi(const std::optional<int>& n);
[[nodiscard]] Valore valoreDi(int n);

// The numeric fields the run of the element reads, in the order a user meets them:
// the connection frame, the pages in tab order (each from top to bottom), the sides.
[[nodiscard]] std::vector<Campo> campiDelCalcolo(const DocumentoElemento& d);
// A field's value as the document holds it.
[[nodiscard]] Valore valore(const DocumentoElemento& d, const Campo& c);

enum class Motivo {
    Vuoto,           // nothing given where a value is needed
    NessunNumero,    // something given that is no number
    NonIntero,       // a whole number is needed
    FuoriIntervallo, // outside the values the field takes
};
// Why `v` is refused by `r`, or nothing when taken.
[[nodiscard]] std::optional<Motivo> motivo(const Valore& v, const Intervallo& r);

struct Rifiuto {
    Campo campo;
    Motivo motivo{};
};
// The first field of `campiDelCalcolo` the document's value of which is refused.
[[nodiscard]] std::optional<Rifiuto> primoRifiuto(const DocumentoElemento& d);

} // namespace vorn::documento
