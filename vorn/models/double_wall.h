#pragma once
// Double walls and insulating glass: two layered leaves, each condensed into a
// plate, coupled through an empty, porous-filled or layered cavity, evaluated
// by the angle-integrated transmission core at the band centres, with the
// joined single plate as a limit below half the mass-air-mass resonance.

#include "vorn/models/frame.h"
#include "vorn/models/transmission.h"

#include <expected>
#include <optional>
#include <vector>

namespace vorn::models {

// Option2: empty ("Vuota"), fibrous or porous fill, generic material.
enum class RiempimentoIntercapedine { Vuoto, Fibroso, Generico };

// One row in use of the cavity layer set (record StratoFibroso) with its count.
struct StratoIntercapedine {
    double Spessore = 0;          // mm, one sheet
    bool Fonoassorbente = false;  // absorbing row (true) or solid row
    double ResistivitaFlusso = 0; // specific airflow resistance of an absorbing row, Pa s/m
    double Densita = 0;           // kg/m³, solid rows
    double ModuloYoung = 0;       // GPa, solid rows
    double Poisson = 0;           // solid rows
    double FattorePerdita = 0;    // solid rows
    int conteggio = 1;
};

struct PareteDoppiaInput {
    Geometria geometria;                           // Text1, Text2, m
    std::optional<double> ProfonditaIntercapedine; // Text9, mm; empty text reads as 10
    RiempimentoIntercapedine riempimento = RiempimentoIntercapedine::Vuoto;
    std::vector<RigaStrato> Parete1;                      // StratiParete1 rows, Combo2 counts
    std::vector<RigaStrato> Parete2;                      // StratiParete2 rows, Combo6 counts
    std::vector<StratoIntercapedine> StratiIntercapedine; // read with the generic fill only
    double SpessoreTotale = 0;                            // Text3, mm: both leaves and the cavity
};

struct PareteDoppiaRisultato {
    // FrequenzaCritica (fc1 + fc2)/2; MassaSuperficialeElemento m1 + m2;
    // RigidezzaFlessionale (h1 + h2)(B1/h1 + B2/h2); FattorePerditaInterno
    // Σ h η of both leaves, divided by the element thickness in m only when
    // accepted; PerditaTotale η1 + η2 at 5000 Hz.
    RisultatoElemento elemento;
    double FrequenzaRisonanza = 0; // f0 of the mass-air-mass system, Hz
    double RigidezzaLastra1 = 0, RigidezzaLastra2 = 0;
    double MassaLastra3 = 0, RigidezzaLastra3 = 0; // the generic fill's solid rows
    std::array<double, 3> PerditaLastre{};         // PerditaLastra1..3 at 5000 Hz
    Intercapedine intercapedine;                   // as handed to the transmission core
    int lastre = 2;                                // plates of the core: 2, or 3 with the generic fill
    bool ProfonditaPredefinita = false;            // the depth was empty and its box must now read "10"
};

// Form1.CalcolaPareteDoppia; `verifica` is the wall relation check
// (Form1.VerificaRelazionePareti).
[[nodiscard]] std::expected<PareteDoppiaRisultato, ErroreModello>
CalcolaPareteDoppia(const PareteDoppiaInput& input, const VerificaRelazione& verifica);

} // namespace vorn::models
