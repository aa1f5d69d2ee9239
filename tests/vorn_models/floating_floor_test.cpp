#include "vorn/models/floating_floor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vorn::models;

namespace {

// 100 mm concrete base floor (230 kg/m2), 35 mm screed (70 kg/m2), 5 mm resilient layer of
// 100 kg/m3 with s' = 10 MN/m3, 4 x 2.7 m.
DatiSolaioGalleggiante solaio() {
    DatiSolaioGalleggiante d;
    d.StratiParete1 = {{{100, 2300, 30, 0.01, 0.2}, 1}};
    d.StratiParete2 = {{{35, 2000, 25, 0.015, 0.2}, 1}};
    d.StratiResilienti = {{5, 100, 10, 1}};
    d.geometria = {4, 2.7};
    return d;
}

// tests/reference/floating_floor.py prints the plate (m' 300.5 with the resilient mass, H 0.14 m,
// fc 169.47 Hz, eta_int 0.010893; junction and radiation losses with m0 = 300): Rw 50, C -1.03,
// Ctr -4.79 before the relation (51, -1.51 and -5.48 with the former 20-step angle integral, whose
// zig-zag above coincidence raised the bands from 1600 Hz).
constexpr double kPiastra[kBandCount] = {35.4395, 38.3273, 39.8048, 41.0230, 41.6214, 39.4387, 33.5583,
                                         36.5706, 40.5419, 43.9183, 47.1657, 50.2071, 53.1669, 56.0986,
                                         58.9383, 61.7405, 64.5392, 67.3545, 70.1692, 72.9867, 75.0426};

bool conRelazione(CalcoloInCorso& c) {
    return VerificaRelazioneSolaioGalleggiante(c, [](int) { return true; });
}

TEST(SolaioGalleggiante, PlateSpectrumOfTheEquivalentPlate) {
    const auto r = CalcolaSolaioGalleggiante(solaio());
    ASSERT_TRUE(r) << r.error().dettaglio;
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(r->SpettroCalcolato[i], kPiastra[i], 5e-5) << "band " << i;
    EXPECT_EQ(r->IndiceRw, 50);
    EXPECT_DOUBLE_EQ(r->MassaLastra1, 230);
    EXPECT_DOUBLE_EQ(r->MassaLastra2, 70);
    EXPECT_DOUBLE_EQ(r->MassaSuperficialeElemento, 300.5);
    EXPECT_NEAR(r->FrequenzaCritica, 169.4738, 1e-4);
    EXPECT_NEAR(r->FattorePerditaInterno, 0.0015250 / 0.14, 1e-12);
}

TEST(SolaioGalleggiante, RelationSetsTheSingleNumberAndTheSpectrumKeepsItsShape) {
    // Single precision (tests/reference/floating_floor.py): kser 10, Rw,emp 23 lg 300 - 8 = 48.9738,
    // f0 = 160 sqrt((1/70 + 1/230) 10) = 69.0665 Hz, dRw = 72 - (20 lg f0 + Rw,emp / 2) = 10.7278,
    // relation 59.7015.
    const auto r = CalcolaSolaioGalleggiante(solaio(), conRelazione);
    ASSERT_TRUE(r && r->RisultatoAccettato);
    ASSERT_TRUE(r->IndiceDeltaRw);
    EXPECT_NEAR(*r->IndiceDeltaRw, 10.7278, 1e-4);
    // d = 50 - 59.7015: the reference moves by round(d) = -10, the bands by d itself.
    EXPECT_EQ(r->IndiceRw, 60);
    EXPECT_EQ(r->valutazione.TraslazioneRiferimento, 64);
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(r->SpettroRisultato[i], kPiastra[i] + 9.7015, 1e-4) << "band " << i;
    // C and Ctr on the moved spectrum with the moved Rw: 50 - 1.032 + 9.7015 - 60 = -1.33 -> -1,
    // 50 - 4.786 + 9.7015 - 60 = -5.08 -> -5.
    EXPECT_EQ(r->AdattamentoC, -1);
    EXPECT_EQ(r->AdattamentoCtr, -5);
}

TEST(SolaioGalleggiante, RelationByHand) {
    const StratoResiliente uno{5, 100, 10, 1};
    const std::vector<StratoResiliente> singolo = {uno};
    const std::vector<StratoResiliente> dueRighe = {uno, uno};
    const std::vector<StratoResiliente> conteggioDue = {{5, 100, 10, 2}};
    const std::vector<StratoResiliente> nessuno;
    const std::vector<StratoResiliente> senzaRigidezza = {{5, 100, 0, 1}};

    const auto a = CalcolaRelazioneSolaioGalleggiante(230, 70, singolo);
    EXPECT_FLOAT_EQ(a.kser, 10);
    EXPECT_NEAR(a.RwBase, 48.97379, 1e-4);
    EXPECT_NEAR(a.f0, 69.06654, 1e-4);
    EXPECT_EQ(a.messaggio, 0);
    // Two rows, or one with count 2, halve kser: f0 falls by sqrt(2) to 48.84 Hz.
    for (const auto& righe : {dueRighe, conteggioDue}) {
        const auto b = CalcolaRelazioneSolaioGalleggiante(230, 70, righe);
        EXPECT_FLOAT_EQ(b.kser, 5);
        EXPECT_NEAR(b.f0, 69.06654 / std::sqrt(2.0), 1e-3);
        EXPECT_NEAR(b.DeltaRw, 13.73805, 1e-4);
    }
    // No s' at all: f0 = 0, message 214 (f0 below 40), dRw 0, the relation is 23 lg(m) - 8.
    for (const auto& righe : {nessuno, senzaRigidezza}) {
        const auto c = CalcolaRelazioneSolaioGalleggiante(230, 70, righe);
        EXPECT_EQ(c.f0, 0);
        EXPECT_EQ(c.messaggio, 214);
        EXPECT_EQ(c.DeltaRw, 0);
        EXPECT_EQ(c.RwEmpirico, c.RwBase);
    }
    // Range edges: 250 and 500 kg/m2 are inside; 400 kg/m2 gives Rw,emp 51.85 > 50 (message 215).
    EXPECT_NE(CalcolaRelazioneSolaioGalleggiante(150, 100, singolo).messaggio, 213);
    EXPECT_NE(CalcolaRelazioneSolaioGalleggiante(400, 100, singolo).messaggio, 213);
    EXPECT_EQ(CalcolaRelazioneSolaioGalleggiante(149, 100, singolo).messaggio, 213);
    EXPECT_EQ(CalcolaRelazioneSolaioGalleggiante(401, 100, singolo).messaggio, 213);
    const std::vector<StratoResiliente> rigido = {{5, 100, 20, 1}};
    const auto d = CalcolaRelazioneSolaioGalleggiante(300, 100, rigido);
    EXPECT_EQ(d.messaggio, 215);
    EXPECT_NEAR(d.RwBase, 51.84738, 1e-4);
    // A very stiff layer on a heavy floor: dRw negative, not limited.
    const std::vector<StratoResiliente> rigidissimo = {{5, 100, 5000, 1}};
    EXPECT_LT(CalcolaRelazioneSolaioGalleggiante(300, 100, rigidissimo).DeltaRw, 0);
}

TEST(SolaioGalleggiante, NoOnTheRangeQuestionRefusesTheResult) {
    auto d = solaio();
    d.StratiResilienti.clear(); // f0 = 0: message 214
    int chiesto = 0;
    const auto r = CalcolaSolaioGalleggiante(d, [&](CalcoloInCorso& c) {
        return VerificaRelazioneSolaioGalleggiante(c, [&](int messaggio) {
            chiesto = messaggio;
            return false;
        });
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(chiesto, 214);
    EXPECT_FALSE(r->RisultatoAccettato);
    EXPECT_EQ(r->IndiceRw, 0);
    // Yes: dRw 0 and the relation 23 lg 300 - 8.
    const auto si = CalcolaSolaioGalleggiante(d, conRelazione);
    ASSERT_TRUE(si && si->RisultatoAccettato);
    EXPECT_EQ(*si->IndiceDeltaRw, 0);
    EXPECT_EQ(si->IndiceRw, 49);
}

TEST(SolaioGalleggiante, ResilientRowWithoutDensityKeepsAllResilientMassOut) {
    auto d = solaio();
    d.StratiResilienti.push_back({3, 0, 0, 1});
    const auto r = CalcolaSolaioGalleggiante(d);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->MassaSuperficialeElemento, 300);
    // The dense row's 5 mm still counts in H: eta_int = 0.001525 / 0.140.
    EXPECT_NEAR(r->FattorePerditaInterno, 0.0015250 / 0.14, 1e-12);
}

TEST(SolaioGalleggiante, DegenerateLayersGiveMessage230) {
    auto senzaMassetto = solaio();
    senzaMassetto.StratiParete2.clear();
    auto densitaZero = solaio();
    densitaZero.StratiParete2[0].materiale.Densita = 0;
    auto poissonUno = solaio();
    poissonUno.StratiParete1[0].materiale.Poisson = 1;
    auto resilienteNegativo = solaio();
    resilienteNegativo.StratiResilienti[0].Spessore = NAN;
    auto senzaAltezza = solaio();
    senzaAltezza.geometria.Ly = 0;
    for (const auto& d : {senzaMassetto, densitaZero, poissonUno, resilienteNegativo, senzaAltezza}) {
        const auto r = CalcolaSolaioGalleggiante(d, conRelazione);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().messaggio, 230);
    }
}

} // namespace
