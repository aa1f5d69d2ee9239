#pragma once
// Helpers shared by the SEA models' sources; not part of the models' interface.

#include "vorn/models/sea_common.h"

#include <cmath>
#include <string>
#include <string_view>

namespace vorn::models::sea_detail {

inline constexpr double kLn10Su10 = 0.23025850929940456840; // ln 10 / 10

// 10^(L/10) of a level L in dB, and back.
inline double energia(double L) {
    return std::exp(L * kLn10Su10);
}
inline constexpr double kLivelloDaEnergia = 4.3429448190325182765; // 10 / ln 10
inline double livello(double e) {
    return kLivelloDaEnergia * std::log(e);
}

// A per-hertz spectrum of zeros: the term of a part the element does not have.
inline constexpr ModuleSEA::SpettroHertz kSpettroNullo{};

[[nodiscard]] ErroreSEA datoNonValido(std::string dettaglio);
[[nodiscard]] ErroreSEA erroreNumerico(std::string dettaglio);
[[nodiscard]] ErroreSEA messaggio(std::vector<ParteTesto> testo);

// A material row of a leaf or of the cavity: thickness, density, modulus and
// loss factor must be positive numbers, the Poisson ratio within (-1, 1).
[[nodiscard]] std::optional<ErroreSEA> controllaNucleo(const StratoSEA& s, std::string_view dove);
// A damping layer: thickness, density and modulus must be positive numbers.
[[nodiscard]] std::optional<ErroreSEA> controllaSmorzante(const StratoSEA& s, std::string_view dove);
// A length in m that must be a positive number.
[[nodiscard]] std::optional<ErroreSEA> controllaPositivo(double valore, std::string_view dove);
// Width and height of the element, m (signs dropped as the boxes are read).
[[nodiscard]] std::optional<ErroreSEA> controllaDimensioni(double Lx, double Ly);

// Leaf rows and cavity rows.
[[nodiscard]] bool rigaSmorzata(const FogliaSEA& foglia, int riga);
// The row as core layer, its damping layers (when ticked) as layers 2 and 3.
[[nodiscard]] ModuleSEA::LastraStratificata lastraDiRiga(const FogliaSEA& foglia, int riga, double Ecore);
// Masonry moduli of 4 GPa or more are lowered by 2 GPa; result in Pa.
[[nodiscard]] double moduloLaterizio(double ModuloYoung);
// Row count and every row and ticked damping layer in use.
[[nodiscard]] std::optional<ErroreSEA> controllaFoglia(const FogliaSEA& foglia, std::string_view nome);
// Every shown cavity row: thickness given and positive, materials valid.
[[nodiscard]] std::optional<ErroreSEA> controllaIntercapedine(const IntercapedineSEA& cav);
// Cavity rows as the solver takes them, with the absorption of each fibrous row.
void contenutoIntercapedine(const IntercapedineSEA& cav, ModuleSEA::ContenutoIntercapedine& out,
                            std::array<ModuleSEA::SpettroHertz, 3>& alfa);
// Thickness of the leaf rows in use and their ticked damping layers, mm, and
// the sum of loss factor times thickness over them, mm.
struct SpessoriFoglia {
    double spessore = 0;
    double perditaPerSpessore = 0;
};
[[nodiscard]] SpessoriFoglia spessoriFoglia(const FogliaSEA& foglia);

// Every band a finite number: otherwise the library met a division by zero.
[[nodiscard]] bool bandeFinite(const Spectrum21& s);

// Rates the bands of `out` (Rw, C, Ctr); an error when a band is not finite.
[[nodiscard]] std::optional<ErroreSEA> valutaBande(RisultatoPareteSEA& out);

} // namespace vorn::models::sea_detail
