#pragma once
// The common wall: its drawing scale and the openings stored on it.

#include "dimensioni/core/geometria.h"
#include "dimensioni/core/messaggi.h"
#include "dimensioni/core/stato.h"

#include <expected>
#include <optional>
#include <string>

namespace dimensioni {

// Room kept free around the wall drawing, in its user units.
inline constexpr double kMargineParete = 600;

// Fixed marks of the wall drawing, in its user units.
inline constexpr Punto kFineAsseX{5800, 0};
inline constexpr Punto kFineAsseY{0, 3800};
inline constexpr Punto kAngoloFrecciaY{-78, 3800};
inline constexpr Punto kAngoloFrecciaX{5630, 400};
inline constexpr Punto kOrigine{12, 16};

// Drawing units per metre so that the wall fills the width or the height of
// a picture of the given user size, whichever it reaches first (width on a tie).
[[nodiscard]] double wallScale(double larghezzaDivisorio, double altezzaDivisorio, const ScalaVista& vista);

[[nodiscard]] Rettangolo wallRectangle(double scala, double larghezzaDivisorio, double altezzaDivisorio);
[[nodiscard]] Rettangolo openingRectangle(const StatoProgramma& stato, int slot);

// Texts of the four boxes of the opening dialog (its controls Text1 .. Text4, in this order).
struct TestiApertura {
    std::string larghezza = "0.5";
    std::string altezza = "1";
    std::string x = "0"; // of the lower-left corner
    std::string y = "0";
};

enum class CasellaApertura { Larghezza, Altezza, X, Y };

struct ErroreApertura {
    Messaggio messaggio;
    std::optional<CasellaApertura> casella; // box to correct; none when the list is full
};

// Checks one opening against the wall and, when it passes, appends it in
// the next slot. A full list is refused before anything is stored.
// Returns the slot written.
[[nodiscard]] std::expected<int, ErroreApertura> addOpening(StatoProgramma& stato,
                                                            const TestiApertura& testi);

// Empties the list.
void removeOpenings(StatoProgramma& stato);

} // namespace dimensioni
