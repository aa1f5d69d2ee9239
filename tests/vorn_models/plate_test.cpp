#include "vorn/models/plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vorn::models;

namespace {

// 100 mm concrete: rho 2300, E 30 GPa, nu 0.2, eta 0.01.
StratoMateriale calcestruzzo(double spessoreMm) {
    return {spessoreMm, 2300, 30, 0.01, 0.2};
}

TEST(CalcolaParametriStrati, ConcreteLeaf) {
    const std::vector<RigaStrato> righe = {{calcestruzzo(100), 1}};
    const auto p = CalcolaParametriStrati(righe);
    ASSERT_TRUE(p);
    // By hand: m' = 0.1 * 2300; B = E h^3 / (12 (1 - nu^2)) = 30e9 * 1e-3 / 11.52;
    // fc = 350.9^2 / 6.2832 * sqrt(m' / B) = 184.17 Hz.
    EXPECT_DOUBLE_EQ(p->MassaSuperficiale, 230);
    EXPECT_DOUBLE_EQ(p->FattorePerditaInterno, 0.01);
    EXPECT_NEAR(p->RigidezzaFlessionale, 2.6041667e6, 1);
    EXPECT_NEAR(p->FrequenzaCritica, 184.17, 0.01);
    EXPECT_NEAR(p->LunghezzaOndaCritica, 350.9 / 184.1685, 1e-4);
}

TEST(CalcolaParametriStrati, CountMultipliesThicknessButSeparateRowsDoNot) {
    const std::vector<RigaStrato> unaRiga = {{calcestruzzo(100), 1}};
    const std::vector<RigaStrato> conteggioDue = {{calcestruzzo(50), 2}};
    const std::vector<RigaStrato> dueRighe = {{calcestruzzo(50), 1}, {calcestruzzo(50), 1}};
    const auto a = CalcolaParametriStrati(unaRiga);
    const auto b = CalcolaParametriStrati(conteggioDue);
    const auto c = CalcolaParametriStrati(dueRighe);
    ASSERT_TRUE(a && b && c);
    EXPECT_DOUBLE_EQ(b->FrequenzaCritica, a->FrequenzaCritica);
    EXPECT_DOUBLE_EQ(c->MassaSuperficiale, 230);
    // K halves, so fc rises by sqrt(2): 260.45 Hz by hand.
    EXPECT_NEAR(c->K, a->K / 2, 1);
    EXPECT_NEAR(c->FrequenzaCritica, 260.45, 0.01);
}

TEST(CalcolaParametriStrati, ThicknessWeightedLossFactor) {
    // 12.5 mm board (eta 0.03) on 100 mm concrete (eta 0.01): (0.0125*0.03 + 0.1*0.01) / 0.1125.
    const std::vector<RigaStrato> righe = {{calcestruzzo(100), 1}, {{12.5, 700, 2.5, 0.03, 0.3}, 1}};
    const auto p = CalcolaParametriStrati(righe);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->FattorePerditaInterno, 0.0013750 / 0.1125, 1e-12);
    EXPECT_NEAR(p->MassaSuperficiale, 230 + 8.75, 1e-9);
}

TEST(CalcolaParametriStrati, DegenerateRowsAreRejectedWithTheRowNamed) {
    struct Caso {
        RigaStrato riga;
        const char* parola;
    };
    const Caso casi[] = {
        {{{0, 2300, 30, 0.01, 0.2}, 1}, "thickness"},
        {{{100, 0, 30, 0.01, 0.2}, 1}, "density"},
        {{{100, 2300, 0, 0.01, 0.2}, 1}, "Young modulus"},
        {{{100, 2300, 30, 0.01, 1.0}, 1}, "Poisson"},
        {{{100, NAN, 30, 0.01, 0.2}, 1}, "density"},
        {{{100, 2300, 30, NAN, 0.2}, 1}, "loss factor"},
        {{calcestruzzo(100), 0}, "sheet count"},
        // Beyond physical bounds: a foil of 0.00001 mm, a 20 m slab, lighter
        // than air, denser than any metal, a modulus near nothing or of no material.
        {{{0.00001, 2300, 30, 0.01, 0.2}, 1}, "thickness"},
        {{{20000, 2300, 30, 0.01, 0.2}, 1}, "thickness"},
        {{{100, 0.5, 30, 0.01, 0.2}, 1}, "density"},
        {{{100, 30000, 30, 0.01, 0.2}, 1}, "density"},
        {{{100, 2300, 1e-13, 0.01, 0.2}, 1}, "Young modulus"},
        {{{100, 2300, 5000, 0.01, 0.2}, 1}, "Young modulus"},
        {{{INFINITY, 2300, 30, 0.01, 0.2}, 1}, "thickness"},
    };
    for (const auto& c : casi) {
        const std::vector<RigaStrato> righe = {{calcestruzzo(100), 1}, c.riga};
        const auto p = CalcolaParametriStrati(righe, "leaf");
        ASSERT_FALSE(p) << c.parola;
        EXPECT_EQ(p.error().messaggio, 230);
        EXPECT_NE(p.error().dettaglio.find("row 2"), std::string::npos) << p.error().dettaglio;
        EXPECT_NE(p.error().dettaglio.find(c.parola), std::string::npos) << p.error().dettaglio;
    }
    EXPECT_FALSE(CalcolaParametriStrati(std::vector<RigaStrato>{}));
}

TEST(ValoriRadiazione, JunctionTermAndFixedValues) {
    const auto g = Geometria{4, 2.7};
    // K_j = 5.7 + 5.7 lg(960/m')^2: 5.7 at 960 kg/m2, 11.4 at 96 kg/m2.
    EXPECT_NEAR(CalcolaValoriRadiazione(184.17, 1.9053, g, 960)->Kj, 5.7, 1e-12);
    EXPECT_NEAR(CalcolaValoriRadiazione(184.17, 1.9053, g, 96)->Kj, 11.4, 1e-12);
    // Concrete leaf, 4 x 2.7 m (tests/reference/plate.py): sigma_max 2.6393, sigma_c 1.0817,
    // K_j 7.8949, alpha 0.13936.
    const double fc = 184.16851347995689;
    const auto v = CalcolaValoriRadiazione(fc, 350.9 / fc, g, 230);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->SigmaMax, 2.639339, 1e-6);
    EXPECT_NEAR(v->SigmaC, 1.081700, 1e-6);
    EXPECT_NEAR(v->Kj, 7.894922, 1e-6);
    EXPECT_NEAR(v->Alfa, 0.1393623, 1e-7);
    EXPECT_DOUBLE_EQ(v->U, 13.4);
    EXPECT_DOUBLE_EQ(v->S, 10.8);
}

TEST(ValoriRadiazione, ZeroOrMissingSizesAreErrors) {
    EXPECT_FALSE(CalcolaValoriRadiazione(184, 1.9, Geometria{0, 2.7}, 230));
    EXPECT_FALSE(CalcolaValoriRadiazione(184, 1.9, Geometria{4, NAN}, 230));
    EXPECT_FALSE(CalcolaValoriRadiazione(184, 1.9, Geometria{4, 2.7}, 0));
}

TEST(Regione, BoundariesOfTheThreeRegions) {
    const double fc = 1000;
    const double bordoC = std::pow(10.0, 1.0 / 20.0) * fc; // 1122.0 Hz
    EXPECT_EQ(Regione(500, fc), RegioneRadiazione::A);     // exactly fc/2
    EXPECT_EQ(Regione(std::nextafter(500.0, 1e9), fc), RegioneRadiazione::B);
    EXPECT_EQ(Regione(1122, fc), RegioneRadiazione::B);
    EXPECT_EQ(Regione(bordoC, fc), RegioneRadiazione::C);
    EXPECT_EQ(Regione(1123, fc), RegioneRadiazione::C);
    EXPECT_DOUBLE_EQ(Module::Delta2(500, fc), 0);
}

TEST(EfficienzaRadiazione, ConcreteLeafByRegion) {
    const double fc = 184.16851347995689;
    const double lc = 350.9 / fc;
    const auto v = *CalcolaValoriRadiazione(fc, lc, Geometria{4, 2.7}, 230);
    // (A) at 50 Hz, EN 12354-1 Annex B (tests/reference/plate.py): delta1 0.076745, delta2 0.042198,
    // sigma 0.20979.
    EXPECT_NEAR(Module::Delta1(50, fc), 0.0767449, 1e-7);
    EXPECT_NEAR(Module::Delta2(50, fc), 0.0421984, 1e-7);
    EXPECT_NEAR(EfficienzaRadiazione(50, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax), 0.2097941, 1e-7);
    // (B) is sigma_c.
    EXPECT_DOUBLE_EQ(EfficienzaRadiazione(150, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax), v.SigmaC);
    // (C) at 1000 Hz: 1/sqrt(1 - fc/f) = 1.107 > sigma_c >= 1, so sigma_c.
    EXPECT_DOUBLE_EQ(EfficienzaRadiazione(1000, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax), v.SigmaC);
    // (C) far above: 1/sqrt(1 - fc/f) drops below sigma_c and is used as it is.
    EXPECT_NEAR(EfficienzaRadiazione(4000, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax),
                1 / std::sqrt(1 - fc / 4000), 1e-12);
}

TEST(EfficienzaRadiazione, SmallPlateAboveCoincidenceRadiatesFully) {
    // 0.5 x 0.5 m plate, fc 2000 Hz: sigma_c = 0.45 sqrt(2 / 0.17545) = 1.519... too big; use a
    // smaller plate so sigma_c < 1: 0.2 x 0.2 m gives 0.45 sqrt(0.8 / 0.17545) = 0.961.
    const double fc = 2000, lc = 350.9 / fc;
    const auto v = *CalcolaValoriRadiazione(fc, lc, Geometria{0.2, 0.2}, 20);
    ASSERT_LT(v.SigmaC, 1);
    EXPECT_NEAR(v.SigmaC, 0.45 * std::sqrt(0.8 / lc), 1e-12);
    EXPECT_DOUBLE_EQ(EfficienzaRadiazione(2300, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax), 1.0);
}

TEST(CalcolaPerditaTotale, EdgeRadiationAndInternalTerms) {
    const double fc = 184.16851347995689;
    const double lc = 350.9 / fc;
    const auto v = *CalcolaValoriRadiazione(fc, lc, Geometria{4, 2.7}, 230);
    // tests/reference/plate.py: eta_edge + 452.661 sigma / (pi f m') + 0.01 at 1000 Hz, 2 rho0 c0 at 50 Hz.
    const double s1000 = EfficienzaRadiazione(1000, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax);
    EXPECT_NEAR(CalcolaPerditaTotale(1000, s1000, fc, 230, 0.01, v.U, v.S, v.Alfa), 0.02500283, 1e-8);
    const double s50 = EfficienzaRadiazione(50, fc, lc, v.U, v.S, v.SigmaC, v.SigmaMax);
    EXPECT_NEAR(CalcolaPerditaTotale(50, s50, fc, 230, 0.01, v.U, v.S, v.Alfa), 0.07932131, 1e-8);
}

TEST(Module, Log10IsBaseTen) {
    EXPECT_NEAR(Module::Log10(1000), 3, 1e-15);
    EXPECT_NEAR(Module::Log10(2), 0.30103, 1e-6);
}

} // namespace
