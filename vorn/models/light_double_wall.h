#pragma once
// Light double walls after Sharp: two leaves of thin boards over an air
// cavity, decoupled or joined by studs, and generic insulating glass.

#include "vorn/models/model_error.h"
#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

namespace vorn::models {

// One layer row of a leaf: `Conteggio` identical sheets of one material.
struct RigaLastra {
    int Conteggio = 1;
    double Spessore = 0;       // mm, one sheet
    double Densita = 0;        // kg/m³
    double ModuloYoung = 0;    // GPa
    double FattorePerdita = 0; // internal loss factor
    double Poisson = 0;
};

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
    // Stud spacing in cm (Text8) and cavity depth in mm (Text9); nullopt when the
    // text is empty, which the model replaces by 10.
    std::optional<double> DistanzaSupporti;
    std::optional<double> ProfonditaIntercapedine;
    std::vector<RigaLastra> Parete1;
    std::vector<RigaLastra> Parete2;
    bool IntercapedineVuota = false; // Option2(0)
    CollegamentoSharp Collegamento = CollegamentoSharp::PannelliIsolati;
    double SpessoreTotale = 0; // t, mm (Text3): both leaves and the cavity
};

struct PareteLeggeraDoppiaRisultato {
    Spectrum21 SpettroCalcolato; // SpettroRisultato is a copy of it
    StatoValutazione Valutazione;
    double IndiceRw = 0;
    double AdattamentoC = 0;
    double AdattamentoCtr = 0;
    double AreaElemento = 0;
    double MassaSuperficialeElemento = 0; // m1 + m2
    double FattorePerditaInterno = 0;
    // Mean of the leaves' highest sheet coincidence frequencies, as for the
    // other double elements: stored with the element as "fc (Hz)".
    double FrequenzaCritica = 0;
    // Wall quantities, for the report and for tests.
    double FrequenzaRisonanza = 0; // f0, Hz
    double FrequenzaLimite = 0;    // fl, Hz
    double FcMax = 0, FcMax1 = 0, FcMax2 = 0;
    // True when Text8 / Text9 were empty and must now read "10".
    bool Text8Predefinito = false;
    bool Text9Predefinito = false;
};

// Form1.CalcolaPareteLeggeraDoppia: every run is published (no range check).
[[nodiscard]] std::expected<PareteLeggeraDoppiaRisultato, ErroreInput>
CalcolaPareteLeggeraDoppia(const PareteLeggeraDoppiaInput& input);

// Narrow-band grid of the model: 50, 60, ..., 4990 Hz.
inline constexpr int kPuntiSharp = 495;

// Sheet spectrum on the grid (Sharp's single-leaf law), for tests: one sheet of
// surface mass m' (kg/m²) and coincidence fc, inside a leaf of loss-factor sum etaL.
[[nodiscard]] double PotereFonoisolanteLastraSharp(double f, double massa, double fc, double etaL);

} // namespace vorn::models
