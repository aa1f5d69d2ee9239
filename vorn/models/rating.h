#pragma once
// Single-number ratings of band spectra: ISO 717-1 (airborne) and ISO 717-2
// (impact). The one implementation of the suite.

#include "vorn/models/spectrum.h"

#include <array>

namespace vorn::models {

// Rated bands: 100..3150 Hz, entries 3..18 of a 21-band spectrum.
inline constexpr int kFirstRatedBand = Hz100;
inline constexpr int kRatedBandCount = 16;

// Reference curves relative to the value of the highest band.
inline constexpr std::array<int, kRatedBandCount> kRiferimentoAereo = {
    -23, -20, -17, -14, -11, -8, -5, -4, -3, -2, -1, 0, 0, 0, 0, 0};
inline constexpr std::array<int, kRatedBandCount> kRiferimentoCalpestio = {
    0, 0, 0, 0, 0, 0, -1, -2, -3, -4, -5, -8, -11, -14, -17, -20};

// ISO 717-1 adaptation spectra, one-third octaves 100..3150 Hz.
inline constexpr std::array<int, kRatedBandCount> kSpettroAdattamento1 = {
    -29, -26, -23, -21, -19, -17, -15, -13, -12, -11, -10, -9, -9, -9, -9, -9};
inline constexpr std::array<int, kRatedBandCount> kSpettroAdattamento2 = {
    -20, -20, -18, -16, -15, -14, -13, -12, -11, -9, -8, -9, -10, -11, -13, -15};

// State of the last rating; the chart draws the shifted reference from it.
struct StatoValutazione {
    std::array<int, kRatedBandCount> CurvaRiferimento{};
    double TraslazioneRiferimento = 0;
    double SommaScostamenti = 0;

    // Value of the shifted reference at 500 Hz: Rw or Ln,w.
    [[nodiscard]] double indice() const { return CurvaRiferimento[7] + TraslazioneRiferimento; }
};

struct AdattamentoAereo {
    double C = 0;
    double Ctr = 0;
};

// A spectrum with a non-finite rated value gives a NaN shift.
// ISO 717-1: largest whole-dB shift whose unfavourable deviations sum to at most 32 dB.
[[nodiscard]] StatoValutazione CalcolaRw(const Spectrum21& R);

// C and Ctr for the rating Rw, whole dB, half to even.
[[nodiscard]] AdattamentoAereo CalcolaCCtr(const Spectrum21& R, double Rw);

// ISO 717-2: smallest whole-dB shift whose unfavourable deviations sum to at most
// 32 dB; `startOffset` is 0 for a first rating, -100 for a second one.
[[nodiscard]] StatoValutazione CalcolaLnw(const Spectrum21& L, double startOffset = 0);

// ISO 717-2 Annex A: Ci over 100..2500 Hz, whole dB, half to even.
[[nodiscard]] double CalcolaCi(const Spectrum21& L, double Lnw);

} // namespace vorn::models
