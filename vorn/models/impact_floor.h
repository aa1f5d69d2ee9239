#pragma once
// Impact sound of floors: the normalized impact level Ln of a bare floor from
// plate theory (its airborne R as a by-product), the improvement of a floating
// screed, the alignment to the empirical relation of the chosen floor model,
// and the ISO 717-2 rating Ln,w with Ci.

#include "vorn/models/frame.h"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::models {

inline constexpr std::string_view kSolaioGalleggiante = "Solaio con pavimento galleggiante";
inline constexpr std::string_view kSolaioCementoArmato = "Solaio in cemento armato";
inline constexpr std::string_view kSolaioCalcestruzzoAlleggerito = "Solaio in calcestruzzo alleggerito";
inline constexpr std::string_view kSolaioLaterocementoLnw = "Solaio in laterocemento Lnw";
inline constexpr std::string_view kSolaioLaterocementoTavrik = "Solaio in laterocemento Tavrik";

struct CalpestioInput {
    Geometria geometria;                            // Lx (Text1), Ly (Text2), m
    std::vector<RigaStrato> SolaioBase;             // StratiParete1: the structural floor
    std::vector<RigaStrato> Massetto;               // StratiParete2: the screed (may be empty)
    std::vector<StratoResiliente> StratiResilienti; // rows in use; only s' and the count are read
    std::string SottotipoCalcolo;                   // the floor model key
};

// What the floor relation check reads and may change, between the two ratings.
struct CalpestioInCorso {
    double Massa = 0;            // radiating surface mass m'tot, kg/m²
    double Spessore = 0;         // thickness of the base floor, m
    double IndiceLnw = 0;        // Ln,w of the bare floor (first rating)
    Spectrum21 SpettroRisultato; // bare-floor levels; the check moves them
    Spectrum21 SpettroDeltaL;
    double IndiceDeltaLw = 0;
    StatoValutazione valutazione; // state of the first rating
};

// The floor relation check: returns false when the user refuses the result.
// An empty function runs VerificaRelazioneSolai answering Yes to any question.
using VerificaSolaio = std::function<bool(CalpestioInCorso&)>;

struct CalpestioRisultato {
    // False when the check refused: the published results are then to be
    // cleared; the quantities below SpettroRisultato stay as computed.
    bool RisultatoAccettato = false;
    Spectrum21 SpettroRisultato;  // Ln(f) of the floor with its screed, dB
    StatoValutazione valutazione; // second rating
    double IndiceLnw = 0;
    double AdattamentoCi = 0;
    double IndiceRw = 0;      // 23 lg(m'tot) - 8, not rounded
    double IndiceDeltaRw = 0; // 72 - 20 lg f0 - Rw/2 (f0 > 0), not rounded or limited

    Spectrum21 SpettroCalcolato;      // airborne R(f) of the floor, dB
    Spectrum21 SpettroNudo;           // Ln(f) of the bare floor before the check
    double IndiceLnwNudo = 0;         // its first rating
    Spectrum21 SpettroDeltaL;         // ΔL(f), 0 without a floating screed
    double IndiceDeltaLw = 0;         // ΔLw, 0 without a floating screed
    double FattorePerditaInterno = 0; // η of the base floor
    double FrequenzaCritica = 0;      // fc of the radiating plate
    double AreaElemento = 0;
    double MassaRadiante = 0;      // m'tot
    double RigidezzaDinamica = 0;  // s' of the resilient layers, MN/m³
    double FrequenzaRisonanza = 0; // f0 of the screed, 0 = none
};

// Form1.CalcolaCalpestio.
[[nodiscard]] std::expected<CalpestioRisultato, ErroreModello>
CalcolaCalpestio(const CalpestioInput& input, const VerificaSolaio& verifica);

// The empirical bare-floor relation of a floor model.
struct RelazioneSolaio {
    int messaggio = 0;                // message shown outside the range; 0 = inside, or no range
    std::optional<float> LnwEmpirico; // nullopt: no relation, the model's own Ln,w stands
    bool soloDeltaLw = false;         // the screed enters as ΔLw in every band, not as ΔL(f)
};

// Relation and range of validity for m' (kg/m²) and base-floor thickness s (m).
[[nodiscard]] RelazioneSolaio RelazioneSolaioPer(std::string_view SottotipoCalcolo, double massa,
                                                 double spessore);

// The floor relation check on plain values: outside the range it asks
// `chiedi(messaggio)` (Yes = true) and returns false on No, changing nothing;
// otherwise it moves the spectrum onto the relation, lowers every band by the
// screed's improvement and returns true.
[[nodiscard]] bool VerificaRelazioneSolai(CalpestioInCorso& calcolo, std::string_view SottotipoCalcolo,
                                          const std::function<bool(int messaggio)>& chiedi);

} // namespace vorn::models
