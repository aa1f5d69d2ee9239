#include "vorn/models/double_wall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::models;

namespace {

// Materials (materials.md): float glass, standard plasterboard, solid clay brick.
constexpr RigaStrato kVetro4{{4, 2500, 70, 0.004, 0.2}, 1}; // 10 kg/m²
constexpr RigaStrato kCartongesso2{{12.5, 680, 2.0, 0.0125, 0.3}, 2};
constexpr RigaStrato kMattone120{{120, 1800, 12.6, 0.01, 0.2}, 1};
// Rock wool 50 mm, r = 15 kPa s/m²: Rs = 750 Pa s/m; a plasterboard row inside the cavity.
constexpr StratoIntercapedine kLanaRoccia50{50, true, 750, 0, 0, 0, 0, 1};
constexpr StratoIntercapedine kCartongessoInterno{12.5, false, 0, 680, 2.0, 0.3, 0.0125, 1};

PareteDoppiaInput vetrocamera(double dMm = 16) {
    PareteDoppiaInput in;
    in.geometria = {1.23, 1.48};
    in.ProfonditaIntercapedine = dMm;
    in.Parete1 = {kVetro4};
    in.Parete2 = {kVetro4};
    in.SpessoreTotale = 8 + dMm;
    return in;
}

PareteDoppiaInput muratura(std::vector<StratoIntercapedine> strati) {
    PareteDoppiaInput in;
    in.geometria = {4, 2.7};
    in.ProfonditaIntercapedine = 100;
    in.riempimento = RiempimentoIntercapedine::Generico;
    in.Parete1 = {kMattone120};
    in.Parete2 = {kMattone120};
    in.StratiIntercapedine = std::move(strati);
    in.SpessoreTotale = 340;
    return in;
}

PareteDoppiaRisultato calcola(const PareteDoppiaInput& in, const VerificaRelazione& verifica = {}) {
    auto r = CalcolaPareteDoppia(in, verifica);
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().dettaglio);
    return r.value_or(PareteDoppiaRisultato{});
}

// The reference integrates over the angle by the 2 560-step trapezoid, the
// model by Gauss points graded around the peaks: 0.01 dB covers both.
void expectSpectrum(const Spectrum21& s, const Spectrum21& atteso) {
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(s[i], atteso[i], 0.01) << "band " << i;
}

} // namespace

// Reference spectra from an independent implementation of the leaf condensation,
// radiation efficiency, total loss factor, the angle-integrated series-impedance
// transmission with a Delany-Bazley cavity and the double-wall steps, with an
// independent ISO 717-1 rating: tests/reference/double_wall.py prints the spectra of
// this file.
TEST(PareteDoppia, InsulatingGlassFourSixteenFourMatchesWorkedValues) {
    const auto r = calcola(vetrocamera());
    // Bands below f0/2 = 148.5 Hz are held at the joined 8 mm plate's R.
    expectSpectrum(
        r.elemento.SpettroCalcolato,
        {{13.4943, 15.3808, 17.3732, 15.8871, 8.5884,  10.9482, 15.5774, 22.3265, 26.5681, 29.7063, 32.1658,
          34.4546, 36.6396, 38.5443, 40.3052, 42.0114, 43.1530, 43.3909, 38.5220, 29.9081, 33.5838}});
    EXPECT_EQ(r.elemento.IndiceRw, 32);
    EXPECT_EQ(r.elemento.AdattamentoC, -3);   // -3.12
    EXPECT_EQ(r.elemento.AdattamentoCtr, -8); // -8.12
    EXPECT_NEAR(r.FrequenzaRisonanza, 84 * std::sqrt(0.2 / 0.016), 1e-9);
    EXPECT_NEAR(r.elemento.FrequenzaCritica, 3142.484, 1e-3);
    EXPECT_EQ(r.lastre, 2);
    EXPECT_EQ(r.intercapedine.SpessoreAria, 0.016);
    EXPECT_EQ(r.intercapedine.SpessoreAssorbente, 0);
    EXPECT_EQ(r.intercapedine.ResistivitaFlussoIntercapedine, 6000);
    EXPECT_TRUE(r.elemento.RisultatoAccettato);
    EXPECT_EQ(r.elemento.SpettroRisultato, r.elemento.SpettroCalcolato);
    EXPECT_NEAR(r.elemento.AreaElemento, 1.23 * 1.48, 1e-12);
}

TEST(PareteDoppia, FibrousFillMakesTheWholeCavityAbsorber) {
    PareteDoppiaInput in;
    in.geometria = {4, 2.7};
    in.ProfonditaIntercapedine = 100;
    in.riempimento = RiempimentoIntercapedine::Fibroso;
    in.Parete1 = {kCartongesso2};
    in.Parete2 = {kCartongesso2};
    in.SpessoreTotale = 150;
    const auto r = calcola(in);
    EXPECT_EQ(r.intercapedine.SpessoreAria, 0);
    EXPECT_EQ(r.intercapedine.SpessoreAssorbente, 0.1);
    EXPECT_EQ(r.intercapedine.ResistivitaFlussoIntercapedine, 6000);
    EXPECT_NEAR(r.FrequenzaRisonanza, 60 * std::sqrt((2 / 17.0) / 0.1), 1e-9);
    expectSpectrum(
        r.elemento.SpettroCalcolato,
        {{14.1335, 17.6682, 20.6108, 23.0158, 25.2320, 27.5512, 29.5702, 31.5357, 33.5216, 35.5147, 37.3014,
          39.0302, 40.5884, 41.6091, 41.5594, 35.7853, 33.8435, 37.8501, 41.5161, 45.0057, 48.1508}});
    // 39 with the former 20-step angle integral, whose zig-zag above coincidence raised 3150 Hz.
    EXPECT_EQ(r.elemento.IndiceRw, 38);
    // Both plates carry η1 + η2.
    EXPECT_EQ(r.PerditaLastre[0], r.PerditaLastre[1]);
    EXPECT_NEAR(r.PerditaLastre[0], r.elemento.PerditaTotale, 1e-15);
}

// Brick leaves with 50 mm rock wool and a plasterboard row in a 100 mm cavity:
// three plates, the air gap what the rows leave.
TEST(PareteDoppia, GenericFillAddsAThirdPlateAndAPorousLayer) {
    const auto r = calcola(muratura({kLanaRoccia50, kCartongessoInterno}));
    EXPECT_EQ(r.lastre, 3);
    EXPECT_NEAR(r.intercapedine.SpessoreAria, 0.1 - 0.0125 - 0.05, 1e-15);
    EXPECT_NEAR(r.intercapedine.SpessoreAssorbente, 0.05, 1e-15);
    EXPECT_NEAR(r.intercapedine.ResistivitaFlussoIntercapedine, 750 / 0.05, 1e-9);
    EXPECT_NEAR(r.MassaLastra3, 0.0125 * 680, 1e-12);
    EXPECT_NEAR(r.RigidezzaLastra3, 0.0125 * (0.0125 * 0.0125 * 2e9 / (1 - 0.09)) / 12, 1e-6);
    EXPECT_NEAR(r.FrequenzaRisonanza, 60 * std::sqrt((2 / 216.0) / 0.1), 1e-9);
    expectSpectrum(
        r.elemento.SpettroCalcolato,
        {{39.3628, 41.3944, 43.3331, 44.9512, 46.2592, 46.9209, 45.1526, 40.5014, 44.3469, 48.5558, 52.0017,
          55.3066, 58.5591, 61.5030, 64.3917, 67.5445, 70.3689, 73.1829, 76.0932, 79.0967, 81.9029}});
    EXPECT_EQ(r.elemento.IndiceRw, 56);
    EXPECT_EQ(r.elemento.AdattamentoC, -1);
    EXPECT_EQ(r.elemento.AdattamentoCtr, -5);
    // At 5000 Hz the three plates carry η1 + η2 + η3 + m3 / (485 sqrt f).
    const double eta3 = 0.0125 + 8.5 / (485 * std::sqrt(5000.0));
    EXPECT_NEAR(r.PerditaLastre[2], r.elemento.PerditaTotale + eta3, 1e-12);
}

// Absorbing rows in series: the fill's resistivity is ΣRs / Σh (280 + 450 Pa s/m
// over 70 mm = 10 428.6 Pa s/m²), not ΣRs/h = 7000 + 15 000.
TEST(PareteDoppia, StackedAbsorbersGiveTheSeriesResistivity) {
    const auto r = calcola(muratura({{40, true, 280, 0, 0, 0, 0, 1}, {30, true, 450, 0, 0, 0, 0, 1}}));
    EXPECT_NEAR(r.intercapedine.ResistivitaFlussoIntercapedine, 730 / 0.07, 1e-9);
    EXPECT_NEAR(r.intercapedine.SpessoreAssorbente, 0.07, 1e-15);
    EXPECT_NEAR(r.intercapedine.SpessoreAria, 0.03, 1e-15);
    // Only absorbing rows: a third plate of no mass, stiffness or loss, still three plates.
    EXPECT_EQ(r.lastre, 3);
    EXPECT_EQ(r.MassaLastra3, 0);
    EXPECT_EQ(r.RigidezzaLastra3, 0);
    expectSpectrum(
        r.elemento.SpettroCalcolato,
        {{39.2764, 41.2724, 43.1854, 44.7828, 46.0653, 46.6674, 44.6101, 39.5537, 43.5702, 47.7007, 51.0750,
          54.3099, 57.4930, 60.3730, 63.1974, 66.2783, 69.0425, 71.7994, 74.6497, 77.5929, 80.3464}});
    // One row: the same as the row's own resistivity.
    const auto una = calcola(muratura({kLanaRoccia50}));
    EXPECT_NEAR(una.intercapedine.ResistivitaFlussoIntercapedine, 15000, 1e-9);
    // No absorbing row: resistivity 1, no absorber.
    const auto nessuna = calcola(muratura({kCartongessoInterno}));
    EXPECT_EQ(nessuna.intercapedine.ResistivitaFlussoIntercapedine, 1);
    EXPECT_EQ(nessuna.intercapedine.SpessoreAssorbente, 0);
    // An absorbing row of no resistance counts as none.
    const auto zero = calcola(muratura({{50, true, 0, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(zero.intercapedine.ResistivitaFlussoIntercapedine, 1);
}

TEST(PareteDoppia, MassAirMassResonanceOfTwoTenKilogramLeaves) {
    // m1 = m2 = 10 kg/m², d = 0.1 m: 84 sqrt(2) ≈ 118.8 Hz empty, 60 sqrt(2) ≈ 84.9 Hz filled.
    auto in = vetrocamera(100);
    EXPECT_NEAR(calcola(in).FrequenzaRisonanza, 118.79, 0.01);
    in.riempimento = RiempimentoIntercapedine::Fibroso;
    EXPECT_NEAR(calcola(in).FrequenzaRisonanza, 84.85, 0.01);
    in.riempimento = RiempimentoIntercapedine::Generico;
    EXPECT_NEAR(calcola(in).FrequenzaRisonanza, 84.85, 0.01);
}

TEST(PareteDoppia, MinimumGapKeepsTheAbsorber) {
    // 2 mm absorber beside a 1 mm air gap: the gap becomes 5 mm, 7 mm in all.
    auto in = muratura({{2, true, 30, 0, 0, 0, 0, 1}});
    in.ProfonditaIntercapedine = 3;
    const auto r = calcola(in);
    EXPECT_NEAR(r.intercapedine.SpessoreAria, 0.005, 1e-15);
    EXPECT_NEAR(r.intercapedine.SpessoreAssorbente, 0.002, 1e-15);
    // An empty Text9 reads as 10 mm.
    auto vuoto = vetrocamera();
    vuoto.ProfonditaIntercapedine.reset();
    const auto v = calcola(vuoto);
    EXPECT_TRUE(v.ProfonditaPredefinita);
    EXPECT_EQ(v.intercapedine.SpessoreAria, 0.01);
    EXPECT_NEAR(v.FrequenzaRisonanza, 84 * std::sqrt(0.2 / 0.01), 1e-9);
}

// Reciprocity: the series-impedance model is symmetric in its two leaves.
TEST(PareteDoppia, ExchangingTheLeavesChangesNothing) {
    PareteDoppiaInput in;
    in.geometria = {4, 2.7};
    in.ProfonditaIntercapedine = 75;
    in.Parete1 = {kVetro4};
    in.Parete2 = {kCartongesso2};
    in.SpessoreTotale = 104;
    for (auto fill : {RiempimentoIntercapedine::Vuoto, RiempimentoIntercapedine::Fibroso}) {
        in.riempimento = fill;
        const auto a = calcola(in);
        std::swap(in.Parete1, in.Parete2);
        const auto b = calcola(in);
        for (int i = 0; i < kBandCount; ++i)
            EXPECT_NEAR(a.elemento.SpettroCalcolato[i], b.elemento.SpettroCalcolato[i], 1e-9);
    }
}

TEST(PareteDoppia, ElementQuantitiesAndLossFactorOverTheWholeThickness) {
    // Two leaves of 0.1 m with η = 0.01 and a 0.1 m cavity: 0.002 / 0.3.
    PareteDoppiaInput in;
    in.geometria = {4, 2.7};
    in.ProfonditaIntercapedine = 100;
    constexpr RigaStrato calcestruzzo{{100, 2300, 30, 0.01, 0.2}, 1};
    constexpr RigaStrato gasbeton{{100, 500, 1.7, 0.01, 0.2}, 1};
    in.Parete1 = {calcestruzzo};
    in.Parete2 = {gasbeton};
    in.SpessoreTotale = 300;
    const auto r = calcola(in);
    EXPECT_NEAR(r.elemento.FattorePerditaInterno, 0.002 / 0.3, 1e-15);
    EXPECT_NEAR(r.elemento.MassaSuperficialeElemento, 280, 1e-9);
    EXPECT_NEAR(r.elemento.MassaLastra1, 230, 1e-9);
    EXPECT_NEAR(r.elemento.MassaLastra2, 50, 1e-9);
    // fc by hand: c0²/2π sqrt(12 ρ (1 - ν²) / (E h²)); the mean of the two, not the lower.
    const auto fc = [](double rho, double E) {
        return 350.9 * 350.9 / 6.2832 * std::sqrt(12 * rho * 0.96 / (E * 1e9 * 0.01));
    };
    EXPECT_NEAR(r.elemento.FrequenzaCritica, (fc(2300, 30) + fc(500, 1.7)) / 2, 1e-6);
    const double B1 = 30e9 * 1e-3 / (12 * 0.96), B2 = 1.7e9 * 1e-3 / (12 * 0.96);
    EXPECT_NEAR(r.RigidezzaLastra1, B1, 1e-3);
    EXPECT_NEAR(r.RigidezzaLastra2, B2, 1e-3);
    EXPECT_NEAR(r.elemento.RigidezzaFlessionale, 0.2 * (B1 / 0.1 + B2 / 0.1), 1e-3);

    // Refused: no published result, the loss-factor sum left undivided.
    const auto rifiutato = calcola(in, [](CalcoloInCorso&) { return false; });
    EXPECT_FALSE(rifiutato.elemento.RisultatoAccettato);
    EXPECT_NEAR(rifiutato.elemento.FattorePerditaInterno, 0.002, 1e-15);
    EXPECT_EQ(rifiutato.elemento.SpettroRisultato, Spectrum21{});
}

TEST(PareteDoppia, RelationCheckSeesTheLeavesAndMovesTheResult) {
    double m1 = 0, m2 = 0, m = 0;
    const auto r = calcola(vetrocamera(), [&](CalcoloInCorso& c) {
        m1 = c.MassaLastra1;
        m2 = c.MassaLastra2;
        m = c.MassaSuperficialeElemento;
        AllineaARelazione(c, 12 * std::log10(c.MassaLastra1 + c.MassaLastra2) + 17); // relation 18: 32.61 dB
        return true;
    });
    EXPECT_EQ(m1, 10);
    EXPECT_EQ(m2, 10);
    EXPECT_EQ(m, 20);
    // Δ = 32 - 32.61 = -0.61: the curve rises by round(-0.61) = 1 dB, the bands by 0.61.
    EXPECT_EQ(r.elemento.IndiceRw, 33);
    EXPECT_NEAR(r.elemento.SpettroRisultato[Hz500], 32.1658 + 12 * std::log10(20.0) + 17 - 32, 0.01);
}

TEST(PareteDoppia, InvalidInputIsRefusedWithMessage230) {
    struct Caso {
        const char* nome;
        void (*guasta)(PareteDoppiaInput&);
    };
    const Caso casi[] = {
        {"zero depth", [](PareteDoppiaInput& in) { in.ProfonditaIntercapedine = 0; }},
        {"negative depth", [](PareteDoppiaInput& in) { in.ProfonditaIntercapedine = -60; }},
        {"zero element thickness", [](PareteDoppiaInput& in) { in.SpessoreTotale = 0; }},
        {"leaf without rows", [](PareteDoppiaInput& in) { in.Parete2.clear(); }},
        {"zero density", [](PareteDoppiaInput& in) { in.Parete1[0].materiale.Densita = 0; }},
        {"zero modulus", [](PareteDoppiaInput& in) { in.Parete1[0].materiale.ModuloYoung = 0; }},
        {"zero width", [](PareteDoppiaInput& in) { in.geometria.Lx = 0; }},
        {"cavity rows thicker than the cavity",
         [](PareteDoppiaInput& in) {
             in.StratiIntercapedine = {{120, true, 100, 0, 0, 0, 0, 1}};
         }},
        {"negative airflow resistance",
         [](PareteDoppiaInput& in) {
             in.StratiIntercapedine = {{20, true, -100, 0, 0, 0, 0, 1}};
         }},
        {"solid cavity row without density",
         [](PareteDoppiaInput& in) {
             in.StratiIntercapedine = {{20, false, 0, 0, 2, 0.3, 0.01, 1}};
         }},
        {"cavity row without thickness",
         [](PareteDoppiaInput& in) {
             in.StratiIntercapedine = {{0, true, 100, 0, 0, 0, 0, 1}};
         }},
    };
    for (const auto& caso : casi) {
        auto in = muratura({kLanaRoccia50});
        caso.guasta(in);
        bool chiamata = false;
        const auto r = CalcolaPareteDoppia(in, [&](CalcoloInCorso&) { return chiamata = true; });
        ASSERT_FALSE(r.has_value()) << caso.nome;
        EXPECT_EQ(r.error().messaggio, 230) << caso.nome;
        EXPECT_FALSE(chiamata) << caso.nome;
    }
}

// Rw of the model before any relation check, against typical laboratory results
// (4-16-4 units: about 30 dB; 2 x 120 mm brick with a filled 100 mm cavity: mid 50s).
TEST(PareteDoppia, RwOfCommonElementsLiesInPublishedLaboratoryRanges) {
    EXPECT_GE(calcola(vetrocamera()).elemento.IndiceRw, 27);
    EXPECT_LE(calcola(vetrocamera()).elemento.IndiceRw, 33);
    const auto mattoni = calcola(muratura({kLanaRoccia50}));
    EXPECT_GE(mattoni.elemento.IndiceRw, 52);
    EXPECT_LE(mattoni.elemento.IndiceRw, 62);
}
