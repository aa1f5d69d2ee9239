// The rating as the measurement program uses it: single-precision sums, Ci over
// 100..2500 Hz and CI,50-2500 over 50..2500 Hz (ISO 717-2), the 32.0 dB limit at
// the data's resolution. Expected values are worked out by hand from ISO 717.
#include "acoustics/rating.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace acoustics;

namespace {

constexpr OpzioniValutazione kSingola{.singolaPrecisione = true};

// ISO 717-1 and ISO 717-2 reference values, 100..3150 Hz.
constexpr std::array<double, 16> kRef717_1 = {33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56};
constexpr std::array<double, 16> kRef717_2 = {62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42};

// Band values stored as Singles, as the measurement program keeps them.
Spectrum21 singole(const std::array<double, 16>& rated, double outside = 0) {
    Spectrum21 s;
    for (int b = 0; b < kBandCount; ++b)
        s[b] = static_cast<float>(outside);
    for (int k = 0; k < 16; ++k)
        s[Hz100 + k] = static_cast<float>(rated[k]);
    return s;
}

std::array<double, 16> piatto(double v) {
    std::array<double, 16> a{};
    a.fill(v);
    return a;
}

std::array<double, 16> spostato(const std::array<double, 16>& ref, double d) {
    auto a = ref;
    for (double& x : a)
        x += d;
    return a;
}

} // namespace

TEST(RatingMeasured, FlatAirborne50RatesR50WithZeroTerms) {
    // Shift 54: reference -19..+4 above 50 dB gives 1 + 2 + 3 + 4 * 5 = 26 dB; shift 55 gives 35 dB.
    const Spectrum21 R = singole(piatto(50));
    const auto st = CalcolaRw(R, kSingola);
    EXPECT_EQ(st.indice(), 50);
    EXPECT_EQ(st.TraslazioneRiferimento, 54);
    EXPECT_NEAR(st.SommaScostamenti, 26.0, 1e-6);
    // Deviations of the last pass: reference + shift - value, band by band.
    EXPECT_EQ(st.Scostamenti[0], -23 + 54 - 50);
    EXPECT_EQ(st.Scostamenti[15], 4);
    const auto a = CalcolaCCtr(R, st.indice(), kSingola);
    EXPECT_EQ(a.C, 0);
    EXPECT_EQ(a.Ctr, 0);
}

TEST(RatingMeasured, TwoDbBelowReferenceAt48SumsToExactly32) {
    // 500 Hz value 46 dB: at shift 52 every band lies 2 dB under the curve, 16 * 2 = 32.0 dB.
    const Spectrum21 R = singole(spostato(kRef717_1, -6));
    const auto st = CalcolaRw(R, kSingola);
    EXPECT_EQ(st.TraslazioneRiferimento, 52);
    EXPECT_EQ(st.indice(), 48);
    EXPECT_NEAR(st.SommaScostamenti, 32.0, 1e-6);
    const auto a = CalcolaCCtr(R, st.indice(), kSingola);
    EXPECT_EQ(a.C, -2);
    EXPECT_EQ(a.Ctr, -6);
}

TEST(RatingMeasured, FlatImpact60RatesLnw66CiMinus9) {
    // Shift 68: 60 dB exceeds the curve at -11, -14, -17, -20 by 3 + 6 + 9 + 12 = 30 dB;
    // shift 67 gives 35 dB. Ci = 60 + 10 lg 15 - 15 - 66 = -9.24 -> -9.
    const Spectrum21 L = singole(piatto(60));
    const auto st = CalcolaLnw(L, 0, kSingola);
    EXPECT_EQ(st.indice(), 66);
    EXPECT_NEAR(st.SommaScostamenti, 30.0, 1e-6);
    EXPECT_EQ(CalcolaCi(L, st.indice(), BandeCi{}, kSingola), -9);
}

TEST(RatingMeasured, ImpactTwoDbAboveReferenceAt60SumsToExactly32) {
    const Spectrum21 L = singole(spostato(kRef717_2, 2));
    const auto st = CalcolaLnw(L, 0, kSingola);
    EXPECT_EQ(st.indice(), 60);
    EXPECT_NEAR(st.SommaScostamenti, 32.0, 1e-6);
}

TEST(RatingMeasured, CiBandRangesOfTheMeasurement) {
    // Flat 60 dB from 100 to 2500 Hz and 80 dB at 3150, 4000 and 5000 Hz, 0 below 100 Hz:
    // ISO 717-2 leaves the bands above 2500 Hz out of both sums.
    Spectrum21 L = singole(piatto(60));
    L[Hz3150] = L[Hz4000] = L[Hz5000] = 80;
    // 100..2500 Hz: 10 lg(15e6) = 71.76 -> 71.76 - 15 - 66 = -9.24 -> -9 (over 100..3150 Hz it
    // was 10 lg(15e6 + 1e8) = 80.61 -> -0.39 -> 0).
    EXPECT_EQ(CalcolaCi(L, 66, BandeCi{}, kSingola), -9);
    // 50..2500 Hz: 15e6 + 3 * 10^0 -> 71.76 - 81 = -9.24 -> -9 (over 50..5000 Hz: 10 lg(15e6 +
    // 3e8 + 3) = 84.98 -> 3.98 -> 4).
    EXPECT_EQ(CalcolaCi(L, 66, kBandeCi50_2500, kSingola), -9);
    // Each band of 0 dB below 100 Hz adds 10^0 = 1 to the energy of the wide range.
    Spectrum21 quiet;
    for (int b = 0; b < kBandCount; ++b)
        quiet[b] = (b >= Hz100 && b <= Hz2500) ? 0.0 : -1000.0;
    // 15 bands of 0 dB: 10 lg 15 = 11.76; with 50, 63, 80 Hz at 0 dB too: 10 lg 18 = 12.55.
    quiet[Hz50] = quiet[Hz63] = quiet[Hz80] = 0;
    EXPECT_EQ(CalcolaCi(quiet, -3, BandeCi{}, kSingola), -0);      // 11.76 - 12 = -0.24
    EXPECT_EQ(CalcolaCi(quiet, -3, kBandeCi50_2500, kSingola), 1); // 12.55 - 12 = 0.55
}

TEST(RatingMeasured, LimitComparedAtTheResolutionOfSingleValues) {
    // Band values with one decimal stored as Singles: 0.1 dB steps do not add up
    // to exactly 32.0 in binary, yet a decimal sum of 32.0 dB must be accepted
    // and 32.1 dB refused.
    auto values = spostato(kRef717_1, -6);
    // Move 0.1 dB between two bands: the total at shift 52 stays 32.0 dB.
    values[2] -= 0.1;
    values[9] += 0.1;
    const auto ok = CalcolaRw(singole(values), kSingola);
    EXPECT_EQ(ok.indice(), 48);
    values[9] -= 0.1; // now 32.1 dB at shift 52
    const auto worse = CalcolaRw(singole(values), kSingola);
    EXPECT_EQ(worse.indice(), 47);
}
