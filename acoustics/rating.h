#pragma once
// Single-number ratings of band spectra: ISO 717-1 (airborne) and ISO 717-2
// (impact). The one implementation of the suite.

#include "acoustics/spectrum.h"

#include <array>

namespace acoustics {

// Rated bands: 100..3150 Hz, entries 3..18 of a 21-band spectrum.
inline constexpr int kFirstRatedBand = Hz100;
inline constexpr int kRatedBandCount = 16;

// Reference curves relative to the value of the highest band.
inline constexpr std::array<int, kRatedBandCount> kRiferimentoAereo = {-23, -20, -17, -14, -11, -8, -5, -4,
                                                                       -3,  -2,  -1,  0,   0,   0,  0,  0};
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
    // Shifted reference minus band value of the last pass, per rated band.
    std::array<double, kRatedBandCount> Scostamenti{};

    // Value of the shifted reference at 500 Hz: Rw or Ln,w.
    [[nodiscard]] double indice() const { return CurvaRiferimento[7] + TraslazioneRiferimento; }
};

struct AdattamentoAereo {
    double C = 0;
    double Ctr = 0;
};

// Details in which the ratings of the suite's programs differ. The element
// models use the defaults; the building and measurement programs keep their
// band values and sums in single precision. Every program starts the search
// from the same whole-dB shift (sum + 140) / 16, resp. (sum - 117) / 16, and
// stops at the first shift within the limit below.
struct OpzioniValutazione {
    // Start sum, deviations and energy sums in single precision, each
    // addition stored as a Single.
    bool singolaPrecisione = false;
};

// Bands of the Ci energy sum: ISO 717-2 sums 100..2500 Hz, and 50..2500 Hz for
// the extended term CI,50-2500.
struct BandeCi {
    int prima = Hz100;
    int ultima = Hz2500;
};

inline constexpr BandeCi kBandeCi50_2500{Hz50, Hz2500};

// Limit of the sum of unfavourable deviations, dB. The sum is compared with a
// margin far below any meaningful decimal: a sum that is exactly 32.0 dB in
// decimals but 32.000000000000014 in binary, or that carries the errors of band
// values stored as Singles (about 1e-6 dB each), is accepted, while 32.001 dB is not.
inline constexpr double kLimiteScostamenti = 32.0;
inline constexpr double kTolleranzaScostamenti = 1e-4;

// A spectrum with a non-finite rated value gives a NaN shift.
// ISO 717-1: largest whole-dB shift whose unfavourable deviations sum to at most 32 dB.
[[nodiscard]] StatoValutazione CalcolaRw(const Spectrum21& R, const OpzioniValutazione& opzioni = {});

// C and Ctr for the rating Rw, whole dB, half to even.
[[nodiscard]] AdattamentoAereo CalcolaCCtr(const Spectrum21& R, double Rw,
                                           const OpzioniValutazione& opzioni = {});

// ISO 717-2: smallest whole-dB shift whose unfavourable deviations sum to at most
// 32 dB; `startOffset` is 0 for a first rating, -100 for a second one.
[[nodiscard]] StatoValutazione CalcolaLnw(const Spectrum21& L, double startOffset = 0,
                                          const OpzioniValutazione& opzioni = {});

// ISO 717-2 Annex A: Ci = 10 lg sum 10^(L/10) - 15 - Ln,w over `bande`
// (100..2500 Hz unless given), whole dB, half to even.
[[nodiscard]] double CalcolaCi(const Spectrum21& L, double Lnw, BandeCi bande = {},
                               const OpzioniValutazione& opzioni = {});

} // namespace acoustics
