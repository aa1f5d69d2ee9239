#pragma once
// SEA double walls ("SEA"): two leaves of one to three layers on a cavity with
// up to two mass layers and three fibrous layers; masonry leaves on a line
// connection, plasterboard leaves on lines of support or on point fixings.

#include "vorn/models/sea_common.h"

#include <expected>
#include <optional>
#include <string>

namespace vorn::models {

struct IngressoPareteDoppiaSEA {
    // "Laterizio SEA", "Cartongesso SEA puntuale"; anything else is the
    // line-connected plasterboard wall "Cartongesso SEA lineare".
    std::string SottotipoCalcolo = "Cartongesso SEA lineare";
    double Lx = 0;     // Text1, m (the absolute value is used)
    double Ly = 0;     // Text2, m
    FogliaSEA foglia1; // StratiSEA1, StratiSmorzantiSEA1, ComboMatSEA1
    FogliaSEA foglia2; // StratiSEA2, StratiSmorzantiSEA2, ComboMatSEA2
    IntercapedineSEA intercapedine;
    std::optional<double> SpessoreIntercSEA;  // TextSpessoreIntercSEA, mm; nullopt = empty
    bool CheckDesolidarizza = false;          // masonry only
    std::optional<double> FattoreConnessione; // connection factor, plasterboard only
};

// Form1.CalcolaPareteSEA: raises the cavity depth to its layers' total, then
// runs the model. The result and the error both tell the depth written back.
[[nodiscard]] std::expected<RisultatoPareteSEA, ErroreSEA>
CalcolaPareteSEA(const IngressoPareteDoppiaSEA& in);

// Form1.CalcolaPareteDoppiaSEA: the model proper, on the depth as given.
[[nodiscard]] std::expected<RisultatoPareteSEA, ErroreSEA>
CalcolaPareteDoppiaSEA(const IngressoPareteDoppiaSEA& in, bool Laterizio, bool Puntuale);

} // namespace vorn::models
