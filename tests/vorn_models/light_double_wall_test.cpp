#include "vorn/models/light_double_wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vorn::models;

namespace {

// Materials (materials.md): standard plasterboard, fire plasterboard, steel sheet.
constexpr RigaStrato kCartongesso{{12.5, 680, 2.0, 0.0125, 0.3}, 1};
constexpr RigaStrato kCartongessoFuoco2{{15, 800, 2.9, 0.0125, 0.3}, 2};
constexpr RigaStrato kAcciaio{{1.5, 7800, 200, 0.001, 0.28}, 1};
constexpr RigaStrato kVetro4{{4, 2500, 70, 0.004, 0.2}, 1};

PareteLeggeraDoppiaInput parete(std::vector<RigaStrato> p1, std::vector<RigaStrato> p2, double dMm,
                                CollegamentoSharp c, bool vuota = false) {
    PareteLeggeraDoppiaInput in;
    in.Larghezza = 1.2;
    in.Altezza = 2.7;
    in.DistanzaSupporti = 60;
    in.ProfonditaIntercapedine = dMm;
    in.Parete1 = std::move(p1);
    in.Parete2 = std::move(p2);
    in.IntercapedineVuota = vuota;
    in.Collegamento = c;
    double t = dMm;
    for (const auto* rows : {&in.Parete1, &in.Parete2})
        for (const auto& r : *rows)
            t += r.conteggio * r.materiale.Spessore;
    in.SpessoreTotale = t;
    return in;
}

PareteLeggeraDoppiaRisultato calcola(const PareteLeggeraDoppiaInput& in) {
    auto r = CalcolaPareteLeggeraDoppia(in);
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().dettaglio);
    return r.value_or(PareteLeggeraDoppiaRisultato{});
}

double massLaw(double f, double m) {
    return 20 * std::log10(f * m) - 48;
}

} // namespace

TEST(PareteLeggeraDoppia, SubTypeKeysMapToConnections) {
    EXPECT_EQ(CollegamentoDaSottotipo("Parete leggera doppia collegata Linea - Linea"),
              CollegamentoSharp::LineaLinea);
    EXPECT_EQ(CollegamentoDaSottotipo("Parete leggera doppia collegata Linea - Punto"),
              CollegamentoSharp::LineaPunto);
    EXPECT_EQ(CollegamentoDaSottotipo("Parete leggera doppia collegata Punto - Punto"),
              CollegamentoSharp::PuntoPunto);
    EXPECT_EQ(CollegamentoDaSottotipo("Parete leggera doppia pannelli completamente isolati"),
              CollegamentoSharp::PannelliIsolati);
    EXPECT_EQ(CollegamentoDaSottotipo("Vetrocamera generico"), CollegamentoSharp::VetrocameraGenerico);
    EXPECT_EQ(CollegamentoDaSottotipo("vetrocamera generico"), std::nullopt); // exact comparison
    EXPECT_EQ(CollegamentoDaSottotipo("Vetrocamera"), std::nullopt);
}

// Reference spectra from an independent implementation of the model's steps
// (sheet laws, energy sum, band means, double-wall rules, bridge blend) and an
// independent ISO 717-1 rating: tests/reference/light_double_wall.py prints them.
// 12.5 mm board | 75 mm cavity with fill | 2 x 15 mm fire board, studs every 60 cm, H = 2.7 m.
TEST(PareteLeggeraDoppia, ConnectedVariantsMatchWorkedSpectra) {
    struct Caso {
        CollegamentoSharp c;
        Spectrum21 S;
    };
    const Caso casi[] = {
        {CollegamentoSharp::LineaLinea,
         {{16.2171, 18.2245, 20.2995, 22.2377, 22.1451, 27.9081, 33.7017, 39.8648, 45.8217, 51.7708, 57.2653,
           62.7599, 64.8349, 66.7731, 68.7113, 67.4661, 62.2916, 58.5310, 59.1582, 64.8458, 69.2252}}},
        {CollegamentoSharp::LineaPunto,
         {{16.2171, 18.2245, 20.2995, 22.2377, 22.1451, 27.9081, 33.7017, 39.8648, 45.8217, 50.7658, 55.7098,
           57.5235, 59.4166, 61.2005, 62.9983, 61.7531, 56.5787, 52.8180, 53.4452, 59.1328, 63.5122}}},
        {CollegamentoSharp::PuntoPunto,
         {{16.2171, 18.2245, 20.2995, 22.2377, 22.1451, 27.9081, 33.7017, 39.8648, 45.8217, 51.7708, 57.7538,
           63.7462, 69.2650, 73.3175, 75.2630, 74.0177, 68.8433, 65.0826, 65.7098, 71.3974, 75.7768}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(static_cast<int>(caso.c));
        const auto r = calcola(parete({kCartongesso}, {kCartongessoFuoco2}, 75, caso.c));
        for (int i = 0; i < kBandCount; ++i)
            EXPECT_NEAR(r.elemento.SpettroCalcolato[i], caso.S[i], 5e-4) << "band " << i;
        EXPECT_EQ(r.elemento.IndiceRw, 48);
        EXPECT_EQ(r.elemento.AdattamentoC, -4);    // -3.68, -3.85, -3.64 unrounded
        EXPECT_EQ(r.elemento.AdattamentoCtr, -10); // -10.10, -10.13, -10.09
        EXPECT_NEAR(r.FcMax1, 3020.832, 1e-3);
        EXPECT_NEAR(r.FcMax2, 2267.524, 1e-3);
        EXPECT_NEAR(r.elemento.FrequenzaCritica, (3020.832 + 2267.524) / 2, 1e-3);
        EXPECT_NEAR(r.FrequenzaRisonanza, 116.4553, 1e-4);
        // Σ n s η / t = (12.5 + 30) * 0.0125 / 117.5
        EXPECT_NEAR(r.elemento.FattorePerditaInterno, 42.5 * 0.0125 / 117.5, 1e-12);
        EXPECT_NEAR(r.elemento.MassaSuperficialeElemento, 8.5 + 24, 1e-12);
        EXPECT_NEAR(r.elemento.AreaElemento, 1.2 * 2.7, 1e-12);
        // No range check: always published.
        EXPECT_TRUE(r.elemento.RisultatoAccettato);
        EXPECT_EQ(r.elemento.SpettroRisultato, r.elemento.SpettroCalcolato);
    }
}

// Published measurement: Bies, Hansen & Howard, Engineering Noise Control 5e (2017), Table 7.6
// (transcribed in github.com/jmrplens/phonometry tests/reference_data/transmission_loss.py): gypsum wall
// of 16 mm leaves, 200 mm cavity without absorber or studs, 23 kg/m2; octaves 125..2000 Hz
// 33 39 50 64 51 dB, Rw 50 by the octave rule of ISO 717-1. Leaves of 11.5 kg/m2 with the plasterboard
// modulus and loss factor of data/ (tests/reference/light_double_wall.py prints the model: Rw 50).
// Within 2 dB. The same wall with 88 mm of absorber measured Rw 65; the model gives 54 (it credits
// an absorber with 4 dB only): left out.
TEST(PareteLeggeraDoppia, DecoupledGypsumWallAgainstAPublishedMeasurement) {
    constexpr RigaStrato gesso16{{16, 719, 2.0, 0.0125, 0.3}, 1};
    const auto r = calcola(parete({gesso16}, {gesso16}, 200, CollegamentoSharp::PannelliIsolati, true));
    EXPECT_NEAR(r.elemento.IndiceRw, 50, 2.0);
}

// Equal highest coincidence frequencies in both leaves: the peak leaf is leaf 2,
// so the bridge's mass ratio uses m1; the curve meets the bridge line exactly at
// the peak band (1600 Hz), B = R_M + 10 lg(fc b) + G_LL - 18 there.
TEST(PareteLeggeraDoppia, TieOfCoincidenceGoesToLeafTwoAndCurveMeetsBridgeAtPeak) {
    RigaStrato fuoco = kCartongessoFuoco2;
    fuoco.conteggio = 1;
    const auto r = calcola(parete({kCartongesso}, {fuoco, kCartongesso}, 75, CollegamentoSharp::LineaLinea));
    const Spectrum21 atteso{{15.2274, 17.2348, 19.3098, 21.2480, 20.9007, 26.6637, 32.4573,
                             38.6205, 43.2462, 47.8719, 49.8101, 51.8175, 53.8925, 55.8307,
                             57.7689, 59.9131, 55.2224, 50.2512, 49.0272, 54.6343, 59.0136}};
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(r.elemento.SpettroCalcolato[i], atteso[i], 5e-4) << "band " << i;
    EXPECT_EQ(r.elemento.IndiceRw, 46);
    // By hand at 1600 Hz: m1 = 8.5, m2 = 20.5, fc = 3020.832 in both leaves.
    const double m1 = 8.5, m2 = 20.5, fc = 3020.832, f = 1600;
    const double A1 = 2 * 2.7 * m1 * 350.9 * std::sqrt(f / fc), A2 = 2 * 2.7 * m2 * 350.9 * std::sqrt(f / fc);
    const double B = massLaw(f, m1 + m2) + 10 * std::log10(fc * 0.6) +
                     20 * std::log10((A1 + A2) * m1 / ((m1 + m2) * A1)) - 18;
    EXPECT_NEAR(r.elemento.SpettroCalcolato[Hz1600], B, 1e-3);
}

// Plasterboard and 18 mm plywood on timber studs: the plywood's coincidence dip
// (978 Hz) drops the curve under the bridge line again below the peak band
// (2000 Hz), so the band before it is raised to the bridge line two bands down
// plus 1 dB (tests/reference/light_double_wall.py prints the spectrum).
TEST(PareteLeggeraDoppia, BridgeBlendRaisesOneStepBelowTheDip) {
    constexpr RigaStrato compensato{{18, 710, 9.6, 0.016, 0.3}, 1};
    const auto r = calcola(parete({kCartongesso}, {compensato}, 75, CollegamentoSharp::LineaLinea));
    const Spectrum21 atteso{{12.5388, 14.5462, 16.6212, 18.5594, 20.4976, 25.4448, 31.2384,
                             37.4015, 43.3584, 48.6389, 53.9194, 54.9194, 56.7866, 56.3774,
                             60.8642, 64.0224, 65.9606, 65.4726, 66.1107, 71.7983, 76.1777}};
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(r.elemento.SpettroCalcolato[i], atteso[i], 5e-4) << "band " << i;
    EXPECT_NEAR(r.elemento.SpettroCalcolato[Hz630] - r.elemento.SpettroCalcolato[Hz500], 1,
                1e-9); // the raised step
    EXPECT_EQ(r.elemento.IndiceRw, 46);
    EXPECT_EQ(r.elemento.AdattamentoC, -4);    // -4.12
    EXPECT_EQ(r.elemento.AdattamentoCtr, -11); // -10.80
}

// 300 mm concrete leaves: fc ≈ 63 Hz, so only the 50 Hz band lies at or below it
// and the peak band is band 0; the whole curve moves by S(0) - B(0), where for
// equal leaves B(0) = 20 lg(2 m 50) - 48 + 10 lg(fc b) - 18 (mass ratio term 0).
TEST(PareteLeggeraDoppia, PeakAtFirstBandMovesTheWholeCurve) {
    constexpr RigaStrato calcestruzzo{{300, 2300, 30, 0.005, 0.2}, 1};
    const auto isolata =
        calcola(parete({calcestruzzo}, {calcestruzzo}, 100, CollegamentoSharp::PannelliIsolati));
    const auto collegata =
        calcola(parete({calcestruzzo}, {calcestruzzo}, 100, CollegamentoSharp::LineaLinea));
    ASSERT_GE(collegata.FcMax, 50);
    ASSERT_LT(collegata.FcMax, 63);
    const double B0 = massLaw(50, 2 * 690) + 10 * std::log10(collegata.FcMax * 0.6) - 18;
    const double delta = isolata.elemento.SpettroCalcolato[Hz50] - B0;
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(collegata.elemento.SpettroCalcolato[i], isolata.elemento.SpettroCalcolato[i] - delta,
                    1e-9)
            << i;
}

TEST(PareteLeggeraDoppia, SheetLawFollowsMassLawThenLineThenCoincidenceAndNeverExceedsMassLaw) {
    const double m = 8.5, fc = 3020.832, eta = 0.0125;
    // Below fc/2: the mass law 20 lg(f m) - 48.
    for (double f : {50.0, 500.0, 1500.0})
        EXPECT_NEAR(PotereFonoisolanteLastraSharp(f, m, fc, eta), massLaw(f, m), 1e-9);
    // At and above fc, by hand: 20 lg(2π f m / 2ρ0c0) + 10 lg(2 η f / (π fc)).
    const double Rc = 20 * std::log10(6.2832 * fc * m / 905.322) + 10 * std::log10(2 * eta / 3.1416);
    EXPECT_NEAR(PotereFonoisolanteLastraSharp(fc, m, fc, eta), Rc, 1e-6);
    EXPECT_NEAR(PotereFonoisolanteLastraSharp(2 * fc, m, fc, eta),
                Rc + 20 * std::log10(2) + 10 * std::log10(2), 1e-6);
    // Between fc/2 and fc: a straight line in linear frequency.
    const double Rh = massLaw(fc / 2, m);
    EXPECT_NEAR(PotereFonoisolanteLastraSharp(0.75 * fc, m, fc, eta), (Rh + Rc) / 2, 1e-6);
    // Never above the sheet's own mass law, even with a huge loss factor.
    for (double f = 50; f < 5000; f += 10) {
        EXPECT_LE(PotereFonoisolanteLastraSharp(f, m, fc, eta), massLaw(f, m) + 1e-9);
        EXPECT_LE(PotereFonoisolanteLastraSharp(f, m, fc, 5.0), massLaw(f, m) + 1e-9);
    }
}

// One row of two identical sheets against one sheet: +10 lg 2 = 3.01 dB where the
// sheet follows its mass law, and +6.02 dB where the whole band lies above fc
// (energy sum plus the doubled loss-factor sum 2η). Decoupled, 300 mm cavity so
// that both walls sit between f0 and fl in the compared bands.
TEST(PareteLeggeraDoppia, TwoEqualSheetsAddThreeDecibelsAndDoubleTheLossFactor) {
    RigaStrato due = kVetro4;
    due.conteggio = 2;
    const auto una = calcola(parete({kVetro4}, {kVetro4}, 100, CollegamentoSharp::PannelliIsolati));
    const auto doppia = calcola(parete({due}, {kVetro4}, 100, CollegamentoSharp::PannelliIsolati));
    // fc of 4 mm glass ≈ 3142 Hz; fl = 550 Hz; both f0 < 200 Hz.
    ASSERT_LT(una.FrequenzaRisonanza, 180);
    for (int i : {Hz630, Hz800, Hz1000, Hz1250})
        EXPECT_NEAR(doppia.elemento.SpettroCalcolato[i] - una.elemento.SpettroCalcolato[i],
                    10 * std::log10(2.0), 1e-9)
            << i;
    EXPECT_NEAR(doppia.elemento.SpettroCalcolato[Hz4000] - una.elemento.SpettroCalcolato[Hz4000],
                20 * std::log10(2.0), 1e-9);

    // Two rows of the same material are the same leaf as one row counted twice.
    const auto dueRighe =
        calcola(parete({kVetro4, kVetro4}, {kVetro4}, 100, CollegamentoSharp::PannelliIsolati));
    for (int i = 0; i < kBandCount; ++i)
        EXPECT_NEAR(dueRighe.elemento.SpettroCalcolato[i], doppia.elemento.SpettroCalcolato[i], 1e-9);
}

TEST(PareteLeggeraDoppia, EmptyCavityLowersEachLeafByTwoDecibelsAboveResonance) {
    const auto piena =
        calcola(parete({kCartongesso}, {kCartongesso}, 100, CollegamentoSharp::PannelliIsolati));
    const auto vuota =
        calcola(parete({kCartongesso}, {kCartongesso}, 100, CollegamentoSharp::PannelliIsolati, true));
    const double f0 = piena.FrequenzaRisonanza; // 113 / sqrt(0.1 * 8.5) ≈ 122.6 Hz
    ASSERT_NEAR(f0, 113 / std::sqrt(0.1 * 8.5), 1e-9);
    for (int i = 0; i < kBandCount; ++i) {
        const double diff = vuota.elemento.SpettroCalcolato[i] - piena.elemento.SpettroCalcolato[i];
        if (FrequenzeBande[i] <= f0) {
            EXPECT_EQ(diff, 0) << i; // whole-wall mass law
        } else if (LimitiBande[i - 1] > f0) {
            EXPECT_NEAR(diff, -4, 1e-9) << i; // every grid point of the band above f0
        }
    }
    // The band holding f0 (points 120, 130, 140 Hz) loses only on its two points
    // above f0: 2 x 2 dB x 2/3 per leaf mean.
    EXPECT_NEAR(vuota.elemento.SpettroCalcolato[Hz125] - piena.elemento.SpettroCalcolato[Hz125], -8.0 / 3,
                1e-9);
}

TEST(PareteLeggeraDoppia, GenericGlazingIsTheDecoupledWallWithEmptyCavity) {
    auto vetro = parete({kVetro4}, {kVetro4}, 16, CollegamentoSharp::VetrocameraGenerico, true);
    vetro.DistanzaSupporti.reset(); // the glazing hides Text8, which still reads as empty
    const auto g = calcola(vetro);
    const auto w = calcola(parete({kVetro4}, {kVetro4}, 16, CollegamentoSharp::PannelliIsolati, true));
    EXPECT_EQ(g.elemento.SpettroCalcolato, w.elemento.SpettroCalcolato);
    EXPECT_TRUE(g.DistanzaSupportiPredefinita);
}

// Sharp's slopes for a decoupled wall of 1.5 mm steel sheets (fc ≈ 8.6 kHz, so
// every sheet follows its mass law): +6 dB per octave at and below f0 (whole-wall
// mass law), +18 dB per octave between f0 and fl, +12 dB per octave above fl.
// The band means of the 10 Hz grid move the two upper slopes by < 0.2 dB.
TEST(PareteLeggeraDoppia, SharpSlopesPerOctave) {
    const auto r = calcola(parete({kAcciaio}, {kAcciaio}, 50, CollegamentoSharp::PannelliIsolati));
    ASSERT_NEAR(r.FrequenzaRisonanza, 147.74, 0.01);
    ASSERT_NEAR(r.FrequenzaLimite, 1100, 1e-9);
    const auto& S = r.elemento.SpettroCalcolato;
    EXPECT_NEAR(S[Hz100] - S[Hz50], 20 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(S[Hz125] - S[Hz63], 20 * std::log10(125.0 / 63), 1e-9);
    EXPECT_NEAR(S[Hz50], massLaw(50, 2 * 11.7), 1e-9);
    for (auto [a, b] :
         {std::pair{Hz200, Hz400}, {Hz250, Hz500}, {Hz315, Hz630}, {Hz400, Hz800}, {Hz500, Hz1000}})
        EXPECT_NEAR(S[b] - S[a], 18, 0.25) << FrequenzeBande[a];
    for (auto [a, b] : {std::pair{Hz1250, Hz2500}, {Hz1600, Hz3150}})
        EXPECT_NEAR(S[b] - S[a], 12, 0.25) << FrequenzeBande[a];
}

// Mass-air-mass resonance: 113 / sqrt(d m_eff) is the two-mass air-spring
// resonance written as 80 sqrt((1/m1 + 1/m2) / d); it halves in d^-1/2 and the
// bands at or below it follow the mass law of the whole wall.
TEST(PareteLeggeraDoppia, MassAirMassResonance) {
    const auto r =
        calcola(parete({kCartongesso}, {kCartongessoFuoco2}, 75, CollegamentoSharp::PannelliIsolati));
    const double m1 = 8.5, m2 = 24;
    EXPECT_NEAR(r.FrequenzaRisonanza, 80 * std::sqrt((1 / m1 + 1 / m2) / 0.075),
                0.002 * r.FrequenzaRisonanza);
    const auto r4 =
        calcola(parete({kCartongesso}, {kCartongessoFuoco2}, 300, CollegamentoSharp::PannelliIsolati));
    EXPECT_NEAR(r4.FrequenzaRisonanza, r.FrequenzaRisonanza / 2, 1e-9);
    for (int i = 0; i < kBandCount && FrequenzeBande[i] <= r.FrequenzaRisonanza; ++i)
        EXPECT_NEAR(r.elemento.SpettroCalcolato[i], massLaw(FrequenzeBande[i], m1 + m2), 1e-9);
    EXPECT_GT(std::abs(r.elemento.SpettroCalcolato[Hz125] - massLaw(125, m1 + m2)),
              0.1); // 125 Hz > f0 ≈ 116 Hz

    // f0 below 50 Hz: no band uses the whole-wall mass law; the mass is still m1 + m2.
    const auto basso =
        calcola(parete({kCartongessoFuoco2}, {kCartongessoFuoco2}, 1000, CollegamentoSharp::PannelliIsolati));
    ASSERT_LT(basso.FrequenzaRisonanza, 50);
    EXPECT_GT(std::abs(basso.elemento.SpettroCalcolato[Hz50] - massLaw(50, 48)), 0.1);
    EXPECT_NEAR(basso.elemento.MassaSuperficialeElemento, 48, 1e-12);
}

TEST(PareteLeggeraDoppia, EmptySpacingAndDepthReadAsTen) {
    auto in = parete({kCartongesso}, {kCartongesso}, 10, CollegamentoSharp::LineaPunto);
    in.DistanzaSupporti = 10;
    const auto esplicito = calcola(in);
    in.DistanzaSupporti.reset();
    in.ProfonditaIntercapedine.reset();
    const auto vuoti = calcola(in);
    EXPECT_EQ(vuoti.elemento.SpettroCalcolato, esplicito.elemento.SpettroCalcolato);
    EXPECT_TRUE(vuoti.DistanzaSupportiPredefinita);
    EXPECT_TRUE(vuoti.ProfonditaPredefinita);
    EXPECT_FALSE(esplicito.DistanzaSupportiPredefinita);
    EXPECT_NEAR(vuoti.FrequenzaLimite, 55 / 0.01, 1e-9);
}

TEST(PareteLeggeraDoppia, InvalidInputIsRefusedWithoutResult) {
    const auto base = parete({kCartongesso}, {kCartongesso}, 75, CollegamentoSharp::LineaLinea);
    struct Caso {
        const char* nome;
        void (*guasta)(PareteLeggeraDoppiaInput&);
    };
    const Caso casi[] = {
        {"zero width", [](PareteLeggeraDoppiaInput& in) { in.Larghezza = 0; }},
        {"zero height", [](PareteLeggeraDoppiaInput& in) { in.Altezza = 0; }},
        {"zero depth", [](PareteLeggeraDoppiaInput& in) { in.ProfonditaIntercapedine = 0; }},
        {"negative depth", [](PareteLeggeraDoppiaInput& in) { in.ProfonditaIntercapedine = -75; }},
        {"zero spacing, connected", [](PareteLeggeraDoppiaInput& in) { in.DistanzaSupporti = 0; }},
        {"leaf without rows", [](PareteLeggeraDoppiaInput& in) { in.Parete2.clear(); }},
        {"row without sheets", [](PareteLeggeraDoppiaInput& in) { in.Parete1[0].conteggio = 0; }},
        {"zero thickness", [](PareteLeggeraDoppiaInput& in) { in.Parete1[0].materiale.Spessore = 0; }},
        {"zero density", [](PareteLeggeraDoppiaInput& in) { in.Parete2[0].materiale.Densita = 0; }},
        {"zero modulus", [](PareteLeggeraDoppiaInput& in) { in.Parete2[0].materiale.ModuloYoung = 0; }},
        {"NaN modulus", [](PareteLeggeraDoppiaInput& in) { in.Parete2[0].materiale.ModuloYoung = NAN; }},
        {"no loss", [](PareteLeggeraDoppiaInput& in) { in.Parete1[0].materiale.FattorePerdita = 0; }},
        {"Poisson 1", [](PareteLeggeraDoppiaInput& in) { in.Parete1[0].materiale.Poisson = 1; }},
        {"256 sheets", [](PareteLeggeraDoppiaInput& in) { in.Parete1[0].conteggio = 256; }},
        {"zero element thickness", [](PareteLeggeraDoppiaInput& in) { in.SpessoreTotale = 0; }},
    };
    for (const auto& caso : casi) {
        auto in = base;
        caso.guasta(in);
        const auto r = CalcolaPareteLeggeraDoppia(in);
        EXPECT_FALSE(r.has_value()) << caso.nome;
        if (!r) {
            EXPECT_FALSE(r.error().dettaglio.empty()) << caso.nome;
        }
    }
    // A zero spacing matters only where studs connect the leaves.
    auto isolata = base;
    isolata.Collegamento = CollegamentoSharp::PannelliIsolati;
    isolata.DistanzaSupporti = 0;
    EXPECT_TRUE(CalcolaPareteLeggeraDoppia(isolata).has_value());
    // 255 sheets in one leaf is still a leaf.
    auto molte = base;
    molte.Parete1[0].conteggio = 255;
    EXPECT_TRUE(CalcolaPareteLeggeraDoppia(molte).has_value());
}

// Rw against typical laboratory results for such walls (ranges from published
// test reports of steel-stud plasterboard walls with mineral wool).
TEST(PareteLeggeraDoppia, RwOfCommonWallsLiesInPublishedLaboratoryRanges) {
    RigaStrato doppia = kCartongesso;
    doppia.conteggio = 2;
    struct Caso {
        const char* nome;
        PareteLeggeraDoppiaInput in;
        double min, max;
    };
    const Caso casi[] = {
        {"12.5 | 75 studs + wool | 12.5",
         parete({kCartongesso}, {kCartongesso}, 75, CollegamentoSharp::LineaLinea), 38, 46},
        {"2x12.5 | 75 studs + wool | 2x12.5", parete({doppia}, {doppia}, 75, CollegamentoSharp::LineaLinea),
         45, 55},
    };
    for (const auto& caso : casi) {
        const auto r = calcola(caso.in);
        EXPECT_GE(r.elemento.IndiceRw, caso.min) << caso.nome;
        EXPECT_LE(r.elemento.IndiceRw, caso.max) << caso.nome;
    }
}
