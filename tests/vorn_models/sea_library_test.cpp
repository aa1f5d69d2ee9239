// Checks of the SEA library against values worked out by hand or with an
// independent script written from the rules (tests/reference/sea_library.py),
// and against physics.
#include "vorn/models/sea_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vorn::models;
using namespace vorn::models::ModuleSEA;

namespace {

std::unique_ptr<SpettroHertz> nuovo(double valore = 0) {
    auto a = std::make_unique<SpettroHertz>();
    a->fill(valore);
    return a;
}

// 250 mm brick-like core on a 4 m × 2.7 m wall.
LastraStratificata mattone() {
    LastraStratificata l;
    l.h1 = 0.25;
    l.nu = 0.2;
    l.E1 = 3e9;
    l.rho1 = 800;
    return l;
}

} // namespace

TEST(SeaLastra, BrickCoreGivesCoincidenceMassAndRadiationRegions) {
    auto sigma = nuovo();
    ParametriPiastra p;
    ASSERT_TRUE(ParametriLastra(4, 2.7, mattone(), *sigma, p));
    // By hand: fc = 350.9²/6.2832 · sqrt(12·800/(3e9·0.25²)) = 140.2235 Hz;
    // cL = sqrt(3e9/(0.96·800)) = 1976.42 m/s; m' = 0.25·800 = 200.
    EXPECT_NEAR(p.fc, 140.22350969, 1e-6);
    EXPECT_NEAR(p.cL, 1976.4235376, 1e-6);
    EXPECT_DOUBLE_EQ(p.massa, 200.0);
    EXPECT_DOUBLE_EQ(p.htot, 0.25);
    // Low-frequency term up to the first marker (41 Hz): 4·S/c0²·f².
    const double kL = 4 * 10.8 / (350.9 * 350.9);
    EXPECT_NEAR((*sigma)[10], kL * 100, 1e-15);
    EXPECT_NEAR((*sigma)[41], kL * 41 * 41, 1e-12);
    // Above it the below-coincidence term (script: 0.6080169499 at 42 Hz, 0.8287459925 at 60 Hz).
    EXPECT_NEAR((*sigma)[42], 0.6080169499389619, 1e-10);
    EXPECT_NEAR((*sigma)[60], 0.8287459925416512, 1e-10);
    // Capped at 1.0 from 70 Hz on (script), every element written.
    EXPECT_LT((*sigma)[69], 1.0);
    for (int f = 70; f <= 6000; ++f)
        ASSERT_EQ((*sigma)[f], 1.0) << f;
    EXPECT_EQ((*sigma)[0], 0.0);
}

TEST(SeaLastra, SingleLayerStiffnessAndTwinsDifferOnlyAboveTheCap) {
    // One homogeneous layer: fc = c0²/(2π)·sqrt(12ρ/(E h²)) (12.5 mm board).
    LastraStratificata l;
    l.h1 = 0.0125;
    l.nu = 0.3;
    l.E1 = 2.5e9;
    l.rho1 = 800;
    auto s1 = nuovo();
    auto s08 = nuovo();
    ParametriPiastra p1, p08;
    ASSERT_TRUE(ParametriLastra(1.2, 2.8, l, *s1, p1));
    ASSERT_TRUE(ParametriLastraSigma08(1.2, 2.8, l, *s08, p08));
    const double atteso = 350.9 * 350.9 / 6.2832 * std::sqrt(12 * 800 / (2.5e9 * 0.0125 * 0.0125));
    EXPECT_NEAR(p1.fc, atteso, 1e-9 * atteso);
    EXPECT_EQ(p1.fc, p08.fc);
    EXPECT_EQ(p1.cL, p08.cL);
    EXPECT_EQ(p1.massa, p08.massa);
    for (int f = 1; f <= 6000; ++f) {
        if ((*s1)[f] <= 0.8)
            ASSERT_EQ((*s1)[f], (*s08)[f]) << f;
        else
            ASSERT_EQ((*s08)[f], 0.8) << f;
    }
}

TEST(SeaLastra, BondedLayersStackOnTheCore) {
    // A damping layer of zero stiffness adds mass only: fc rises as sqrt(m').
    LastraStratificata nudo = mattone();
    LastraStratificata rivestito = mattone();
    rivestito.h2 = 0.01;
    rivestito.rho2 = 1000;
    rivestito.E2 = 0;
    auto s = nuovo();
    ParametriPiastra a, b;
    ASSERT_TRUE(ParametriLastra(4, 2.7, nudo, *s, a));
    ASSERT_TRUE(ParametriLastra(4, 2.7, rivestito, *s, b));
    EXPECT_DOUBLE_EQ(b.massa, 210.0);
    EXPECT_NEAR(b.fc / a.fc, std::sqrt(210.0 / 200.0), 1e-12);
    EXPECT_DOUBLE_EQ(b.htot, 0.26);
    // Two equal halves bonded: z at the joint, B = E(2h)³/12 (a solid plate).
    LastraStratificata meta;
    meta.h1 = meta.h2 = 0.1;
    meta.E1 = meta.E2 = 3e9;
    meta.rho1 = meta.rho2 = 800;
    meta.nu = 0.2;
    LastraStratificata intera;
    intera.h1 = 0.2;
    intera.E1 = 3e9;
    intera.rho1 = 800;
    intera.nu = 0.2;
    ParametriPiastra pm, pi;
    ASSERT_TRUE(ParametriLastra(4, 2.7, meta, *s, pm));
    ASSERT_TRUE(ParametriLastra(4, 2.7, intera, *s, pi));
    EXPECT_NEAR(pm.fc, pi.fc, 1e-9 * pi.fc);
}

TEST(SeaLastra, ThinSheetAboveTheGridStaysBelowCoincidence) {
    LastraStratificata l;
    l.h1 = 0.002;
    l.nu = 0.3;
    l.E1 = 2.5e9;
    l.rho1 = 800;
    auto s = nuovo();
    ParametriPiastra p;
    ASSERT_TRUE(ParametriLastra(1.2, 2.8, l, *s, p));
    ASSERT_GT(p.fc, 6000);
    for (int f = 1; f <= 6000; ++f)
        ASSERT_GT((*s)[f], 0.0) << f;
}

TEST(SeaLastra, CoincidenceOnAWholeHertzIsRefusedAndWritesNothing) {
    // fc = 100 Hz exactly divides by zero at f = fc: the routine gives up.
    LastraStratificata l;
    l.h1 = 0.1;
    l.nu = 0.2;
    l.rho1 = 800;
    const double E0 = 12 * 800 / (0.01) * std::pow(350.9 * 350.9 / (6.2832 * 100), 2);
    auto s = nuovo(7.0);
    bool rifiutato = false;
    double E = E0;
    for (int i = 0; i < 200; ++i)
        E = std::nextafter(E, 0.0);
    // Step through the moduli next to E0 until fc comes out as exactly 100.
    for (int i = 0; i < 400 && !rifiutato; ++i, E = std::nextafter(E, 1e12)) {
        l.E1 = E;
        s->fill(7.0);
        ParametriPiastra p{1, 2, 3, 4};
        if (!ParametriLastra(4, 2.7, l, *s, p)) {
            rifiutato = true;
            EXPECT_EQ(p.fc, 1);
            EXPECT_EQ(p.massa, 3);
            for (int f = 0; f <= 6000; ++f)
                ASSERT_EQ((*s)[f], 7.0);
        }
    }
    EXPECT_TRUE(rifiutato);
}

TEST(SeaTrasmissione, BrickIndexMatchesTheReferenceAndStaysWithinTheMassLaw) {
    auto s = nuovo();
    ParametriPiastra p;
    ASSERT_TRUE(ParametriLastra(4, 2.7, mattone(), *s, p));
    auto R = nuovo();
    TrasmissioneLastra(*s, p.cL, p.massa, 0.25, 0.015, *R);
    // tests/reference/sea_library.py: R at 50, 500 and 3000 Hz.
    EXPECT_NEAR((*R)[50], 21.877755660550914, 1e-9);
    EXPECT_NEAR((*R)[500], 44.773245696523425, 1e-9);
    EXPECT_NEAR((*R)[3000], 64.37329606434815, 1e-9);
    for (int f = 1; f <= 6000; ++f) {
        const double omega = 6.2832 * f;
        const double massa = 10 * std::log10(1 + std::pow(omega * 200 / 905.322, 2)) - 5;
        ASSERT_LE((*R)[f], std::max(massa, 0.0) + 1e-12) << f;
        ASSERT_GE((*R)[f], 0.0) << f;
    }
}

TEST(SeaTrasmissione, LimpLightSheetFollowsTheFieldMassLaw) {
    // Without radiation the index is the non-resonant part: 10 lg(ω²m'²/(4π(ρ0c0)²)),
    // which sits above the field mass law, so the limit applies: R = 20 lg(ωm'/2ρ0c0) − 5 (about).
    auto sigma = nuovo();
    auto R = nuovo();
    TrasmissioneLastra(*sigma, 2000, 10, 0.0125, 0.01, *R);
    for (int f : {100, 500, 2000}) {
        const double omega = 6.2832 * f;
        const double nonRisonante = 10 * std::log10(omega * omega * 100 / (1810.644 * 1422.0797976));
        const double limite = 10 * std::log10(1 + std::pow(omega * 10 / 905.322, 2)) - 5;
        EXPECT_NEAR((*R)[f], std::min(nonRisonante, limite), 1e-9) << f;
    }
}

TEST(SeaInterpolazioni, AbsorptionIsLinearFromTheOriginAndCapped) {
    AssorbimentoBande a;
    a.fill(0.5);
    auto out = nuovo(-9);
    InterpolaAssorbimento(a, *out);
    for (int f = 0; f <= 100; ++f)
        ASSERT_NEAR((*out)[f], 0.005 * f, 1e-15) << f;
    for (int f = 100; f <= 6000; ++f)
        ASSERT_NEAR((*out)[f], 0.5, 1e-15) << f;
    // 1.2 is used as 0.99; between 125 and 160 Hz the line runs from 0.3 to 0.99.
    a.fill(0.3);
    a[2] = 1.2;
    InterpolaAssorbimento(a, *out);
    EXPECT_NEAR((*out)[160], 0.99, 1e-12);
    EXPECT_NEAR((*out)[140], 0.3 + (0.99 - 0.3) * 15 / 35, 1e-12);
    EXPECT_NEAR((*out)[6000], 0.3, 1e-12);
}

TEST(SeaInterpolazioni, SpectrumLeavesTheTopUntouched) {
    Spectrum21 v;
    for (int b = 0; b < kBandCount; ++b)
        v[b] = 30 + b;
    auto out = nuovo(-5);
    InterpolaSpettro(v, *out);
    EXPECT_NEAR((*out)[25], 15.0, 1e-12); // through the origin: 30·25/50
    EXPECT_NEAR((*out)[50], 30.0, 1e-12);
    EXPECT_NEAR((*out)[1000], 43.0, 1e-12);
    EXPECT_NEAR((*out)[4500], 49.5, 1e-12);
    EXPECT_NEAR((*out)[5000], 50.0, 1e-12);
    EXPECT_EQ((*out)[5001], -5);
    EXPECT_EQ((*out)[6000], -5);
}

TEST(SeaIntercapedine, FibreTerms) {
    auto alfa = nuovo(0.5);
    auto out = nuovo();
    // Absent layer: −10 lg 0.98 ≈ 0.0877 dB everywhere.
    TermineFibra(false, 0, 0, *alfa, *out);
    EXPECT_NEAR((*out)[1], 0.0877392431, 1e-10);
    EXPECT_NEAR((*out)[6000], 0.0877392431, 1e-10);
    // Present: A = 10 lg(1/0.5) − 10 lg 0.98, B = 20 lg(π·f·0.05·40/452.661) − 5.5.
    TermineFibra(true, 0.05, 40, *alfa, *out);
    for (int f : {100, 1000, 6000}) {
        const double A = 10 * std::log10(2.0) - 10 * std::log10(0.98);
        const double B = 20 * std::log10(3.1416 * f * 0.05 * 40 / 452.661) - 5.5;
        EXPECT_NEAR((*out)[f], 10 * std::log10(std::pow(10, A / 10) + std::pow(10, B / 10)), 1e-9);
    }
    // A coefficient of 1 takes its lower neighbour, written back.
    (*alfa)[300] = 1.0;
    (*alfa)[299] = 0.4;
    TermineFibra(true, 0.05, 40, *alfa, *out);
    EXPECT_EQ((*alfa)[300], 0.4);
}

TEST(SeaIntercapedine, ConnectionTermsWithoutConnections) {
    auto sigma = nuovo(0.5);
    auto out = nuovo(3);
    TermineConnessioni(10, 0.03, 2500, *sigma, 0, 2.8, *out);
    EXPECT_EQ((*out)[1], 3);
    EXPECT_EQ((*out)[6000], 3);
    TermineConnessioniPuntuali(10, 0.0125, 0.03, 2000, *sigma, 0, *out);
    EXPECT_EQ((*out)[1], 0);
    EXPECT_EQ((*out)[6000], 0);
    // k = 20 point fixings: by hand at 1000 Hz.
    TermineConnessioniPuntuali(10, 0.0125, 0.03, 2000, *sigma, 20, *out);
    const double omega = 6.2832 * 1000;
    const double atteso = 20 * (1.29 * 2.3 * 0.0125 * 0.0125 * 2000 / (6.2832 * 350.9 * 10) +
                                452.661 * 0.5 * 0.0125 / (10 * omega * 0.03));
    EXPECT_NEAR((*out)[1000], atteso, 1e-15);
}

TEST(SeaRisonanze, DoubleLeafFrequenciesMatchThePhysics) {
    // Mass-air-mass resonance, textbook form 1/(2π)·sqrt(ρ0c0²/d·(1/m1 + 1/m2)):
    // 126.861 Hz for 10 + 10 kg/m² on 50 mm (the program's π gives 126.8608).
    EXPECT_NEAR(FrequenzaRisonanza(10, 10, 0.05), 126.861, 0.01);
    EXPECT_NEAR(FrequenzaRisonanza(10, 10, 0.05), 126.86076766878763, 1e-9);
    // Cavity frequency c0/(2πd) = 1116.95 Hz.
    EXPECT_NEAR(FrequenzaIntercapedine(0.05), 1116.9467787114845, 1e-9);
}

TEST(SeaRisonanze, MassLawBelowTheResonanceSumAbove) {
    auto R1 = nuovo(20), R2 = nuovo(25), D = nuovo(3), zero = nuovo(), out = nuovo();
    RisultatoFrequenze(*R1, *R2, 10, 10, 0.05, *D, *zero, *zero, *out);
    EXPECT_NEAR((*out)[126], 20 * std::log10(20.0 * 126) - 48, 1e-9);
    EXPECT_NEAR((*out)[50], 20 * std::log10(20.0 * 50) - 48, 1e-9);
    EXPECT_NEAR((*out)[127], 48, 1e-9);
    EXPECT_NEAR((*out)[6000], 48, 1e-9);
    // Added transmission: τ = 10^(−4.8) + 10^(−5) → 46.79 dB.
    auto tau = nuovo(1e-5);
    RisultatoFrequenze(*R1, *R2, 10, 10, 0.05, *D, *tau, *zero, *out);
    EXPECT_NEAR((*out)[1000], -10 * std::log10(std::pow(10, -4.8) + 1e-5), 1e-9);
    // One leaf without mass: the plain sum everywhere.
    RisultatoFrequenze(*R1, *R2, 10, 0, 0.05, *D, *zero, *zero, *out);
    EXPECT_NEAR((*out)[50], 48, 1e-9);
}

TEST(SeaBande, EachBandAveragesItsWholeHertzRange) {
    // W(f) = f: each band is the mean of its range, (first + last)/2.
    auto R1 = std::make_unique<SpettroHertz>();
    for (int f = 0; f <= 6000; ++f)
        (*R1)[f] = f;
    auto zero = nuovo(), R2 = nuovo();
    Spectrum21 b;
    RisultatoBande(*R1, *R2, *zero, 100, 0, 0, b, *zero);
    const int limiti[21][2] = {
        {44, 56},     {57, 70},     {71, 89},     {90, 111},    {112, 140},   {141, 177},   {178, 223},
        {224, 281},   {282, 354},   {355, 446},   {447, 561},   {562, 707},   {708, 890},   {891, 1121},
        {1122, 1412}, {1413, 1777}, {1778, 2238}, {2239, 2817}, {2818, 3547}, {3548, 4466}, {4467, 5623}};
    for (int k = 0; k < 21; ++k)
        EXPECT_NEAR(b[k], (limiti[k][0] + limiti[k][1]) / 2.0, 1e-9) << k;
}

TEST(SeaBande, AdditionGoesToTheHeavierLeaf) {
    auto R1 = nuovo(30), R2 = nuovo(40), zero = nuovo(), add = nuovo(1000);
    Spectrum21 b;
    // m2 heavier: R2 becomes 10 lg(10^4 + 1000) and is written back.
    RisultatoBande(*R1, *R2, *zero, 5, 50, 0.1, b, *add);
    EXPECT_NEAR((*R2)[2000], 10 * std::log10(11000.0), 1e-9);
    EXPECT_EQ((*R1)[2000], 30);
}

TEST(SeaCavita, SolverWithoutMassLayersGivesTheFibreTermsAlone) {
    ContenutoIntercapedine cav;
    std::array<SpettroHertz, 3> alfa{};
    auto zero = nuovo(), Rcav = nuovo(), inv = nuovo(-1);
    double tFtot = -1;
    ASSERT_TRUE(RisolviPareteDoppia(1.2, 2.8, *zero, *zero, cav, alfa, *Rcav, tFtot, *inv));
    // Three absent fibre layers ≈ 0.26 dB; invMass untouched.
    EXPECT_NEAR((*Rcav)[500], -30 * std::log10(0.98), 1e-9);
    EXPECT_EQ((*inv)[500], -1);
    EXPECT_EQ(tFtot, 0);
}

TEST(SeaLastra, CoincidenceFarAboveAnyIntegerIsHandledWithoutOverflow) {
    // 0.00001 mm at 1 GPa: fc = 350.9^2/6.2832 * sqrt(12*800/(1e9*1e-16)) = 6.0719e9 Hz,
    // beyond the largest int; the whole grid then lies below coincidence.
    LastraStratificata l;
    l.h1 = 1e-8;
    l.nu = 0.2;
    l.E1 = 1e9;
    l.rho1 = 800;
    auto sigma = nuovo();
    ParametriPiastra p;
    ASSERT_TRUE(ParametriLastra(4, 2.7, l, *sigma, p));
    EXPECT_NEAR(p.fc / 6.0719e9, 1.0, 1e-3);
    for (int f = 1; f <= kFrequenzaMassima; ++f)
        ASSERT_TRUE(std::isfinite((*sigma)[f])) << f;
}
