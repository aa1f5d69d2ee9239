#include "vorn/models/impact_floor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vorn::models;

namespace {

// Materials (materials.md): cast concrete, sand-cement screed, elastified EPS.
constexpr RigaStrato kCalcestruzzo200{{200, 2300, 30, 0.005, 0.2}, 1};
constexpr RigaStrato kMassetto50{{50, 2000, 20.3, 0.01, 0.2}, 1};
constexpr StratoResiliente kEps{20, 15, 30, 1};

CalpestioInput solaio(std::string sottotipo, std::vector<RigaStrato> massetto = {kMassetto50},
                      std::vector<StratoResiliente> resilienti = {kEps}) {
    CalpestioInput in;
    in.geometria = {4, 5};
    in.SolaioBase = {kCalcestruzzo200};
    in.Massetto = std::move(massetto);
    in.StratiResilienti = std::move(resilienti);
    in.SottotipoCalcolo = std::move(sottotipo);
    return in;
}

// The floor check answering Yes to any question.
bool accetta(CalpestioInCorso& c, std::string_view sottotipo) {
    return VerificaRelazioneSolai(c, sottotipo, [](int) { return true; });
}

CalpestioRisultato calcola(const CalpestioInput& in) {
    auto r = CalcolaCalpestio(in, [&](CalpestioInCorso& c) { return accetta(c, in.SottotipoCalcolo); });
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().dettaglio);
    return r.value_or(CalpestioRisultato{});
}

double lg(double x) {
    return std::log10(x);
}

} // namespace

// 200 mm concrete (4 m x 5 m) with a 50 mm screed on 30 MN/m³ EPS, worked with an
// independent implementation of the plate model (radiation efficiency of the
// finite plate, total loss factor, Ts, Ln, R in the three regions) and an
// independent ISO 717-2 rating: tests/reference/impact_floor.py prints them.
TEST(Calpestio, FloatingScreedOnConcreteMatchesWorkedValues) {
    const auto r = calcola(solaio(std::string(kSolaioGalleggiante)));
    ASSERT_TRUE(r.RisultatoAccettato);
    EXPECT_NEAR(r.FrequenzaCritica, 93.9831, 1e-4); // base floor alone: the screed floats
    EXPECT_NEAR(r.FattorePerditaInterno, 0.005, 1e-15);
    EXPECT_NEAR(r.AreaElemento, 20, 1e-12);
    EXPECT_NEAR(r.MassaRadiante, 460, 1e-9);
    EXPECT_NEAR(r.RigidezzaDinamica, 30, 1e-12);
    // f0 = 160 sqrt(s'/m') (EN 12354-2 C.3) and ΔLw = 18 + 15 lg(Ms/s').
    EXPECT_NEAR(r.FrequenzaRisonanza, 160 * std::sqrt(30.0 / 100), 1e-9);
    EXPECT_NEAR(r.IndiceDeltaLw, 18 + 15 * lg(100.0 / 30), 1e-9);
    const Spectrum21 nudo{{60.6051, 61.1089, 61.6183, 62.0836, 62.8141, 63.3078, 63.7428,
                           64.1666, 64.5937, 65.0220, 65.4096, 65.7980, 66.1853, 66.5334,
                           66.8682, 67.2227, 67.5284, 67.8200, 68.1070, 68.3875, 68.6348}};
    const Spectrum21 R{{37.7726, 36.6263, 35.0971, 33.3630, 28.2880, 31.5043, 34.4116,
                        37.3189, 40.3300, 43.4425, 46.3498, 49.3609, 52.4734, 55.3807,
                        58.2880, 61.5043, 64.4116, 67.3189, 70.3300, 73.4425, 76.3498}};
    const Spectrum21 finale{{67.9164, 65.4091, 62.8060, 60.3641, 58.1872, 55.4647, 52.9923,
                             50.5089, 47.9248, 45.2406, 42.7209, 40.0983, 37.3730, 34.8138,
                             32.2413, 29.3795, 26.7779, 24.1622, 21.4381, 18.6061, 15.9461}};
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_NEAR(r.SpettroNudo[i], nudo[i], 5e-4) << "band " << i;
        EXPECT_NEAR(r.SpettroCalcolato[i], R[i], 5e-4) << "band " << i;
        EXPECT_NEAR(r.SpettroRisultato[i], finale[i], 5e-4) << "band " << i;
    }
    EXPECT_EQ(r.IndiceLnwNudo, 74);
    EXPECT_EQ(r.IndiceLnw, 48);
    EXPECT_EQ(r.AdattamentoCi, 1);
    // Airborne single numbers by hand.
    EXPECT_NEAR(r.IndiceRw, 23 * lg(460) - 8, 1e-9);
    EXPECT_NEAR(r.IndiceDeltaRw, 72 - 20 * lg(160 * std::sqrt(0.3)) - (23 * lg(460) - 8) / 2, 1e-9);
}

// ΔL(f) = 30 lg(f/f0): +9 dB per octave, 0 at f0, negative below it, where
// subtracting it raises the level above the bare floor's.
TEST(Calpestio, ScreedImprovementRisesNineDecibelsPerOctaveAndIsNegativeBelowResonance) {
    const auto r = calcola(solaio(std::string(kSolaioGalleggiante)));
    const double f0 = r.FrequenzaRisonanza;
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(r.SpettroDeltaL[i], 30 * lg(FrequenzeBande[i] / f0), 1e-9);
    EXPECT_NEAR(r.SpettroDeltaL[Hz200] - r.SpettroDeltaL[Hz100], 30 * lg(2), 1e-9);
    EXPECT_LT(r.SpettroDeltaL[Hz50], 0);
    EXPECT_GT(r.SpettroRisultato[Hz50], r.SpettroNudo[Hz50]);
    EXPECT_LT(r.SpettroRisultato[Hz100], r.SpettroNudo[Hz100]);
}

TEST(Calpestio, EmpiricalFloorModelsAlignTheBareFloor) {
    struct Caso {
        std::string_view sottotipo;
        double Lrel; // relation by hand at m' = 460 kg/m²
        double lnw;  // tests/reference/impact_floor.py rates the moved spectrum
        double ci;
    };
    const Caso casi[] = {
        {kSolaioCementoArmato, 183 - 42 * lg(460), 45, 1},
        {kSolaioCalcestruzzoAlleggerito, 156 - 32 * lg(460), 44, 2},
        {kSolaioLaterocementoLnw, 164 - 35 * lg(460), 44, 2},
    };
    const auto galleggiante = calcola(solaio(std::string(kSolaioGalleggiante)));
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.sottotipo));
        const auto r = calcola(solaio(std::string(caso.sottotipo)));
        ASSERT_TRUE(r.RisultatoAccettato);
        const double d = 74 - caso.Lrel; // bare floor rates 74
        for (int i = 0; i < kBandCount; ++i)
            EXPECT_NEAR(r.SpettroRisultato[i], galleggiante.SpettroRisultato[i] - d, 1e-5) << i;
        EXPECT_EQ(r.IndiceLnw, caso.lnw);
        EXPECT_EQ(r.AdattamentoCi, caso.ci);
    }
}

// Published worked example: EN 12354-2:2000 Annex E.3 gives a heavy floor of 322 kg/m2 the
// equivalent weighted level Ln,w,eq = 164 - 35 lg 322 = 76 dB (as transcribed in
// github.com/jmrplens/phonometry tests/reference_data/building.py). The same floor, 140 mm of
// concrete without screed, under the heavy-floor relation: the plate spectrum (79 dB) moves onto it
// and rates 76 (tests/reference/impact_floor.py). Within 1 dB, the rounding of the single numbers.
TEST(Calpestio, HeavyFloorOfThePublishedExample) {
    auto in = solaio(std::string(kSolaioLaterocementoLnw), {}, {});
    in.SolaioBase = {{{140, 2300, 30, 0.005, 0.2}, 1}};
    const auto r = calcola(in);
    ASSERT_TRUE(r.RisultatoAccettato);
    EXPECT_NEAR(r.MassaRadiante, 322, 1e-9);
    EXPECT_EQ(r.IndiceLnwNudo, 79);
    EXPECT_NEAR(r.IndiceLnw, 76, 1.0);
}

// Relation 26: the bare level is 30 + 15 lg f whatever the layers, which rates
// exactly 86 dB; the screed enters as ΔLw in every band.
TEST(Calpestio, ClayConcreteFloorUsesFixedBareLevelAndSingleNumberImprovement) {
    const auto r = calcola(solaio(std::string(kSolaioLaterocementoTavrik)));
    ASSERT_TRUE(r.RisultatoAccettato);
    EXPECT_EQ(r.IndiceLnwNudo, 86);
    const double dLw = 18 + 15 * lg(100.0 / 30);
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_NEAR(r.SpettroNudo[i], 30 + 15 * lg(FrequenzeBande[i]), 1e-9);
        EXPECT_NEAR(r.SpettroRisultato[i], 30 + 15 * lg(FrequenzeBande[i]) - dLw, 1e-5);
    }
    EXPECT_EQ(r.IndiceLnw, 60); // 86 - 25.84, rated
}

TEST(Calpestio, WithoutResilientLayerTheScreedIsBondedAndImprovesNothing) {
    for (const auto& resilienti :
         {std::vector<StratoResiliente>{}, std::vector<StratoResiliente>{{20, 15, 0, 1}}}) {
        const auto r = calcola(solaio(std::string(kSolaioGalleggiante), {kMassetto50}, resilienti));
        EXPECT_EQ(r.RigidezzaDinamica, 0);
        EXPECT_EQ(r.FrequenzaRisonanza, 0);
        EXPECT_EQ(r.IndiceDeltaLw, 0);
        EXPECT_EQ(r.SpettroDeltaL, Spectrum21{});
        EXPECT_EQ(r.IndiceDeltaRw, 0);
        EXPECT_NEAR(r.MassaRadiante, 560, 1e-9);
        // One plate of 250 mm: m' = 560, D = 0.2² 30e9 + 0.05² 20.3e9 (no Poisson factor).
        const double D = 0.04 * 30e9 + 0.0025 * 20.3e9;
        EXPECT_NEAR(r.FrequenzaCritica, 350.9 * 350.9 / 6.2832 * std::sqrt(12 * (560 / 0.25) / D), 1e-9);
        EXPECT_EQ(r.SpettroRisultato, r.SpettroNudo);
        EXPECT_EQ(r.IndiceLnw, 71);
        // tests/reference/impact_floor.py: the edge term uses m' + Ms too.
        const Spectrum21 nudo{{57.7670, 58.2619, 58.7638, 59.2234, 60.0237, 60.5140, 60.9470,
                               61.3700, 61.7973, 62.2270, 62.6170, 63.0089, 63.4005, 63.7537,
                               64.0941, 64.4556, 64.7683, 65.0674, 65.3625, 65.6518, 65.9075}};
        for (int i = 0; i < kBandCount; ++i)
            EXPECT_NEAR(r.SpettroNudo[i], nudo[i], 5e-4) << i;
    }
}

// Above coincidence the airborne R of a well-damped floor would rise above the
// field-incidence mass law R0 = 20 lg(π f m'/ρ0c0) - 5.5; it is held there.
TEST(Calpestio, AirborneIndexNeverExceedsTheMassLaw) {
    auto in = solaio(std::string(kSolaioGalleggiante), {}, {});
    in.SolaioBase[0].materiale.FattorePerdita = 0.1;
    const auto r = calcola(in);
    for (int i = 0; i < kBandCount; ++i) {
        const double R0 = 20 * lg(3.1416 * FrequenzeBande[i] * 460 / 452.661) - 5.5;
        EXPECT_LE(r.SpettroCalcolato[i], R0 + 1e-9) << i;
        if (FrequenzeBande[i] >= 500) { // 2 η f / (π fc) above 0.28 from here
            EXPECT_NEAR(r.SpettroCalcolato[i], R0, 1e-9) << i;
        }
    }
    EXPECT_NEAR(r.SpettroCalcolato[Hz100], 20 * lg(3.1416 * 100 * 460 / 452.661) - 5.5 - 5.5730, 5e-4);
}

TEST(Calpestio, ResilientLayerWithoutScreedMassGivesNoResonanceButBaseFloorAlone) {
    const auto r = calcola(solaio(std::string(kSolaioGalleggiante), {}, {kEps}));
    EXPECT_EQ(r.FrequenzaRisonanza, 0);
    EXPECT_EQ(r.IndiceDeltaLw, 0);
    EXPECT_NEAR(r.MassaRadiante, 460, 1e-9);
    EXPECT_NEAR(r.FrequenzaCritica, 93.9831, 1e-4);
}

TEST(Calpestio, TwoEqualResilientRowsLowerResonanceBySqrtTwo) {
    const auto una = calcola(solaio(std::string(kSolaioGalleggiante)));
    const auto righe = calcola(solaio(std::string(kSolaioGalleggiante), {kMassetto50}, {kEps, kEps}));
    const auto conteggio =
        calcola(solaio(std::string(kSolaioGalleggiante), {kMassetto50}, {{20, 15, 30, 2}}));
    EXPECT_NEAR(righe.RigidezzaDinamica, 15, 1e-12);
    EXPECT_NEAR(righe.FrequenzaRisonanza, una.FrequenzaRisonanza / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(conteggio.FrequenzaRisonanza, righe.FrequenzaRisonanza, 1e-12);
    // A row with no stiffness is skipped.
    const auto saltata =
        calcola(solaio(std::string(kSolaioGalleggiante), {kMassetto50}, {kEps, {10, 15, 0, 1}}));
    EXPECT_NEAR(saltata.FrequenzaRisonanza, una.FrequenzaRisonanza, 1e-12);
}

TEST(Calpestio, ExchangingWidthAndLengthChangesNothing) {
    auto in = solaio(std::string(kSolaioGalleggiante));
    const auto a = calcola(in);
    in.geometria = {5, 4};
    const auto b = calcola(in);
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(a.SpettroRisultato[i], b.SpettroRisultato[i], 1e-9);
}

// Bare concrete slabs against the EN 12354-2 Annex C estimate 164 - 35 lg m':
// the plate model lies 0..5 dB above it over 100..300 mm, as laboratory values of
// such slabs do (the estimate is a lower-bound fit).
TEST(Calpestio, BareConcreteSlabsAgainstTheStandardsEstimate) {
    for (double t : {100.0, 140.0, 200.0, 300.0}) {
        auto in = solaio(std::string(kSolaioGalleggiante), {}, {});
        in.SolaioBase = {{{t, 2300, 30, 0.005, 0.2}, 1}};
        const auto r = calcola(in);
        const double stima = 164 - 35 * lg(2.3 * t);
        EXPECT_GE(r.IndiceLnw, stima) << t;
        EXPECT_LE(r.IndiceLnw, stima + 5) << t;
    }
}

TEST(Calpestio, RefusedResultPublishesNothingButKeepsTheRunsQuantities) {
    double massa = 0, spessore = 0, lnw = 0;
    const auto r = CalcolaCalpestio(solaio(std::string(kSolaioCementoArmato)), [&](CalpestioInCorso& c) {
        massa = c.Massa;
        spessore = c.Spessore;
        lnw = c.IndiceLnw;
        return false;
    });
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->RisultatoAccettato);
    EXPECT_NEAR(massa, 460, 1e-9); // the radiating mass: the screed floats
    EXPECT_NEAR(spessore, 0.2, 1e-12);
    EXPECT_EQ(lnw, 74);
    EXPECT_EQ(r->SpettroRisultato, Spectrum21{});
    EXPECT_EQ(r->IndiceLnw, 0);
    EXPECT_NEAR(r->FrequenzaCritica, 93.9831, 1e-4);
    EXPECT_NEAR(r->FattorePerditaInterno, 0.005, 1e-15);
}

TEST(Calpestio, WithoutCheckTheRelationIsAppliedAsIfAnsweredYes) {
    const auto in = solaio(std::string(kSolaioCementoArmato));
    const auto r = CalcolaCalpestio(in, {});
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->RisultatoAccettato);
    EXPECT_EQ(r->SpettroRisultato, calcola(in).SpettroRisultato);
}

TEST(Calpestio, InvalidInputIsRefusedWithMessage230) {
    struct Caso {
        const char* nome;
        void (*guasta)(CalpestioInput&);
    };
    const Caso casi[] = {
        {"no base floor", [](CalpestioInput& in) { in.SolaioBase.clear(); }},
        {"zero thickness", [](CalpestioInput& in) { in.SolaioBase[0].materiale.Spessore = 0; }},
        {"zero density", [](CalpestioInput& in) { in.SolaioBase[0].materiale.Densita = 0; }},
        {"zero modulus", [](CalpestioInput& in) { in.SolaioBase[0].materiale.ModuloYoung = 0; }},
        {"NaN loss", [](CalpestioInput& in) { in.SolaioBase[0].materiale.FattorePerdita = NAN; }},
        // fc of 94 Hz: the bands above it take 10 lg(2 eta f / (pi fc)), the log of 0.
        {"zero loss above coincidence",
         [](CalpestioInput& in) { in.SolaioBase[0].materiale.FattorePerdita = 0; }},
        {"zero count", [](CalpestioInput& in) { in.SolaioBase[0].conteggio = 0; }},
        {"screed zero density", [](CalpestioInput& in) { in.Massetto[0].materiale.Densita = 0; }},
        {"screed zero thickness", [](CalpestioInput& in) { in.Massetto[0].materiale.Spessore = 0; }},
        {"zero width", [](CalpestioInput& in) { in.geometria.Lx = 0; }},
        {"negative length", [](CalpestioInput& in) { in.geometria.Ly = -5; }},
        {"NaN stiffness", [](CalpestioInput& in) { in.StratiResilienti[0].RigidezzaDinamica = NAN; }},
    };
    for (const auto& caso : casi) {
        auto in = solaio(std::string(kSolaioGalleggiante));
        caso.guasta(in);
        bool chiamata = false;
        const auto r = CalcolaCalpestio(in, [&](CalpestioInCorso&) { return chiamata = true; });
        ASSERT_FALSE(r.has_value()) << caso.nome;
        EXPECT_EQ(r.error().messaggio, 230) << caso.nome;
        EXPECT_FALSE(chiamata) << caso.nome;
    }
}

// The floor relation check on its own.
TEST(VerificaRelazioneSolai, RangesAreInclusiveAndNameTheirMessage) {
    struct Caso {
        std::string_view sottotipo;
        double m, s;
        int messaggio;
    };
    const Caso casi[] = {
        {kSolaioCementoArmato, 250, 0.2, 0},
        {kSolaioCementoArmato, 500, 0.2, 0},
        {kSolaioCementoArmato, 501, 0.2, 191},
        {kSolaioCementoArmato, 249.9, 0.2, 191},
        {kSolaioCalcestruzzoAlleggerito, 100, 0, 0},
        {kSolaioCalcestruzzoAlleggerito, 400, 0, 0},
        {kSolaioCalcestruzzoAlleggerito, 401, 0, 192},
        {kSolaioCalcestruzzoAlleggerito, 99, 0, 192},
        {kSolaioLaterocementoLnw, 600, 0, 0},
        {kSolaioLaterocementoLnw, 601, 0, 193},
        {kSolaioLaterocementoLnw, 99, 0, 193},
        {kSolaioLaterocementoTavrik, 1000, 0.20, 0},
        {kSolaioLaterocementoTavrik, 1000, 0.30, 0},
        {kSolaioLaterocementoTavrik, 300, 0.31, 194},
        {kSolaioLaterocementoTavrik, 300, 0.19, 194},
        {kSolaioGalleggiante, 5, 5, 0},
        {"Solaio qualsiasi", 5, 5, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RelazioneSolaioPer(c.sottotipo, c.m, c.s).messaggio, c.messaggio)
            << c.sottotipo << " m=" << c.m << " s=" << c.s;
    EXPECT_FALSE(RelazioneSolaioPer(kSolaioGalleggiante, 300, 0.2).LnwEmpirico.has_value());
    EXPECT_FALSE(RelazioneSolaioPer("Solaio qualsiasi", 300, 0.2).LnwEmpirico.has_value());
    // Relation values by hand.
    EXPECT_NEAR(*RelazioneSolaioPer(kSolaioCementoArmato, 300, 0).LnwEmpirico, 78.9609, 1e-4);
    EXPECT_NEAR(*RelazioneSolaioPer(kSolaioCalcestruzzoAlleggerito, 200, 0).LnwEmpirico, 156 - 32 * lg(200),
                1e-4);
    EXPECT_NEAR(*RelazioneSolaioPer(kSolaioLaterocementoLnw, 350, 0).LnwEmpirico, 164 - 35 * lg(350), 1e-4);
    EXPECT_EQ(*RelazioneSolaioPer(kSolaioLaterocementoTavrik, 300, 0.25).LnwEmpirico, 86);
    EXPECT_TRUE(RelazioneSolaioPer(kSolaioLaterocementoTavrik, 300, 0.25).soloDeltaLw);
}

TEST(VerificaRelazioneSolai, MovesEveryBandByTheDifferenceAndTheImprovement) {
    CalpestioInCorso c;
    c.Massa = 300;
    c.IndiceLnw = 80;
    c.valutazione.TraslazioneRiferimento = 20;
    for (int i = 0; i < kBandCount; ++i) {
        c.SpettroRisultato[i] = 70;
        c.SpettroDeltaL[i] = i;
    }
    int domande = 0;
    ASSERT_TRUE(VerificaRelazioneSolai(c, kSolaioCementoArmato, [&](int) { return ++domande, true; }));
    EXPECT_EQ(domande, 0); // inside the range: no question
    // 80 - 78.96 = 1.04 dB, shift down by round(1.04) = 1.
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(c.SpettroRisultato[i], 70 - 1.0391 - i, 1e-4) << i;
    EXPECT_EQ(c.valutazione.TraslazioneRiferimento, 19);
}

TEST(VerificaRelazioneSolai, AnswerNoChangesNothingAndYesAlignsOutsideTheRange) {
    CalpestioInCorso c;
    c.Massa = 600;
    c.IndiceLnw = 80;
    c.SpettroRisultato[Hz100] = 70;
    const CalpestioInCorso prima = c;
    int chiesto = 0;
    EXPECT_FALSE(VerificaRelazioneSolai(c, kSolaioCementoArmato, [&](int m) { return chiesto = m, false; }));
    EXPECT_EQ(chiesto, 191);
    EXPECT_EQ(c.SpettroRisultato, prima.SpettroRisultato);
    EXPECT_EQ(c.valutazione.TraslazioneRiferimento, prima.valutazione.TraslazioneRiferimento);

    EXPECT_TRUE(VerificaRelazioneSolai(c, kSolaioCementoArmato, [](int) { return true; }));
    EXPECT_NEAR(c.SpettroRisultato[Hz100], 70 - (80 - (183 - 42 * lg(600))), 1e-4);
}

TEST(VerificaRelazioneSolai, ModelsWithoutRelationSubtractOnlyTheImprovement) {
    for (std::string_view sottotipo : {kSolaioGalleggiante, std::string_view("Solaio qualsiasi")}) {
        CalpestioInCorso c;
        c.Massa = 5; // outside every range: never asked
        c.IndiceLnw = 77;
        c.IndiceDeltaLw = 99;
        for (int i = 0; i < kBandCount; ++i) {
            c.SpettroRisultato[i] = 60;
            c.SpettroDeltaL[i] = 0.1 * i;
        }
        ASSERT_TRUE(VerificaRelazioneSolai(c, sottotipo, [](int) -> bool { throw 0; }));
        for (int i = 0; i < kBandCount; ++i)
            EXPECT_NEAR(c.SpettroRisultato[i], 60 - 0.1 * i, 1e-6);
    }
}
