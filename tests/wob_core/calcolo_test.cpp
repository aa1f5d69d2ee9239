// Averaging, paste splitting, background correction and the band formulas of
// the index calculator, against values worked out by hand.
#include "wob/core/calcolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace wob;
using acoustics::Hz100;
using acoustics::Hz3150;

namespace {

Bande piatto(float v) {
    Bande b{};
    b.fill(v);
    return b;
}

// Every band valid, all at `v`, except what the caller changes.
Ingressi ingressi(TipoIndice tipo, float L1, float L2, float T) {
    Ingressi in;
    in.tipo = tipo;
    in.MediaEmittente = piatto(L1);
    in.MediaRicevente = piatto(L2);
    in.MediaTempi = piatto(T);
    in.senzaRumoreFondo = true;
    in.AreaDivisoria = 10;
    in.VolumeRicevente = 50;
    return in;
}

} // namespace

TEST(WobMedia, EnergyMeanOfTwoPositions) {
    Tabella t{};
    t[0] = piatto(60);
    t[1] = piatto(70);
    // 10 lg((10^6 + 10^7) / 2) = 10 lg(5.5e6) = 67.40 dB.
    const Bande m = MediaLivelli(t);
    EXPECT_NEAR(m[Hz100], 67.404, 0.001);
    EXPECT_NEAR(m[0], 67.404, 0.001);
}

TEST(WobMedia, OnlyPositionsFilledFrom100To3150HzCount) {
    Tabella t{};
    t[0] = piatto(60);
    t[1] = piatto(70);
    t[1][Hz3150] = 0; // complete up to 2500 Hz, yet not valid
    EXPECT_NEAR(MediaLivelli(t)[Hz100], 60.0, 1e-4);
    EXPECT_TRUE(isCompletePosition(t[1]));
    EXPECT_FALSE(isValidPosition(t[1]));
}

// Each band is averaged over the valid positions that measured it
// (tests/reference/wob_measured.py). Fault mended: a position without 50..80 Hz
// counted there as 0 dB, 0.79 dB low with six positions, 1.25 dB with four, 3 dB with two.
TEST(WobMedia, BandsAveragedOverThePositionsThatMeasuredThem) {
    for (const int n : {6, 4, 2}) {
        Tabella t{};
        for (int p = 0; p < n; ++p)
            t[p] = piatto(60);
        t[1][0] = t[1][1] = t[1][2] = 0; // no 50..80 Hz at the second position
        t[1][Hz3150 + 2] = 0;            // nor 5000 Hz
        const Bande m = MediaLivelli(t);
        for (const int b : {0, 1, 2, int{Hz100}, Hz3150 + 2})
            EXPECT_NEAR(m[b], 60.0, 1e-4) << n << " positions, band " << b;
    }
    // Levels that differ: 58, 61, 64 and 66 dB at 63 Hz, a fifth position without it: 63.2133 dB.
    Tabella t{};
    const float livelli[] = {58, 0, 61, 64, 66};
    for (int p = 0; p < 5; ++p) {
        t[p] = piatto(50);
        t[p][1] = livelli[p];
    }
    EXPECT_NEAR(MediaLivelli(t)[1], 63.2133, 1e-3);
    // Reverberation times the same way: 0.8, 1.1 and 1.4 s, a fourth position without 50 Hz.
    Tabella tempi{};
    const float T[] = {0.8f, 0, 1.1f, 1.4f};
    for (int p = 0; p < 4; ++p) {
        tempi[p] = piatto(1.0f);
        tempi[p][0] = T[p];
    }
    EXPECT_NEAR(MediaTempi(tempi)[0], 1.1, 1e-6);
    EXPECT_NEAR(MediaTempi(tempi)[Hz100], 1.0, 1e-6);
    // No valid position measured the band: it stays 0.
    for (int p = 0; p < 4; ++p)
        tempi[p][Hz3150 + 1] = 0;
    EXPECT_EQ(MediaTempi(tempi)[Hz3150 + 1], 0);
}

TEST(WobMedia, NoValidPositionGivesZero) {
    Tabella t{};
    t[3][Hz100] = 50;
    EXPECT_EQ(MediaLivelli(t), Bande{});
    EXPECT_EQ(MediaTempi(t), Bande{});
}

TEST(WobMedia, ReverberationTimesAveragedArithmetically) {
    Tabella t{};
    t[0] = piatto(0.5f);
    t[2] = piatto(1.0f);
    t[5] = piatto(2.1f);
    EXPECT_NEAR(MediaTempi(t)[Hz100], (0.5 + 1.0 + 2.1) / 3, 1e-6);
}

TEST(WobIncolla, SplitsTabsAndBothLineEnds) {
    struct Caso {
        const char* testo;
        int primo;
        std::vector<std::string> celle;
    };
    const Caso casi[] = {
        {"45,1\t47,3\t50", 5, {"45,1", "47,3", "50"}},
        // A spreadsheet column: CR LF between the cells and after the last.
        {"41\r\n42\r\n43\r\n", 0, {"41", "42", "43"}},
        // The same with LF alone: no character of a cell is lost.
        {"41\n42\n43\n", 0, {"41", "42", "43"}},
        {"41,5\n42,5", 3, {"41,5", "42,5"}},
        {"1\t\t3", 0, {"1", "", "3"}},
        {"7", 20, {"7"}},
        {"", 0, {}},
        {"\r\n", 0, {}},
        // Cells past band 20 are ignored.
        {"1\t2\t3\t4", 18, {"1", "2", "3"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CelleIncollate(c.testo, c.primo), c.celle) << c.testo;
}

// ISO 16283-1, -2, -3 (tests/reference/wob_measured.py): d >= 10 dB none; 6 < d < 10
// energy subtraction ("**"); d <= 6 the correction at 6 dB, 1.3 dB, and the band is a
// limit of measurement ("*"). Fault mended: d <= 6 took 3 dB off, 1.7 dB optimistic.
TEST(WobRumoreFondo, CorrectionByDifference) {
    // d = 10: no correction.
    EXPECT_EQ(CorreggiRumoreFondo(50, 40).L2, 50);
    EXPECT_EQ(CorreggiRumoreFondo(50, 40).marcatore, Marcatore::Nessuno);
    // d = 6 and d = 2: 1.3 dB off and "*".
    EXPECT_FLOAT_EQ(CorreggiRumoreFondo(50, 44).L2, 48.7f);
    EXPECT_EQ(CorreggiRumoreFondo(50, 44).marcatore, Marcatore::Stella);
    EXPECT_FLOAT_EQ(CorreggiRumoreFondo(50, 48).L2, 48.7f);
    EXPECT_EQ(CorreggiRumoreFondo(50, 48).marcatore, Marcatore::Stella);
    // d = 8: 10 lg(10^5 - 10^4.2) = 49.25 dB and "**".
    const Correzione c = CorreggiRumoreFondo(50, 42);
    EXPECT_NEAR(c.L2, 10 * std::log10(1e5 - std::pow(10, 4.2)), 1e-4);
    EXPECT_NEAR(c.L2, 49.25, 0.01);
    EXPECT_EQ(c.marcatore, Marcatore::DueStelle);
}

TEST(WobCalcolo, AirborneFlat50) {
    // S T / (0.16 V) = 1 makes R' = L1 - L2: S = 8, T = 1, V = 50.
    Ingressi in = ingressi(TipoIndice::Rw, 100, 50, 1);
    in.AreaDivisoria = 8;
    const auto r = CalcolaIndice(in);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->SpettroIndice[Hz100], 50.0, 1e-5);
    EXPECT_EQ(r->indice(), 50);
    EXPECT_EQ(*r->TermineC, 0);
    EXPECT_EQ(*r->TermineCtr, 0);
    EXPECT_FALSE(r->TermineCi);
}

TEST(WobCalcolo, FacadeFormula) {
    // D2m,nT = L1 - L2 + 10 lg(T / 0.5): T = 1 adds 3.01 dB.
    const auto r = CalcolaIndice(ingressi(TipoIndice::D2mntw, 80, 40, 1));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->SpettroIndice[Hz100], 40 + 10 * std::log10(2.0), 1e-5);
}

TEST(WobCalcolo, ImpactFlat60) {
    // L'n = L2 + 10 lg(0.16 V / (10 T)) = L2 with V = 62.5, T = 1.
    Ingressi in = ingressi(TipoIndice::Lnw, 0, 60, 1);
    in.VolumeRicevente = 62.5f;
    in.AreaDivisoria = 0; // not needed for impact
    in.MediaEmittente = {};
    const auto r = CalcolaIndice(in);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->SpettroIndice[Hz100], 60.0, 1e-5);
    EXPECT_EQ(r->indice(), 66);
    // 100..2500 Hz: 10 lg(15e6) - 15 - 66 = -9.24 -> -9.
    EXPECT_EQ(*r->TermineCi, -9);
    // CI,50-2500, 18 bands at 60 dB: 10 lg(18e6) - 15 - 66 = -8.45 -> -8.
    EXPECT_EQ(*r->TermineCi50_2500, -8);
}

TEST(WobCalcolo, BackgroundCorrectionInTheBandValue) {
    Ingressi in = ingressi(TipoIndice::D2mntw, 80, 50, 0.5f);
    in.senzaRumoreFondo = false;
    for (auto& t : in.RumoreFondo)
        t = "40";
    in.RumoreFondo[Hz100] = "44";       // d = 6
    in.RumoreFondo[Hz100 + 1] = "42.0"; // d = 8, read with "." too
    const auto r = CalcolaIndice(in);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->SpettroIndice[Hz100 + 2], 30, 1e-5); // d = 10: none
    EXPECT_NEAR(r->SpettroIndice[Hz100], 31.3, 1e-5);   // 80 - (50 - 1.3)
    EXPECT_EQ(r->marcatori[Hz100], Marcatore::Stella);
    EXPECT_EQ(r->marcatori[Hz100 + 1], Marcatore::DueStelle);
    EXPECT_NEAR(r->MediaRicevente[Hz100], 48.7, 1e-5);
}

// The two floors of ISO 717-2 Annex C (Table C.1, 100..3150 Hz, tests/reference/wob_measured.py),
// entered as L'n (V = 62.5 m³ and T = 1 s make L'n = L2): Ln,w 79 and CI -11 for the bare
// floor (-10.74; Wob summed up to 3150 Hz and gave -10), Ln,w 64 and CI -3 with the covering
// (-2.95). No value at 50..80 Hz: no CI,50-2500. The bare floor with test values of 74, 75
// and 76 dB at 50, 63 and 80 Hz: CI,50-2500 = -9.11 -> -9, CI still -11.
TEST(WobCalcolo, ImpactAnnexCFloorsRatedOverTheStandardsBands) {
    const float nudo[16] = {62.1f, 63.2f, 63.5f, 66.2f, 68.5f, 70.0f, 71.7f, 73.1f,
                            73.8f, 73.5f, 73.8f, 73.3f, 73.1f, 73.0f, 72.4f, 71.2f};
    const float rivestito[16] = {59.1f, 59.5f, 61.6f, 63.2f, 65.3f, 66.5f, 67.7f, 67.0f,
                                 67.1f, 66.5f, 66.1f, 62.5f, 57.9f, 52.7f, 47.0f, 48.0f};
    struct Caso {
        const float* Ln;
        float basse[3]; // 50, 63, 80 Hz; 0 not measured
        double Lnw;
        float Ci;
        std::optional<float> Ci50_2500;
    };
    const Caso casi[] = {{nudo, {0, 0, 0}, 79, -11, std::nullopt},
                         {rivestito, {0, 0, 0}, 64, -3, std::nullopt},
                         {nudo, {74, 75, 76}, 79, -11, -9.0f}};
    for (const Caso& c : casi) {
        Ingressi in = ingressi(TipoIndice::Lnw, 0, 0, 1);
        in.MediaEmittente = {};
        in.VolumeRicevente = 62.5f;
        for (int b = 0; b < 3; ++b)
            in.MediaRicevente[b] = c.basse[b];
        for (int b = 0; b < 16; ++b)
            in.MediaRicevente[Hz100 + b] = c.Ln[b];
        in.MediaRicevente[Hz3150 + 1] = in.MediaRicevente[Hz3150 + 2] = 0;
        const auto r = CalcolaIndice(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->indice(), c.Lnw);
        EXPECT_EQ(*r->TermineCi, c.Ci);
        EXPECT_EQ(r->TermineCi50_2500, c.Ci50_2500);
    }
}

TEST(WobCalcolo, RefusedInputs) {
    // Each case breaks one check; the calculation gives no result.
    auto base = [] { return ingressi(TipoIndice::Rw, 100, 50, 1); };
    std::vector<Ingressi> casi;
    casi.push_back(base());
    casi.back().MediaEmittente[Hz3150] = 0;
    casi.push_back(base());
    casi.back().MediaRicevente[Hz100] = 0;
    casi.push_back(base());
    casi.back().MediaTempi[Hz100 + 5] = 0;
    casi.push_back(base());
    casi.back().AreaDivisoria = 0;
    casi.push_back(base());
    casi.back().VolumeRicevente = 0;
    casi.push_back(base());
    casi.back().AreaDivisoria = -5; // logarithm of a negative value
    casi.push_back(base());
    casi.back().tipo = TipoIndice::Nessuno;
    Ingressi fondo = base();
    fondo.senzaRumoreFondo = false;
    for (auto& t : fondo.RumoreFondo)
        t = "20";
    casi.push_back(fondo);
    casi.back().RumoreFondo[Hz100] = "0,0";
    casi.push_back(fondo);
    casi.back().RumoreFondo[Hz100] = "";
    casi.push_back(fondo);
    casi.back().RumoreFondo[0] = "abc"; // read even outside the rated bands
    for (std::size_t i = 0; i < casi.size(); ++i)
        EXPECT_FALSE(CalcolaIndice(casi[i])) << "case " << i;
    // Outside 100..3150 Hz a 0 background is accepted.
    Ingressi ok = fondo;
    ok.RumoreFondo[0] = "0";
    EXPECT_TRUE(CalcolaIndice(ok));
    // The facade needs neither area nor volume.
    Ingressi facciata = base();
    facciata.tipo = TipoIndice::D2mntw;
    facciata.AreaDivisoria = facciata.VolumeRicevente = 0;
    EXPECT_TRUE(CalcolaIndice(facciata));
}

// The spectrum of ISO 717-1 Annex C (Table C.1) entered as L1 - L2 with
// S T / (0.16 V) = 1 rates 30 (-2; -3) as published (tests/reference/wob_measured.py).
// Fault mended: 0.161 V / T put every band 0.027 dB low and rated 29 (-1; -2).
TEST(WobCalcolo, AirborneAnnexCSpectrumRatesAsPublished) {
    const float R[16] = {20.4f, 16.3f, 17.7f, 22.6f, 22.4f, 22.7f, 24.8f, 26.6f,
                         28.0f, 30.5f, 31.8f, 32.5f, 33.4f, 33.0f, 31.0f, 25.5f};
    Ingressi in = ingressi(TipoIndice::Rw, 80, 0, 1);
    in.AreaDivisoria = 8;
    in.VolumeRicevente = 50;
    for (int b = 0; b < kBande; ++b)
        in.MediaRicevente[b] = b >= Hz100 && b <= Hz3150 ? 80 - R[b - Hz100] : 0;
    const auto r = CalcolaIndice(in);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->SpettroIndice[Hz100], 20.4, 1e-4);
    EXPECT_EQ(r->indice(), 30);
    EXPECT_EQ(*r->TermineC, -2);
    EXPECT_EQ(*r->TermineCtr, -3);
}

// A band is computed only from what was measured in it; a reverberation time alone
// gives nothing. Fault mended: 50..80 Hz with a time but no receiving level read
// R' = 104.5, 105.4, 106.1 dB marked "*".
TEST(WobCalcolo, BandWithoutItsLevelsOrTimeIsNotComputed) {
    struct Caso {
        TipoIndice tipo;
        bool senzaL1, senzaL2, senzaT;
    };
    const Caso casi[] = {
        {TipoIndice::Rw, false, false, true},     {TipoIndice::Rw, false, true, false},
        {TipoIndice::Rw, true, false, false},     {TipoIndice::D2mntw, false, true, false},
        {TipoIndice::D2mntw, true, false, false}, {TipoIndice::Lnw, false, true, false},
        {TipoIndice::Lnw, false, false, true},
    };
    for (const Caso& c : casi) {
        Ingressi in = ingressi(c.tipo, 100, 50, 1);
        in.senzaRumoreFondo = false;
        for (auto& t : in.RumoreFondo)
            t = "48"; // within 6 dB: a computed band would be marked
        for (int b = 0; b < 3; ++b) {
            if (c.senzaL1)
                in.MediaEmittente[b] = 0;
            if (c.senzaL2)
                in.MediaRicevente[b] = 0;
            if (c.senzaT)
                in.MediaTempi[b] = 0;
        }
        const auto r = CalcolaIndice(in);
        ASSERT_TRUE(r);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(r->SpettroIndice[b], 0) << indexTypeText(c.tipo) << " band " << b;
            EXPECT_EQ(r->marcatori[b], Marcatore::Nessuno) << indexTypeText(c.tipo) << " band " << b;
            EXPECT_EQ(r->MediaRicevente[b], in.MediaRicevente[b]);
        }
        EXPECT_EQ(r->marcatori[Hz100], Marcatore::Stella);
        if (c.tipo == TipoIndice::Lnw) {
            EXPECT_FALSE(r->TermineCi50_2500);
        }
    }
    // The impact level alone (no source level) is enough for impact.
    Ingressi impatto = ingressi(TipoIndice::Lnw, 0, 60, 1);
    impatto.VolumeRicevente = 62.5f;
    const auto r = CalcolaIndice(impatto);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->SpettroIndice[0], 60.0, 1e-5);
}

// From the positions to the band value: six positions, the second without 50..80 Hz,
// give R' = L1 - L2 at 50 Hz, not 0.79 dB higher.
TEST(WobCalcolo, PositionWithoutLowBandsThroughTheMeans) {
    Tabella L1{}, L2{}, T{};
    for (int p = 0; p < 6; ++p) {
        L1[p] = piatto(95);
        L2[p] = piatto(45);
        T[p] = piatto(1);
    }
    for (int b = 0; b < 3; ++b)
        L1[1][b] = L2[1][b] = T[1][b] = 0;
    Ingressi in = ingressi(TipoIndice::Rw, 0, 0, 0);
    in.MediaEmittente = MediaLivelli(L1);
    in.MediaRicevente = MediaLivelli(L2);
    in.MediaTempi = MediaTempi(T);
    in.AreaDivisoria = 8;
    const auto r = CalcolaIndice(in);
    ASSERT_TRUE(r);
    for (const int b : {0, 1, 2, int{Hz100}})
        EXPECT_NEAR(r->SpettroIndice[b], 50.0, 1e-4) << "band " << b;
}
