#pragma once
// The facade wall and its openings: the drawing scale and extents of the
// facade dialog's picture, the facade of the main window fitted to its own
// picture, the checks of the facade sizes and of one opening.

#include "pirn/geometria/ambienti.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pirn::geometria {

// Room kept free around the facade in the dialog's picture, in user units.
inline constexpr double kMargineFacciata = 600;

// Colours as 0xBBGGRR values.
inline constexpr std::uint32_t kGrigio = 0xC0C0C0;
inline constexpr std::uint32_t kRosso = 0x0000FF;
inline constexpr std::uint32_t kRosa = 0xFFC0FF;
inline constexpr std::uint32_t kVerdeChiaro = 0xC0FFC0;
inline constexpr std::uint32_t kGialloChiaro = 0xC0FFFF;
inline constexpr std::uint32_t kBianco = 0xFFFFFF;
inline constexpr std::uint32_t kGriglia = 0xE0E0E0;

// Drawing units per metre so that the facade takes the largest size that
// fits in `W` x `H`; the width decides on a tie. 0 when neither size is
// positive (no scale exists).
[[nodiscard]] double ScalaFacciataPer(double larghezza, double altezza, double W, double H);

struct RettangoloColorato {
    Rettangolo r;
    std::uint32_t colore = kGrigio;
};

// The dialog's facade drawing: the wall, the openings in number order (the
// current one light green), and the largest edges of the openings.
struct DisegnoFacciata {
    double scala = 0;
    RettangoloColorato parete;
    std::vector<RettangoloColorato> aperture;
    double MassimoXAperture = 0;
    double MassimoYAperture = 0;
};

// Works out the drawing for `corrente` (0: none) in a picture of extent `v`
// and stores what the drawing stores: ScalaFacciata, the openings' extents,
// the facade area and the junction lengths.
DisegnoFacciata AggiornaFacciata(engine::StatoCalcolo& s, int corrente, const ScalaVista& v);

// The facade of the main window with the element of grid cell (colonna,
// riga) highlighted, fitted and centred in its own picture of extent `v`.
struct FacciataPrincipale {
    double scala = 0;
    RettangoloColorato parete;
    std::vector<RettangoloColorato> aperture;
    std::array<RettangoloColorato, 4> strisce{}; // rows 2..5: left, right, below, above
};
[[nodiscard]] FacciataPrincipale DisegnaFacciataPrincipale(const engine::StatoCalcolo& s, const ScalaVista& v,
                                                           int colonna, int riga);

// The facade dialog's size boxes. A size must be greater than 0, not below
// the openings' extent (`minimo`) and within a building's range
// (runtime::kBuildingSizeMin..Max: FuoriIntervallo, the box keeps its value);
// a text that is not wholly a number is NonNumero, its value 0.
enum class EsitoMisura { Valida, Innalzata, NonPositiva, FuoriIntervallo, NonNumero };
struct MisuraFacciata {
    double valore = 0;
    EsitoMisura esito = EsitoMisura::Valida;
};
[[nodiscard]] MisuraFacciata LeggiMisuraFacciata(const std::string& testo, double minimo);

// The opening dialog.
struct TestiApertura {
    std::string larghezza = "0,5"; // Text1
    std::string altezza = "1";     // Text2
    std::string x = "0";           // Text3: X of the lower left corner
    std::string y = "0";           // Text4: Y of the lower left corner
};

struct Apertura {
    double larghezza = 0, altezza = 0, x = 0, y = 0;
};
[[nodiscard]] Apertura LeggiApertura(const TestiApertura& t);
[[nodiscard]] Apertura AperturaStato(const engine::StatoCalcolo& s, int k);
void ScriviApertura(engine::StatoCalcolo& s, int k, const Apertura& a);

// Two rectangles overlap when each starts before the other ends, along x and
// along y; openings that only touch along an edge do not.
[[nodiscard]] bool Sovrapposte(const Apertura& a, const Apertura& b);

struct ErroreApertura {
    int messaggio = 0;
    int casella = 0; // 1..4 Text1..Text4; 0 none
};
// The checks of opening `n` with the typed values against the facade and
// every other opening; nothing is stored.
[[nodiscard]] std::optional<ErroreApertura> VerificaApertura(const engine::StatoCalcolo& s, int n,
                                                             const TestiApertura& t);

// A new opening is possible while the tables have a free slot.
[[nodiscard]] bool NuovaAperturaPossibile(const engine::StatoCalcolo& s);
inline constexpr const char* kTestoAperturePiene =
    "Sono già presenti 50 aperture, il numero massimo: non se ne possono aggiungere altre.";

// Deletes every opening: sizes and first flags zeroed, count 0.
void CancellaAperture(engine::StatoCalcolo& s);

} // namespace pirn::geometria
