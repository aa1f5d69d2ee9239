#pragma once
// Airborne sound reduction of a base floor with resilient layers and a
// floating screed. The band spectrum is the single-plate model applied to one
// equivalent plate of base floor and screed (the resilient layers add only
// mass and thickness); the single number follows the floating-floor relation
// of the range check, which moves the spectrum onto it.

#include "vorn/models/frame.h"

#include <expected>
#include <functional>
#include <span>
#include <vector>

namespace vorn::models {

struct DatiSolaioGalleggiante {
    std::vector<RigaStrato> StratiParete1;          // base floor rows in use
    std::vector<RigaStrato> StratiParete2;          // screed rows in use
    std::vector<StratoResiliente> StratiResilienti; // resilient rows in use (may be none)
    Geometria geometria;
};

// The model run for "DOPPIA" / "Solaio in laterocemento con pav. galleggiante".
// `verifica` is the range check; VerificaRelazioneSolaioGalleggiante is its
// computation for this floor.
[[nodiscard]] std::expected<RisultatoElemento, ErroreModello>
CalcolaSolaioGalleggiante(const DatiSolaioGalleggiante& dati, const VerificaRelazione& verifica = {});

// Floating-floor relation, in single precision as the check keeps it.
struct RelazioneSolaioGalleggiante {
    float kser = 0;       // MN/m3, layers in series; 0 when no layer has an s'
    float RwBase = 0;     // 23 lg(m1 + m2) - 8
    float f0 = 0;         // 160 sqrt((1/m2 + 1/m1) kser), Hz
    float DeltaRw = 0;    // 72 - (20 lg f0 + RwBase / 2), not limited; 0 when f0 = 0
    float RwEmpirico = 0; // RwBase + DeltaRw
    int messaggio = 0;    // first failing range test: 213 mass, 214 f0, 215 Rw; 0 inside
};

// m1, m2 > 0 (base floor and screed masses, kg/m2).
[[nodiscard]] RelazioneSolaioGalleggiante
CalcolaRelazioneSolaioGalleggiante(double m1, double m2, std::span<const StratoResiliente> strati);

// The range check's branch for this floor: outside the range it asks
// `chiediConferma(messaggio)` (message, carriage return, message 190; Yes/No)
// and returns false on No; otherwise it sets IndiceDeltaRw and aligns the run
// to the relation.
[[nodiscard]] bool
VerificaRelazioneSolaioGalleggiante(CalcoloInCorso& calcolo,
                                    const std::function<bool(int messaggio)>& chiediConferma);

} // namespace vorn::models
