#include "vorn/models/rating.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::models;

namespace {

// ISO 717-1 reference values, 100..3150 Hz.
constexpr std::array<double, 16> kIso717_1 = {33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56};
// ISO 717-2 reference values, 100..3150 Hz.
constexpr std::array<double, 16> kIso717_2 = {62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42};

Spectrum21 rated(const std::array<double, 16>& values, double outside = 0) {
    Spectrum21 s;
    for (int i = 0; i < kBandCount; ++i)
        s[i] = outside;
    for (int k = 0; k < 16; ++k)
        s[Hz100 + k] = values[k];
    return s;
}

TEST(RatingAirborne, ReferenceCurveRates54WithDeviationsOfExactly32) {
    const auto stato = CalcolaRw(rated(kIso717_1));
    EXPECT_EQ(stato.indice(), 54);
    EXPECT_DOUBLE_EQ(stato.SommaScostamenti, 32.0);
    EXPECT_EQ(stato.CurvaRiferimento[7], -4);
}

TEST(RatingAirborne, BandsOutsideRatingRangeNeverCount) {
    const auto a = rated(kIso717_1, 0);
    const auto b = rated(kIso717_1, 120);
    EXPECT_EQ(CalcolaRw(a).indice(), CalcolaRw(b).indice());
    EXPECT_EQ(CalcolaCCtr(a, 54).C, CalcolaCCtr(b, 54).C);
    EXPECT_EQ(CalcolaCCtr(a, 54).Ctr, CalcolaCCtr(b, 54).Ctr);
}

TEST(RatingAirborne, FlatSpectrumByHand) {
    // Flat 40 dB. At shift 44 the reference exceeds 40 dB at -3..0: 1 + 2 + 3 + 4 * 5 = 26 dB;
    // at shift 45 it is 1 + 2 + 3 + 4 + 5 * 5 = 35 dB > 32. So Rw = -4 + 44 = 40 dB.
    const Spectrum21 flat = rated({40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
    const auto stato = CalcolaRw(flat);
    EXPECT_EQ(stato.TraslazioneRiferimento, 44);
    EXPECT_EQ(stato.indice(), 40);
    EXPECT_DOUBLE_EQ(stato.SommaScostamenti, 26);
    // Both adaptation spectra sum to 0 dB (energy): -10 lg sum = -0.013 and +0.015, so C = Ctr = 0.
    const auto adattamento = CalcolaCCtr(flat, stato.indice());
    EXPECT_EQ(adattamento.C, 0);
    EXPECT_EQ(adattamento.Ctr, 0);
    // 5 dB lower at 100..315 Hz moves Ctr more than C (spectrum 2 weights the low bands).
    Spectrum21 lowDip = flat;
    for (int i = Hz100; i <= Hz315; ++i)
        lowDip[i] = 30;
    const auto dip = CalcolaCCtr(lowDip, 40);
    EXPECT_LT(dip.Ctr, dip.C);
}

TEST(RatingImpact, ReferenceCurveRates58) {
    const auto stato = CalcolaLnw(rated(kIso717_2));
    EXPECT_EQ(stato.indice(), 58);
    EXPECT_DOUBLE_EQ(stato.SommaScostamenti, 32.0);
}

TEST(RatingImpact, StartOffsetDoesNotChangeResult) {
    for (double level : {30.0, 55.5, 80.0}) {
        Spectrum21 s = rated(kIso717_2);
        for (auto& v : s)
            v += level - 60;
        EXPECT_EQ(CalcolaLnw(s, 0).indice(), CalcolaLnw(s, -100).indice()) << level;
    }
}

TEST(RatingImpact, CiUsesBands100To2500Only) {
    Spectrum21 s = rated(kIso717_2);
    const double lnw = CalcolaLnw(s).indice();
    const double ci = CalcolaCi(s, lnw);
    s[Hz3150] += 30;
    EXPECT_EQ(CalcolaCi(s, lnw), ci);
    // By hand: 10 lg(6*10^6.2 + 10^6.1 + 10^6.0 + 10^5.9 + 10^5.8 + 10^5.7 + 10^5.4 + 10^5.1 + 10^4.8 + 10^4.5)
    // = 10 lg(9.5102e6 + 1.2589e6 + 1e6 + 7.943e5 + 6.310e5 + 5.012e5 + 2.512e5 + 1.259e5 + 6.31e4 + 3.16e4)
    // = 10 lg(1.4188e7) = 71.52; Ci = 71.52 - 15 - 58 = -1.48 -> -1.
    EXPECT_EQ(ci, -1);
}

TEST(RatingAirborne, NonFiniteSpectrumDoesNotHang) {
    Spectrum21 s = rated(kIso717_1);
    s[Hz500] = NAN;
    EXPECT_TRUE(std::isnan(CalcolaRw(s).TraslazioneRiferimento));
    EXPECT_TRUE(std::isnan(CalcolaLnw(s).TraslazioneRiferimento));
}

} // namespace
