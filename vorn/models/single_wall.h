#pragma once
// Single leaf of up to ten bonded layers predicted as one homogeneous finite
// plate: condensed leaf, 10 Hz grid of band-mean indices from 40 Hz, band
// averaging, ISO 717-1 rating, range check of the wall type.

#include "vorn/models/frame.h"

#include <expected>
#include <vector>

namespace vorn::models {

struct DatiPareteSingola {
    std::vector<RigaStrato> StratiParete1; // rows in use, 1..10
    Geometria geometria;                   // Text1, Text2
};

// The plate the grid evaluates. The transmission reads m', B and the total
// loss factor; the junction term and the radiation loss factor read
// `MassaBordi`, which differs from m' only for the floating screed.
struct LastraEquivalente {
    double MassaSuperficiale = 0;
    double RigidezzaFlessionale = 0;
    double FrequenzaCritica = 0;
    double LunghezzaOndaCritica = 0;
    double FattorePerditaInterno = 0;
    double MassaBordi = 0;
};

struct SpettroLastra {
    Spectrum21 bande;
    double PerditaTotale = 0; // at the last grid point
};

// 496 grid points 40..4990 Hz, each the one-third-octave mean of the
// one-plate transmission, averaged into the 21 bands.
[[nodiscard]] std::expected<SpettroLastra, ErroreModello>
CalcolaSpettroLastra(const LastraEquivalente& lastra, const Geometria& geometria);

// The model run for "SINGOLA". `verifica` is the range check of the wall type.
[[nodiscard]] std::expected<RisultatoElemento, ErroreModello>
CalcolaPareteSingola(const DatiPareteSingola& dati, const VerificaRelazione& verifica = {});

} // namespace vorn::models
