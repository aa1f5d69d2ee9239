#pragma once
// Helpers shared by the SEA models' sources; not part of the models' interface.

#include "vorn/models/sea_common.h"

#include <cmath>
#include <string>
#include <string_view>

namespace vorn::models::sea_detail {

inline constexpr double kLn10Su10 = 0.23025850929940456840; // ln 10 / 10

// 10^(L/10) of a level L in dB, and back.
inline double toEnergy(double L) {
    return std::exp(L * kLn10Su10);
}
inline constexpr double kLivelloDaEnergia = 4.3429448190325182765; // 10 / ln 10
inline double toLevel(double e) {
    return kLivelloDaEnergia * std::log(e);
}

// A per-hertz spectrum of zeros: the term of a part the element does not have.
inline constexpr ModuleSEA::SpettroHertz kSpettroNullo{};

[[nodiscard]] ErroreSEA invalidInput(std::string dettaglio);
[[nodiscard]] ErroreSEA numericError(std::string dettaglio);
[[nodiscard]] ErroreSEA messageError(std::vector<ParteTesto> testo);

// A material row of a leaf or of the cavity: thickness, density, modulus and
// loss factor must be positive numbers, the Poisson ratio within (-1, 1).
[[nodiscard]] std::optional<ErroreSEA> checkCore(const StratoSEA& s, std::string_view dove);
// A damping layer: thickness, density and modulus must be positive numbers.
[[nodiscard]] std::optional<ErroreSEA> checkDamping(const StratoSEA& s, std::string_view dove);
// A length in m that must be a positive number.
[[nodiscard]] std::optional<ErroreSEA> checkPositive(double valore, std::string_view dove);
// Width and height of the element, m (signs dropped as the boxes are read).
[[nodiscard]] std::optional<ErroreSEA> checkDimensions(double Lx, double Ly);

// Leaf rows and cavity rows.
[[nodiscard]] bool isDampedRow(const FogliaSEA& foglia, int riga);
// The row as core layer, its damping layers (when ticked) as layers 2 and 3.
[[nodiscard]] ModuleSEA::LastraStratificata plateOfRow(const FogliaSEA& foglia, int riga, double Ecore);
// Masonry moduli of 4 GPa or more are lowered by 2 GPa; result in Pa.
[[nodiscard]] double brickModulus(double ModuloYoung);
// Row count and every row and ticked damping layer in use.
[[nodiscard]] std::optional<ErroreSEA> checkLeaf(const FogliaSEA& foglia, std::string_view nome);
// Every shown cavity row: thickness given and positive, materials valid.
[[nodiscard]] std::optional<ErroreSEA> checkCavity(const IntercapedineSEA& cav);
// Cavity rows as the solver takes them, with the absorption of each fibrous row.
void cavityContent(const IntercapedineSEA& cav, ModuleSEA::ContenutoIntercapedine& out,
                   std::array<ModuleSEA::SpettroHertz, 3>& alfa);
// Thickness of the leaf rows in use and their ticked damping layers, mm, and
// the sum of loss factor times thickness over them, mm.
struct LeafThicknesses {
    double spessore = 0;
    double perditaPerSpessore = 0;
};
[[nodiscard]] LeafThicknesses leafThicknesses(const FogliaSEA& foglia);

// Every band a finite number: otherwise the library met a division by zero.
[[nodiscard]] bool allBandsFinite(const Spectrum21& s);

// Rates the bands of `out` (Rw, C, Ctr); an error when a band is not finite.
[[nodiscard]] std::optional<ErroreSEA> rateBands(RisultatoPareteSEA& out);

} // namespace vorn::models::sea_detail
