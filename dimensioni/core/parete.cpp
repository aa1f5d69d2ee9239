#include "dimensioni/core/parete.h"

#include "platform/runtime/numbers.h"

#include <cmath>

namespace dimensioni {

double wallScale(double larghezzaDivisorio, double altezzaDivisorio, const ScalaVista& vista) {
    const double ww = std::abs(vista.larghezza) - kMargineParete;
    const double hh = std::abs(vista.altezza) - kMargineParete;
    if (altezzaDivisorio / hh > larghezzaDivisorio / ww)
        return hh / altezzaDivisorio;
    return ww / larghezzaDivisorio;
}

Rettangolo wallRectangle(double scala, double larghezzaDivisorio, double altezzaDivisorio) {
    return {{0, 0}, {scala * larghezzaDivisorio, scala * altezzaDivisorio}};
}

Rettangolo openingRectangle(const StatoProgramma& stato, int slot) {
    const double s = stato.ScalaParete;
    const double X = stato.DistanzaXApertura[slot];
    const double Y = stato.DistanzaYApertura[slot];
    return {{s * X, s * Y}, {s * (X + stato.LarghezzaApertura[slot]), s * (Y + stato.AltezzaApertura[slot])}};
}

std::expected<int, ErroreApertura> addOpening(StatoProgramma& stato, const TestiApertura& testi) {
    if (stato.NumeroAperture >= kMaxAperture)
        return std::unexpected(
            ErroreApertura{{riga::kApertureEsaurite, {static_cast<double>(kMaxAperture)}}, std::nullopt});

    // Each box whole, as typed: "1abc" or "0,5,1" is no number (NaN, refused below).
    const auto leggi = [](const std::string& testo) {
        const auto v = runtime::parseNumber(testo);
        return v && std::isfinite(*v) ? *v : std::nan("");
    };
    const double Wa = leggi(testi.larghezza);
    const double Ha = leggi(testi.altezza);
    const double X = leggi(testi.x);
    const double Y = leggi(testi.y);
    const auto errore = [](int numero, CasellaApertura casella) {
        return std::unexpected(ErroreApertura{{numero, {}}, casella});
    };
    if (!(Wa > 0))
        return errore(riga::kLarghezzaNonValida, CasellaApertura::Larghezza);
    if (!(Ha > 0))
        return errore(riga::kAltezzaNonValida, CasellaApertura::Altezza);
    if (!(X >= 0))
        return errore(riga::kXNonValida, CasellaApertura::X);
    if (!(Y >= 0))
        return errore(riga::kYNonValida, CasellaApertura::Y);
    // Exact comparisons: an opening may end at the right end or the top of the wall.
    if (X + Wa > stato.LarghezzaDivisorio)
        return errore(riga::kOltreLarghezzaParete, CasellaApertura::Larghezza);
    if (Y + Ha > stato.AltezzaDivisorio)
        return errore(riga::kOltreAltezzaParete, CasellaApertura::Altezza);

    const int n = stato.NumeroAperture + 1;
    stato.LarghezzaApertura[n] = Wa;
    stato.AltezzaApertura[n] = Ha;
    stato.DistanzaXApertura[n] = X;
    stato.DistanzaYApertura[n] = Y;
    stato.NumeroAperture = n;
    return n;
}

void removeOpenings(StatoProgramma& stato) {
    stato.NumeroAperture = 0;
    for (int slot = 1; slot <= kMaxAperture; ++slot) {
        stato.LarghezzaApertura[slot] = 0;
        stato.AltezzaApertura[slot] = 0;
    }
}

} // namespace dimensioni
