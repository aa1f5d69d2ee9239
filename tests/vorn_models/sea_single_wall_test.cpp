// SEA single wall: worked values from an independent script written from the
// rules (tests/reference/sea_single_wall.py prints them), and the identities of the layer combination.
#include "vorn/models/sea_single_wall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::models;

namespace {

StratoSEA laterizio(double mm, double GPa) {
    return StratoSEA{mm, 800, GPa, 0.015, 0.2};
}

IngressoPareteSEASingola muro(int righe, double GPa = 3) {
    IngressoPareteSEASingola in;
    in.Lx = 4;
    in.Ly = 2.7;
    in.foglia.righe = righe;
    for (auto& s : in.foglia.strati)
        s = laterizio(250, GPa);
    return in;
}

} // namespace

TEST(SeaPareteSingola, BrickWallBandsAndRating) {
    // 250 mm, 800 kg/m³, 3 GPa (used as stored: 3 − 2 < 2), η 0.015, 4 × 2.7 m.
    // Script: per-hertz index of the plate averaged over the whole-hertz bands.
    const double atteso[21] = {21.832831, 22.507372, 24.136080, 26.699582, 29.238029, 31.854540, 34.466589,
                               37.064059, 39.661472, 42.256459, 44.837873, 47.415327, 49.985576, 52.539613,
                               55.079145, 57.592373, 60.080522, 62.540585, 64.968347, 67.363729, 69.723443};
    const auto r = CalcolaPareteSEASingola(muro(1));
    ASSERT_TRUE(r.has_value());
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(r->SpettroRisultato[b], atteso[b], 2e-6) << b;
    EXPECT_EQ(r->IndiceRw, 48);
    EXPECT_EQ(r->AdattamentoC, -2);
    EXPECT_EQ(r->AdattamentoCtr, -7);
    EXPECT_DOUBLE_EQ(r->AreaElemento, 10.8);
    // Element values of this run: fc ≈ 140 Hz, m' = 200 kg/m², η of the leaf.
    EXPECT_NEAR(r->FrequenzaCritica, 140.2235, 1e-4);
    EXPECT_DOUBLE_EQ(r->MassaSuperficialeElemento, 200);
    EXPECT_DOUBLE_EQ(r->FattorePerditaInterno, 0.015);
}

TEST(SeaPareteSingola, LayersCombineWithTheWeightsOfTheModel) {
    const auto uno = CalcolaPareteSEASingola(muro(1));
    const auto due = CalcolaPareteSEASingola(muro(2));
    const auto tre = CalcolaPareteSEASingola(muro(3));
    ASSERT_TRUE(uno && due && tre);
    // Two identical layers: 10 lg 4 above one; three: 10 lg 10 = 10 dB.
    for (int b = 0; b < 21; ++b) {
        EXPECT_NEAR(due->SpettroRisultato[b] - uno->SpettroRisultato[b], 10 * std::log10(4.0), 1e-9);
        EXPECT_NEAR(tre->SpettroRisultato[b] - uno->SpettroRisultato[b], 10.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(tre->MassaSuperficialeElemento, 600);
}

TEST(SeaPareteSingola, ThreeLayersWithBondedFaces) {
    // tests/reference/sea_single_wall.py: 120 mm at 5 GPa (used as 3)
    // damped on its first face; 80 mm at 3.9 GPa damped on both faces (the
    // second bonded on the pair); 200 mm at 6 GPa (used as 4). The damping
    // layers stiffen and load the plates but stay out of the resonant h.
    IngressoPareteSEASingola in;
    in.Lx = 3.5;
    in.Ly = 2.6;
    in.foglia.righe = 3;
    in.foglia.strati = {StratoSEA{120, 800, 5, 0.01, 0.2}, StratoSEA{80, 1400, 3.9, 0.015, 0.25},
                        StratoSEA{200, 1000, 6, 0.01, 0.2}};
    const StratoSEA smorzanteA{5, 1200, 0.5, 0.1, 0.3};
    in.foglia.smorzanteAttivo[0] = true;
    in.foglia.smorzanti[0] = smorzanteA;
    in.foglia.smorzanteAttivo[2] = true;
    in.foglia.smorzanti[2] = smorzanteA;
    in.foglia.smorzanteAttivo[3] = true;
    in.foglia.smorzanti[3] = StratoSEA{3, 1500, 1.2, 0.2, 0.3};
    const double atteso[21] = {
        32.973830589, 34.855796184, 36.483347495, 38.077550228, 39.653960559, 41.063282345, 42.261935479,
        43.348792930, 44.147079448, 46.003836498, 48.646103098, 51.293583054, 53.943970000, 56.588912989,
        59.230902967, 61.858069633, 64.471653388, 67.067927015, 69.641253420, 72.189683667, 74.707240166};
    const auto r = CalcolaPareteSEASingola(in);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(r->SpettroRisultato[b], atteso[b], 1e-6) << b;
    // ISO 717-1 in the script as well.
    EXPECT_EQ(r->IndiceRw, 54);
    EXPECT_EQ(r->AdattamentoC, -1);
    EXPECT_EQ(r->AdattamentoCtr, -5);
}

// Published cases (tests/reference/sea_single_wall.py prints the model: Rw 47 and 58): 100 mm of
// reinforced concrete, 230 kg/m2, measured Rw 49 (Bies, Hansen & Howard, Engineering Noise Control 5e
// (2017), Table 7.6, octaves 37 36 45 52 59 dB rated by the octave rule of ISO 717-1; transcribed in
// github.com/jmrplens/phonometry tests/reference_data/transmission_loss.py); and the mass law of
// EN 12354-1:2000 Annex B, Rw = 37.5 lg m' - 42, for 100 and 200 mm. Cast concrete of data/. Within
// 2 dB, the spread of a laboratory measurement of Rw.
TEST(SeaPareteSingola, ConcreteAgainstAPublishedMeasurementAndTheMassLaw) {
    struct Caso {
        double mm, pubblicato;
    };
    for (const Caso c : {Caso{100, 49}, Caso{100, 37.5 * std::log10(230.0) - 42},
                         Caso{200, 37.5 * std::log10(460.0) - 42}}) {
        IngressoPareteSEASingola in = muro(1);
        in.foglia.strati[0] = StratoSEA{c.mm, 2300, 30, 0.005, 0.2};
        const auto r = CalcolaPareteSEASingola(in);
        ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
        EXPECT_NEAR(r->IndiceRw, c.pubblicato, 2.0) << c.mm;
    }
}

TEST(SeaPareteSingola, MasonryModulusIsLoweredFromFourGigapascal) {
    // 5 GPa is used as 3, 4 GPa as 2, 3.9 GPa as it is.
    const auto cinque = CalcolaPareteSEASingola(muro(1, 5));
    const auto tre = CalcolaPareteSEASingola(muro(1, 3));
    const auto quattro = CalcolaPareteSEASingola(muro(1, 4));
    const auto due = CalcolaPareteSEASingola(muro(1, 2));
    const auto treNove = CalcolaPareteSEASingola(muro(1, 3.9));
    ASSERT_TRUE(cinque && tre && quattro && due && treNove);
    EXPECT_EQ(cinque->SpettroRisultato, tre->SpettroRisultato);
    EXPECT_EQ(quattro->SpettroRisultato, due->SpettroRisultato);
    // A softer plate has the higher coincidence: fc ∝ 1/sqrt(E).
    EXPECT_NEAR(quattro->FrequenzaCritica / treNove->FrequenzaCritica, std::sqrt(3.9 / 2), 1e-9);
}

TEST(SeaPareteSingola, DampingLayerRaisesTheLossFactorOnceForEitherFace) {
    IngressoPareteSEASingola uno = muro(1);
    uno.foglia.smorzanteAttivo[0] = true;
    uno.foglia.smorzanti[0] = StratoSEA{2, 1200, 0.5, 0.3, 0.3};
    IngressoPareteSEASingola entrambi = uno;
    entrambi.foglia.smorzanteAttivo[1] = true;
    entrambi.foglia.smorzanti[1] = StratoSEA{2, 1200, 0.5, 0.3, 0.3};
    const auto a = CalcolaPareteSEASingola(uno);
    const auto b = CalcolaPareteSEASingola(entrambi);
    const auto nudo = CalcolaPareteSEASingola(muro(1));
    ASSERT_TRUE(a && b && nudo);
    EXPECT_DOUBLE_EQ(a->MassaSuperficialeElemento, 202.4);
    EXPECT_DOUBLE_EQ(b->MassaSuperficialeElemento, 204.8);
    // More damping and mass: never less insulation in the rated range.
    for (int b0 = Hz100; b0 <= Hz3150; ++b0)
        EXPECT_GT(a->SpettroRisultato[b0], nudo->SpettroRisultato[b0]) << b0;
    // Thickness-weighted loss factor: (250·0.015 + 2·0.3)/252.
    EXPECT_NEAR(a->FattorePerditaInterno, (250 * 0.015 + 2 * 0.3) / 252, 1e-15);
}

TEST(SeaPareteSingola, InvalidInputsGiveAnErrorAndNoResult) {
    struct Caso {
        const char* nome;
        void (*guasta)(IngressoPareteSEASingola&);
    };
    const Caso casi[] = {
        {"zero width", [](IngressoPareteSEASingola& in) { in.Lx = 0; }},
        {"non-numeric height", [](IngressoPareteSEASingola& in) { in.Ly = NAN; }},
        {"no rows", [](IngressoPareteSEASingola& in) { in.foglia.righe = 0; }},
        {"zero thickness", [](IngressoPareteSEASingola& in) { in.foglia.strati[0].Spessore = 0; }},
        {"zero density", [](IngressoPareteSEASingola& in) { in.foglia.strati[0].Densita = 0; }},
        {"zero modulus", [](IngressoPareteSEASingola& in) { in.foglia.strati[0].ModuloYoung = 0; }},
        {"Poisson 1", [](IngressoPareteSEASingola& in) { in.foglia.strati[0].Poisson = 1; }},
        {"zero loss factor", [](IngressoPareteSEASingola& in) { in.foglia.strati[0].FattorePerdita = 0; }},
        {"damping of no density",
         [](IngressoPareteSEASingola& in) {
             in.foglia.smorzanteAttivo[1] = true;
             in.foglia.smorzanti[1] = StratoSEA{2, 0, 0.5, 0.3, 0.3};
         }},
        {"second row of no thickness",
         [](IngressoPareteSEASingola& in) {
             in.foglia.righe = 2;
             in.foglia.strati[1].Spessore = -5;
         }},
    };
    for (const Caso& c : casi) {
        IngressoPareteSEASingola in = muro(1);
        c.guasta(in);
        const auto r = CalcolaPareteSEASingola(in);
        ASSERT_FALSE(r.has_value()) << c.nome;
        EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido) << c.nome;
        EXPECT_FALSE(r.error().dettaglio.empty()) << c.nome;
    }
    // A negative width is read as its absolute value.
    IngressoPareteSEASingola negativo = muro(1);
    negativo.Lx = -4;
    EXPECT_TRUE(CalcolaPareteSEASingola(negativo).has_value());
}

TEST(SeaPareteSingola, LayerValuesBeyondPhysicalBoundsStopWithTheCalculationError) {
    // Each of these once drove the coincidence frequency past 2.1e9 Hz, or is no material.
    const StratoSEA casi[] = {
        {0.00001, 800, 3, 0.015, 0.2}, {250, 800, 1e-13, 0.015, 0.2}, {20000, 800, 3, 0.015, 0.2},
        {250, 0.1, 3, 0.015, 0.2},     {250, 1e6, 3, 0.015, 0.2},     {250, 800, 1e4, 0.015, 0.2},
    };
    for (const StratoSEA& s : casi) {
        auto in = muro(1);
        in.foglia.strati[0] = s;
        const auto r = CalcolaPareteSEASingola(in);
        ASSERT_FALSE(r.has_value()) << s.Spessore << " " << s.Densita << " " << s.ModuloYoung;
        EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido) << r.error().dettaglio;
    }
    // A damping layer is held to the same bounds.
    auto in = muro(1);
    in.foglia.smorzanteAttivo[0] = true;
    in.foglia.smorzanti[0] = StratoSEA{0.00001, 1200, 0.5, 0.3, 0.3};
    const auto r = CalcolaPareteSEASingola(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido);
}
