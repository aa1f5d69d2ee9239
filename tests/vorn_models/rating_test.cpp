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

// The standards' own worked examples, as transcribed in github.com/jmrplens/phonometry
// tests/reference_data/building.py (tests/reference/rating.py rates them too): ISO 717-1 Annex C,
// Table C.1, prints Rw (C; Ctr) = 30 (-2; -3) dB with unfavourable deviations of 31.8 dB; ISO 717-2
// Annex C, Table C.1, prints Ln,w 79 dB, CI -11 dB (28.0 dB) for the bare floor and 64 dB, -3 dB
// (30.0 dB) with its covering. Sums to the printed decimal.
TEST(RatingPublished, Iso717AnnexCWorkedExamples) {
    const auto aereo = rated(
        {20.4, 16.3, 17.7, 22.6, 22.4, 22.7, 24.8, 26.6, 28.0, 30.5, 31.8, 32.5, 33.4, 33.0, 31.0, 25.5});
    const auto rw = CalcolaRw(aereo);
    EXPECT_EQ(rw.indice(), 30);
    EXPECT_NEAR(rw.SommaScostamenti, 31.8, 0.05);
    EXPECT_EQ(CalcolaCCtr(aereo, 30).C, -2);
    EXPECT_EQ(CalcolaCCtr(aereo, 30).Ctr, -3);

    struct Caso {
        std::array<double, 16> Ln;
        double lnw, ci, somma;
    };
    const Caso casi[] = {
        {{62.1, 63.2, 63.5, 66.2, 68.5, 70.0, 71.7, 73.1, 73.8, 73.5, 73.8, 73.3, 73.1, 73.0, 72.4, 71.2},
         79,
         -11,
         28.0},
        {{59.1, 59.5, 61.6, 63.2, 65.3, 66.5, 67.7, 67.0, 67.1, 66.5, 66.1, 62.5, 57.9, 52.7, 47.0, 48.0},
         64,
         -3,
         30.0},
    };
    for (const Caso& c : casi) {
        const auto stato = CalcolaLnw(rated(c.Ln));
        EXPECT_EQ(stato.indice(), c.lnw);
        EXPECT_NEAR(stato.SommaScostamenti, c.somma, 0.05) << c.lnw;
        EXPECT_EQ(CalcolaCi(rated(c.Ln), c.lnw), c.ci) << c.lnw;
    }
}

TEST(RatingImpact, ReferenceCurveRates58) {
    const auto stato = CalcolaLnw(rated(kIso717_2));
    EXPECT_EQ(stato.indice(), 58);
    EXPECT_DOUBLE_EQ(stato.SommaScostamenti, 32.0);
    const auto secondo = CalcolaLnw(rated(kIso717_2), -100);
    EXPECT_EQ(secondo.indice(), 58);
    EXPECT_DOUBLE_EQ(secondo.SommaScostamenti, 32.0);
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
    // By hand: 10 lg(6*10^6.2 + 10^6.1 + 10^6.0 + 10^5.9 + 10^5.8 + 10^5.7 + 10^5.4 + 10^5.1 + 10^4.8 +
    // 10^4.5) = 10 lg(9.5102e6 + 1.2589e6 + 1e6 + 7.943e5 + 6.310e5 + 5.012e5 + 2.512e5 + 1.259e5 + 6.31e4
    // + 3.16e4) = 10 lg(1.4188e7) = 71.52; Ci = 71.52 - 15 - 58 = -1.48 -> -1.
    EXPECT_EQ(ci, -1);
}

TEST(RatingAirborne, NonFiniteSpectrumDoesNotHang) {
    Spectrum21 s = rated(kIso717_1);
    s[Hz500] = NAN;
    EXPECT_TRUE(std::isnan(CalcolaRw(s).TraslazioneRiferimento));
    EXPECT_TRUE(std::isnan(CalcolaLnw(s).TraslazioneRiferimento));
}

TEST(RatingAirborne, DamagedLevelsFarBeyondAnySoundDoNotHang) {
    // Found by fuzzing: one band at -1e17 dB and another at +1e17 dB sum to a
    // plain number, and the 1 dB steps toward -1e17 never arrive (s - 1 == s there).
    for (const double far : {1e17, 1e6}) {
        Spectrum21 s = rated(kIso717_1);
        s[Hz500] = -far;
        s[Hz1000] = far;
        EXPECT_TRUE(std::isnan(CalcolaRw(s).TraslazioneRiferimento)) << far;
        EXPECT_TRUE(std::isnan(CalcolaLnw(s).TraslazioneRiferimento)) << far;
    }
    EXPECT_TRUE(std::isnan(CalcolaLnw(rated(kIso717_1), 1e300).TraslazioneRiferimento));
    // Levels within reason still rate.
    EXPECT_EQ(CalcolaRw(rated(kIso717_1)).indice(), 54);
}

} // namespace

namespace {

// Deviations 3.2, 0.8, 1.2, 4.1, 3.1, 0.4, 0.2, 3.7, 2.2, 1.3, 3.1, 4.9, 0.2, 0.5, 2.7, 0.4 below the
// reference at shift 56: exactly 32.0 dB in decimals, 32.000000000000014 summed in binary doubles
// and 32.0000038 in singles (tests/reference/rating.py). The start shift is (756 + 140) / 16 = 56 exactly.
constexpr std::array<double, 16> kSomma32 = {29.8, 35.2, 37.8, 37.9, 41.9, 47.6, 50.8, 48.3,
                                             50.8, 52.7, 51.9, 51.1, 55.8, 55.5, 53.3, 55.6};

TEST(RatingAirborne, ExactSumOf32IsAcceptedWhateverTheBinaryRounding) {
    double binario = 0;
    for (int k = 0; k < 16; ++k)
        binario += kRiferimentoAereo[k] + 56 - kSomma32[k];
    ASSERT_GT(binario, 32.0); // the fixture really shows the fault

    const auto doppia = CalcolaRw(rated(kSomma32));
    EXPECT_EQ(doppia.indice(), 52);
    EXPECT_DOUBLE_EQ(doppia.SommaScostamenti, 32.0);

    // Band values stored as Singles, rated in double and in single precision.
    std::array<double, 16> singole{};
    for (int k = 0; k < 16; ++k)
        singole[k] = static_cast<float>(kSomma32[k]);
    EXPECT_EQ(CalcolaRw(rated(singole)).indice(), 52);
    EXPECT_EQ(CalcolaRw(rated(singole), {.singolaPrecisione = true}).indice(), 52);
}

TEST(RatingImpact, ExactSumOf32IsAcceptedWhateverTheBinaryRounding) {
    // The same deviations above the impact reference at shift 58 (Ln,w 56).
    std::array<double, 16> livelli{};
    for (int k = 0; k < 16; ++k)
        livelli[k] = kRiferimentoCalpestio[k] + 58 + (kRiferimentoAereo[k] + 56 - kSomma32[k]);
    for (auto& v : livelli)
        v = std::round(v * 10) / 10;
    const auto stato = CalcolaLnw(rated(livelli));
    EXPECT_EQ(stato.TraslazioneRiferimento, 58);
    EXPECT_DOUBLE_EQ(stato.SommaScostamenti, 32.0);
    std::array<double, 16> singole{};
    for (int k = 0; k < 16; ++k)
        singole[k] = static_cast<float>(livelli[k]);
    EXPECT_EQ(CalcolaLnw(rated(singole), -100, {.singolaPrecisione = true}).TraslazioneRiferimento, 58);
}

TEST(RatingSeams, MeasurementProgramsWorkedValuesInSinglePrecision) {
    const OpzioniValutazione singola{.singolaPrecisione = true};
    // Flat 50 dB: R'w = 50 (last pass 26 dB), C = 0, Ctr = 0.
    std::array<double, 16> piatto{};
    piatto.fill(50);
    const auto s50 = CalcolaRw(rated(piatto), singola);
    EXPECT_EQ(s50.indice(), 50);
    EXPECT_DOUBLE_EQ(s50.SommaScostamenti, 26);
    EXPECT_EQ(CalcolaCCtr(rated(piatto), 50, singola).C, 0);
    EXPECT_EQ(CalcolaCCtr(rated(piatto), 50, singola).Ctr, 0);
    // 2 dB below the reference placed at 48 dB: R'w = 48, C = -2, Ctr = -6.
    std::array<double, 16> sotto{};
    for (int k = 0; k < 16; ++k)
        sotto[k] = kIso717_1[k] - 4 - 2; // reference at shift 52, 2 dB below it
    const auto s48 = CalcolaRw(rated(sotto), singola);
    EXPECT_EQ(s48.indice(), 48);
    EXPECT_EQ(CalcolaCCtr(rated(sotto), 48, singola).C, -2);
    EXPECT_EQ(CalcolaCCtr(rated(sotto), 48, singola).Ctr, -6);
    // Impact flat 60 dB: L'n,w = 66; Ci over 100..3150 Hz = 10 lg(16e6) - 15 - 66 = -8.96 -> -9.
    std::array<double, 16> impatto{};
    impatto.fill(60);
    const auto l66 = CalcolaLnw(rated(impatto), 0, singola);
    EXPECT_EQ(l66.indice(), 66);
    EXPECT_EQ(CalcolaCi(rated(impatto), 66, BandeCi{Hz100, Hz3150}, singola), -9);
    // Ci over 50..5000 Hz with 0 dB outside 100..3150: each outer band adds 10^0 = 1.
    EXPECT_EQ(CalcolaCi(rated(impatto, 0), 66, BandeCi{Hz50, Hz5000}, singola), -9);
    // The 3150 Hz band counts for 100..3150 but not for the element default 100..2500.
    Spectrum21 alto = rated(impatto);
    alto[Hz3150] = 80; // 10 lg(15e6 + 1e8) - 81 = -0.39 -> 0
    EXPECT_EQ(CalcolaCi(alto, 66, BandeCi{Hz100, Hz3150}), 0);
    EXPECT_EQ(CalcolaCi(alto, 66), -9); // 10 lg(15e6) - 81 = -9.24
}

TEST(RatingAirborne, HalfDecibelAdaptationTermGoesToEven) {
    // C = X - Rw with X = -10 lg sum 10^((L1 - R)/10); a claimed Rw of X + 2.5 puts C on a tie.
    Spectrum21 flat = rated({40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
    double energia = 0;
    for (int k = 0; k < 16; ++k)
        energia += std::pow(10.0, (kSpettroAdattamento1[k] - 40) / 10.0);
    const double X = -10 * std::log10(energia);
    ASSERT_EQ(X - (X + 2.5), -2.5);
    ASSERT_EQ(X - (X + 3.5), -3.5);
    EXPECT_EQ(CalcolaCCtr(flat, X + 2.5).C, -2);
    EXPECT_EQ(CalcolaCCtr(flat, X + 3.5).C, -4);
}

} // namespace

namespace {

// ISO 717-1 reference + 37.9996 dB: at Rw 92 every deviation is 2.0004 dB, the sum 32.0064 dB,
// which exceeds 32 (exact decimals, tests/reference/rating.py): Rw 91. At + 38.0004 the sum is
// 31.9936: Rw 92.
// Rounding each deviation to hundredths would read both as 32.00 and give 92 twice.
TEST(RatingAirborne, SumJustAbove32IsRefusedWhateverItsDecimals) {
    std::array<double, 16> sopra{}, sotto{};
    for (int k = 0; k < 16; ++k) {
        sopra[k] = kRiferimentoAereo[k] + 56 + 37.9996;
        sotto[k] = kRiferimentoAereo[k] + 56 + 38.0004;
    }
    EXPECT_EQ(CalcolaRw(rated(sopra)).indice(), 91);
    EXPECT_EQ(CalcolaRw(rated(sotto)).indice(), 92);
    EXPECT_EQ(CalcolaRw(rated(sopra), {.singolaPrecisione = true}).indice(), 91);
    EXPECT_EQ(CalcolaRw(rated(sotto), {.singolaPrecisione = true}).indice(), 92);
}

} // namespace
