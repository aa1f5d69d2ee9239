#pragma once
// Result variables of the element models, as the chart, the result table,
// the reports and the stored-elements database read them.

#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"

#include <array>

namespace vorn::documento {

struct StatoRisultati {
    models::Spectrum21 SpettroCalcolato;
    models::Spectrum21 SpettroRisultato; // published R (Ln for impact floors); 0 = no value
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
    // An accepted result is shown, the element unchanged since: the reports may print it.
    bool RisultatoCorrente = false;

    // Composite wall: component areas (element k-1 for component k; entries
    // past the count keep older values), the opaque part, the share of the
    // components and the air-tightness correction of each component with an area.
    std::array<double, 9> AreeComponenti{};
    double AreaParteOpaca = 0;
    double PercentualeAreaComponenti = 0;
    std::array<int, 9> CorrezioneTenutaComponenti{};
};

// Element values of one run, stored whether or not its result is kept. A value
// the model does not compute is stored as 0, so an element never carries the
// figure of an earlier model.
struct ValoriElemento {
    double FrequenzaCritica = 0;
    double FattorePerditaInterno = 0;
    double MassaSuperficialeElemento = 0;
    double RigidezzaFlessionale = 0;
    double AreaElemento = 0;
    double MassaLastra1 = 0;
    double MassaLastra2 = 0;
    models::Spectrum21 SpettroCalcolato{};
};

inline void registraElemento(StatoRisultati& ris, const ValoriElemento& v) {
    ris.FrequenzaCritica = v.FrequenzaCritica;
    ris.FattorePerditaInterno = v.FattorePerditaInterno;
    ris.MassaSuperficialeElemento = v.MassaSuperficialeElemento;
    ris.RigidezzaFlessionale = v.RigidezzaFlessionale;
    ris.AreaElemento = v.AreaElemento;
    ris.MassaLastra1 = v.MassaLastra1;
    ris.MassaLastra2 = v.MassaLastra2;
    ris.SpettroCalcolato = v.SpettroCalcolato;
}

} // namespace vorn::documento
