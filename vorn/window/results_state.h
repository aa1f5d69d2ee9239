#pragma once
// Result variables of the element models, as the chart, the result table,
// the reports and the stored-elements database read them.

#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"

#include <array>

namespace vorn::window {

struct StatoRisultati {
    models::Spectrum21 SpettroCalcolato;
    models::Spectrum21 SpettroRisultato;  // published R (Ln for impact floors); 0 = no value
    models::Spectrum21 SpettroDeltaL;
    models::Spectrum21 SpettroDeltaR;
    double IndiceRw = 0;
    double AdattamentoC = 0;
    double AdattamentoCtr = 0;
    double IndiceLnw = 0;
    double AdattamentoCi = 0;
    double IndiceDeltaLw = 0;
    double IndiceDeltaRw = 0;
    std::array<int, models::kRatedBandCount> CurvaRiferimento{};
    double TraslazioneRiferimento = 0;
    double SommaScostamenti = 0;
    double FrequenzaCritica = 0;
    double FattorePerditaInterno = 0;
    double MassaSuperficialeElemento = 0;
    double RigidezzaFlessionale = 0;
    double AreaElemento = 0;
    double MassaLastra1 = 0;
    double MassaLastra2 = 0;
    float RwEmpirico = 0;
    bool RisultatoAccettato = false;
};

}  // namespace vorn::window
