#include "vorn/models/composite_wall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::models;

namespace {

Spectrum21 piatto(double valore) {
    Spectrum21 s;
    for (auto& v : s)
        v = valore;
    return s;
}

// 4 x 2.7 m facade: opaque part Rw 50 (C -1, Ctr -5, 230 kg/m2); window A 1.8 m2 Rw 35
// (C -1, Ctr -4, 30 kg/m2, class 0); window B 1.8 m2 Rw 32 (C -1, Ctr -3, 25 kg/m2, class 1:
// 8 dB); a small element "-" Rw 40 (C 0, Ctr -2).
DatiPareteComposta facciata() {
    DatiPareteComposta d;
    d.AreaTotale = 10.8;
    d.ModoIndiceUnico = true;
    d.Rw = 50;
    d.C = -1;
    d.Ctr = -5;
    d.MassaParteOpaca = 230;
    ComponenteFacciata a;
    a.Area = 1.8;
    a.Rw = 35;
    a.C = -1;
    a.Ctr = -4;
    a.Massa = 30;
    ComponenteFacciata b;
    b.Area = 1.8;
    b.Rw = 32;
    b.C = -1;
    b.Ctr = -3;
    b.Massa = 25;
    b.ClasseTenutaAria = 1;
    ComponenteFacciata piccolo;
    piccolo.Rw = 40;
    piccolo.C = 0;
    piccolo.Ctr = -2;
    piccolo.Massa = 500; // a small element adds no mass
    d.Componenti = {a, b, piccolo};
    return d;
}

TEST(PareteComposta, SingleNumbersByHand) {
    const auto r = CalcolaPareteComposta(facciata());
    ASSERT_TRUE(r) << r.error().dettaglio;
    // tests/reference/composite_wall.py:
    // tau_w = 7.2/10.8 10^-5 + 1.8/10.8 (10^-3.5 + 10^-2.4) + 10/10.8 10^-4 -> 30.886 -> 31;
    // tau_C with uncorrected Rw + C -> 35.233 - 31 = 4.23 -> 4; tau_Ctr -> 32.924 - 31 = 1.92 -> 2.
    EXPECT_EQ(r->IndiceRw, 31);
    EXPECT_EQ(r->AdattamentoC, 4);
    EXPECT_EQ(r->AdattamentoCtr, 2);
    EXPECT_DOUBLE_EQ(r->AreaElemento, 10.8);
    EXPECT_NEAR(r->AreaParteOpaca, 7.2, 1e-12);
    ASSERT_EQ(r->AreeComponenti.size(), 3u);
    EXPECT_EQ(r->AreeComponenti[2], 0);
    // (230 * 7.2 + 30 * 1.8 + 25 * 1.8) / 10.8 = 162.5
    EXPECT_NEAR(r->MassaSuperficialeElemento, 162.5, 1e-12);
    EXPECT_EQ(r->CorrezioneTenutaComponenti[0], 0);
    EXPECT_EQ(r->CorrezioneTenutaComponenti[1], 8);
    EXPECT_FALSE(r->CorrezioneTenutaComponenti[2].has_value());
    // Class 0 for window B: 35.90 -> 36.
    auto senzaCorrezione = facciata();
    senzaCorrezione.Componenti[1].ClasseTenutaAria = 0;
    EXPECT_EQ(CalcolaPareteComposta(senzaCorrezione)->IndiceRw, 36);
}

TEST(PareteComposta, SmallElementEntersWithTenSquareMetresWhateverTheWall) {
    DatiPareteComposta d;
    d.AreaTotale = 20;
    d.Rw = 60;
    ComponenteFacciata presa;
    presa.Rw = 50; // "-": D_n,e referred to 10 m2
    d.Componenti = {presa};
    const auto r = CalcolaPareteComposta(d);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->AreaParteOpaca, 20);
    // tau = 10^-6 + 10/20 10^-5 = 6e-6 -> 52.2 -> 52
    EXPECT_EQ(r->IndiceRw, 52);
}

TEST(PareteComposta, ComponentsFillingTheWallGiveMessage256) {
    auto d = facciata();
    d.AreaTotale = 3.6; // exactly the two windows
    auto r = CalcolaPareteComposta(d);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().messaggio, 256);
    d.AreaTotale = 0;
    r = CalcolaPareteComposta(d);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().messaggio, 256);
    d.AreaTotale = NAN;
    r = CalcolaPareteComposta(d);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().messaggio, 230);
}

TEST(PareteComposta, BandModeCombinesAndRates) {
    DatiPareteComposta d;
    d.AreaTotale = 10;
    d.ModoIndiceUnico = false;
    d.R = piatto(50);
    ComponenteFacciata finestra;
    finestra.Area = 2;
    finestra.R = piatto(30);
    d.Componenti = {finestra};
    const auto r = CalcolaPareteComposta(d);
    ASSERT_TRUE(r) << r.error().dettaglio;
    // 0.8 10^-5 + 0.2 10^-3 -> 36.819 dB in every band; a flat 36.82 rates 37 (deviations 27.6 dB at
    // shift 41, 36.8 at 42), C and Ctr round to 0.
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_TRUE(r->BandaPresente[i]);
        EXPECT_NEAR(r->SpettroCalcolato[i], 36.81937, 1e-5);
    }
    EXPECT_EQ(r->IndiceRw, 37);
    EXPECT_EQ(r->valutazione.TraslazioneRiferimento, 41);
    EXPECT_EQ(r->AdattamentoC, 0);
    EXPECT_EQ(r->AdattamentoCtr, 0);
    // Class 1 lowers every band of the window by 8 dB.
    d.Componenti[0].ClasseTenutaAria = 1;
    const auto corretto = CalcolaPareteComposta(d);
    ASSERT_TRUE(corretto);
    EXPECT_NEAR(corretto->SpettroCalcolato[Hz500], -10 * std::log10(0.8e-5 + 0.2 * std::pow(10, -2.2)), 1e-9);
}

// Published worked example: EN 12354-3:2000 Annex F (transcribed in github.com/jmrplens/phonometry
// tests/reference_data/building.py), a facade of 11.3 m2: wall (R 41, 46, 52 dB at 125, 250, 500 Hz),
// windows of 4.5 m2 (23, 22, 30) and 0.5 m2 (24, 27, 30), an air inlet given as Dn,e (28, 23, 25);
// printed R' = 24.4, 21.5 and 24.9 dB. The wall here takes the 6.3 m2 the components leave (printed
// 6.0), which moves R' by less than 0.01 dB (tests/reference/composite_wall.py: 24.41, 21.52, 24.89).
// Each octave value fills its three bands; within 0.05 dB, the printed decimal.
TEST(PareteComposta, FacadeOfThePublishedExample) {
    const auto ottave = [](double r125, double r250, double r500) {
        Spectrum21 s = piatto(r500);
        for (int i = Hz50; i <= Hz160; ++i)
            s[i] = r125;
        for (int i = Hz200; i <= Hz315; ++i)
            s[i] = r250;
        return s;
    };
    DatiPareteComposta d;
    d.AreaTotale = 11.3;
    d.ModoIndiceUnico = false;
    d.R = ottave(41, 46, 52);
    ComponenteFacciata finestra2, finestra3, presa;
    finestra2.Area = 4.5;
    finestra2.R = ottave(23, 22, 30);
    finestra3.Area = 0.5;
    finestra3.R = ottave(24, 27, 30);
    presa.R = ottave(28, 23, 25); // "-": a small element, Dn,e
    d.Componenti = {finestra2, finestra3, presa};
    const auto r = CalcolaPareteComposta(d);
    ASSERT_TRUE(r) << r.error().dettaglio;
    EXPECT_NEAR(r->SpettroCalcolato[Hz125], 24.4, 0.05);
    EXPECT_NEAR(r->SpettroCalcolato[Hz250], 21.5, 0.05);
    EXPECT_NEAR(r->SpettroCalcolato[Hz500], 24.9, 0.05);
}

TEST(PareteComposta, MissingBandOutsideTheRatingIsAbsentNotZero) {
    DatiPareteComposta d;
    d.AreaTotale = 10;
    d.ModoIndiceUnico = false;
    d.R = piatto(50);
    ComponenteFacciata finestra;
    finestra.Area = 2;
    finestra.R = piatto(30);
    finestra.R[Hz50] = 0;
    d.Componenti = {finestra};
    const auto r = CalcolaPareteComposta(d);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->BandaPresente[Hz50]);
    EXPECT_TRUE(std::isnan(r->SpettroCalcolato[Hz50]));
    EXPECT_TRUE(r->BandaPresente[Hz63]);
    EXPECT_EQ(r->IndiceRw, 37); // the rating never looks at 50 Hz
}

TEST(PareteComposta, MissingBandInsideTheRatingStopsWithMessage257) {
    DatiPareteComposta d;
    d.AreaTotale = 10;
    d.ModoIndiceUnico = false;
    d.R = piatto(50);
    ComponenteFacciata finestra;
    finestra.Area = 2;
    finestra.R = piatto(30);
    finestra.R[Hz3150] = 0;
    d.Componenti = {finestra};
    const auto r = CalcolaPareteComposta(d);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().messaggio, 257);
    EXPECT_EQ(r.error().icona, ErroreModello::Icona::Esclamazione);
    // A component beyond the n in use is neither examined nor used: here n = 0.
    d.Componenti.clear();
    EXPECT_TRUE(CalcolaPareteComposta(d));
}

TEST(VerificaAreaComponenti, ShareAndRedAtOneHundredPercent) {
    const auto a = VerificaAreaComponenti(10, {2.0, std::nullopt, 1.5});
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->PercentualeAreaComponenti, 35);
    EXPECT_FALSE(a->piena);
    const auto quasi = VerificaAreaComponenti(10, {9.996});
    ASSERT_TRUE(quasi);
    EXPECT_FALSE(quasi->piena); // shows 100,0 % but keeps the normal colours
    EXPECT_TRUE(VerificaAreaComponenti(10, {4.0, 6.0})->piena);
    EXPECT_FALSE(VerificaAreaComponenti(0, {1.0}));
    EXPECT_FALSE(VerificaAreaComponenti(NAN, {1.0}));
}

} // namespace
