#pragma once
// Frame shared by the element models: plain inputs (layer rows), the result
// of a run, the error a model returns instead of dividing by zero, the
// narrow-band averaging into the 21 bands and the number reading of a text box.
//
// Models are pure: they take a plain input struct and return
// std::expected<result, ErroreModello>. The window gathers the inputs, calls
// the model, and publishes what comes back (or shows the error's message).

#include "acoustics/errore.h"
#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"

#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorn::models {

// Message rows of the message table used by the models' error boxes.

// Why a model gave no result: the suite's one calculation error. `messaggio`
// is the row the window shows (title "ZUMAROpro"); `dettaglio` names the
// offending input for the developer and the log, and may follow the message.
using ErroreModello = acoustics::Errore;

// Material of one structural row as the material database stores it.
struct StratoMateriale {
    double Spessore = 0;       // mm, one sheet
    double Densita = 0;        // kg/m3
    double ModuloYoung = 0;    // GPa
    double FattorePerdita = 0; // internal loss factor
    double Poisson = 0;
};

// One row in use of a structural layer set: the material and the count of
// identical sheets (the text of the row's count combo).
struct RigaStrato {
    StratoMateriale materiale;
    int conteggio = 1;
};

// One row of the resilient layer set.
struct StratoResiliente {
    double Spessore = 0;          // mm
    double Densita = 0;           // kg/m3; 0 = unknown
    double RigidezzaDinamica = 0; // s', MN/m3; 0 = unknown
    int conteggio = 1;
};

// Element size from Text1 and Text2, m.
struct Geometria {
    double Lx = 0;
    double Ly = 0;
};

// Working state of one run, as the range-of-validity check sees it. The
// check may move `SpettroCalcolato` and the shift of `valutazione` onto the
// model's empirical relation (see AllineaARelazione) and, for a floating
// screed, set `IndiceDeltaRw`.
struct CalcoloInCorso {
    Spectrum21 SpettroCalcolato;
    StatoValutazione valutazione;
    double IndiceRw = 0;
    double MassaSuperficialeElemento = 0;
    double MassaLastra1 = 0;
    double MassaLastra2 = 0;
    std::span<const StratoResiliente> StratiResilienti; // floor with floating screed only
    std::optional<double> IndiceDeltaRw;                // set by the floating-screed relation
};

// Range-of-validity check of the wall models: returns false when the user
// refuses the result. An empty function accepts every result unchanged.
using VerificaRelazione = std::function<bool(CalcoloInCorso&)>;

// Moves a run onto an empirical rating: d = IndiceRw - RwEmpirico; the
// reference shift drops by d rounded half to even, every band by d itself.
void AllineaARelazione(CalcoloInCorso& calcolo, double RwEmpirico);

// Result of an airborne element model. Leaf quantities are those of the run
// even when the result was refused; the rest is meaningful only when
// `RisultatoAccettato`.
struct RisultatoElemento {
    bool RisultatoAccettato = false;
    Spectrum21 SpettroCalcolato;
    Spectrum21 SpettroRisultato;
    StatoValutazione valutazione;
    double IndiceRw = 0;
    double AdattamentoC = 0;
    double AdattamentoCtr = 0;
    std::optional<double> IndiceDeltaRw;

    double FrequenzaCritica = 0; // Hz
    double FattorePerditaInterno = 0;
    double MassaSuperficialeElemento = 0; // kg/m2
    double RigidezzaFlessionale = 0;      // N m
    double AreaElemento = 0;              // m2
    double PerditaTotale = 0;             // at the last grid point
    double MassaLastra1 = 0;              // floor with floating screed
    double MassaLastra2 = 0;
};

// Physical bounds of a layer's material values. A value outside them is a
// typing or database error, not a material, and would drive a model to
// frequencies beyond any integer: the run stops with message 230.
inline constexpr double kSpessoreMinimo = 0.01;   // mm
inline constexpr double kSpessoreMassimo = 10000; // mm
inline constexpr double kDensitaMinima = 1;       // kg/m3
inline constexpr double kDensitaMassima = 25000;  // kg/m3
inline constexpr double kModuloMinimo = 1e-5;     // GPa
inline constexpr double kModuloMassimo = 2000;    // GPa
[[nodiscard]] inline bool SpessoreFisico(double mm) {
    return mm >= kSpessoreMinimo && mm <= kSpessoreMassimo; // false for NaN
}
[[nodiscard]] inline bool DensitaFisica(double kgm3) {
    return kgm3 >= kDensitaMinima && kgm3 <= kDensitaMassima;
}
[[nodiscard]] inline bool ModuloFisico(double gpa) {
    return gpa >= kModuloMinimo && gpa <= kModuloMassimo;
}

// Narrow-band grid of the plate models: one point every 10 Hz.
inline constexpr double kPassoGriglia = 10.0;
inline constexpr double kInizioGriglia = 40.0; // single wall, floating screed
inline constexpr int kPuntiGriglia = 496;      // 40 .. 4990 Hz

// Averages dB values on a 10 Hz grid starting at f0 into the 21 bands: band i
// takes the points from the upper edge of band i-1 (inclusive) to its own
// upper edge (exclusive), band 0 every point from f0. A band that receives no
// point stays 0.
[[nodiscard]] Spectrum21 MediaBande(std::span<const double> valori, double f0);

// Rating, range check and acceptance shared by the airborne plate models:
// CalcolaRw, the check, then C and Ctr on the (possibly moved) spectrum.
void PubblicaRisultato(CalcoloInCorso& calcolo, const VerificaRelazione& verifica,
                       RisultatoElemento& risultato);

} // namespace vorn::models
