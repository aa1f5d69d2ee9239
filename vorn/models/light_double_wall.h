#pragma once
// Light double walls after Sharp: two leaves of thin boards over an air
// cavity, decoupled or joined by studs, and generic insulating glass.

#include "vorn/models/frame.h"

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

namespace vorn::models {

// The connection of the leaves, from `SottotipoCalcolo`.
enum class CollegamentoSharp {
    LineaLinea,          // "Parete leggera doppia collegata Linea - Linea"
    LineaPunto,          // "Parete leggera doppia collegata Linea - Punto"
    PuntoPunto,          // "Parete leggera doppia collegata Punto - Punto"
    PannelliIsolati,     // "Parete leggera doppia pannelli completamente isolati"
    VetrocameraGenerico, // "Vetrocamera generico"
};

// The connection named by a sub-type key (exact comparison); nullopt for any other key.
[[nodiscard]] std::optional<CollegamentoSharp> CollegamentoDaSottotipo(std::string_view SottotipoCalcolo);

struct PareteLeggeraDoppiaInput {
    double Larghezza = 0; // W, m (Text1)
    double Altezza = 0;   // H, m (Text2)
    // Stud spacing in cm and cavity depth in mm; nullopt when the
    // text is empty, which the model replaces by 10.
    std::optional<double> DistanzaSupporti;
    std::optional<double> ProfonditaIntercapedine;
    std::vector<RigaStrato> Parete1; // rows of StratiParete1, counts of Combo2
    std::vector<RigaStrato> Parete2; // rows of StratiParete2, counts of Combo6
    bool IntercapedineVuota = false; // Option2(0)
    CollegamentoSharp Collegamento = CollegamentoSharp::PannelliIsolati;
    double SpessoreTotale = 0; // t, mm (Text3): both leaves and the cavity
};

struct PareteLeggeraDoppiaRisultato {
    // Always accepted. MassaSuperficialeElemento is m1 + m2; FrequenzaCritica,
    // stored with the element as "fc (Hz)", is the mean of the leaves' highest
    // sheet coincidence frequencies, as for the other double elements.
    RisultatoElemento elemento;
    // Wall quantities, for the report and for tests.
    double FrequenzaRisonanza = 0; // f0, Hz
    double FrequenzaLimite = 0;    // fl, Hz
    double FcMax = 0, FcMax1 = 0, FcMax2 = 0;
    // True when the spacing / the depth were empty and their boxes must now read "10".
    bool DistanzaSupportiPredefinita = false;
    bool ProfonditaPredefinita = false;
};

// Form1.CalcolaPareteLeggeraDoppia: every run is published (no range check).
[[nodiscard]] std::expected<PareteLeggeraDoppiaRisultato, ErroreModello>
CalcolaPareteLeggeraDoppia(const PareteLeggeraDoppiaInput& input);

// Narrow-band grid of the model: 50, 60, ..., 4990 Hz.
inline constexpr int kPuntiSharp = 495;

// Sheet spectrum on the grid (Sharp's single-leaf law), for tests: one sheet of
// surface mass m' (kg/m²) and coincidence fc, inside a leaf of loss-factor sum etaL.
[[nodiscard]] double PotereFonoisolanteLastraSharp(double f, double massa, double fc, double etaL);

} // namespace vorn::models
