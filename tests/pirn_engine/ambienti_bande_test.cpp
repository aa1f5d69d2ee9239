#include "fixtures.h"
#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/valutazione.h"
#include "tests/pirn_engine/esiti.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>

using namespace pirn::engine;
using namespace Calcolo_percorso;
using fixtures::dueAmbienti;
using fixtures::Rifiutato;
using fixtures::rifiutoDi;
using fixtures::riuscito;
using fixtures::spettriPiatti;

namespace {

StatoCalcolo pronto(int tipoGiunto1 = 2) {
    StatoCalcolo s = dueAmbienti();
    s.TabellaGiunti[0].Tipo = tipoGiunto1;
    spettriPiatti(s);
    (void)CalcolaDatiPercorsiAmbienti(s);
    return s;
}

} // namespace

TEST(RijBanda, PathsTakeTheColumnsOfTheirJunctionGroup) {
    StatoCalcolo s = pronto();
    const int b = 10;
    s.Elementi[ElD].SpettroDeltaR[b] = 3;
    s.Elementi[Eld].SpettroDeltaR[b] = 5;
    s.Elementi[1].SpettroR[b] = 41;    // F1
    s.Elementi[Elf1].SpettroR[b] = 47; // f1
    // Dd: R_D + ΔR_D + ΔR_d, no Kij, no geometric term.
    EXPECT_DOUBLE_EQ(Module5::CalcolaRijBanda(s, b, 0, 0), 55 + 3 + 5);
    const double kij = Module5::CalcolaKijBanda(s, b, 1, 1);
    const double geo = Module5::TermineSuperficieGiunto(s, 1, 1);
    EXPECT_NEAR(geo, 6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(Module5::CalcolaRijBanda(s, b, 1, 1), (41 + 47) / 2.0 + kij + geo);

    s.TabellaGiunti[0].Tipo = 3; // Ff1 from D and f1
    EXPECT_DOUBLE_EQ(Module5::CalcolaRijBanda(s, b, 1, 1),
                     (55 + 47) / 2.0 + 3 + Module5::CalcolaKijBanda(s, b, 1, 1) + geo);
    s.TabellaGiunti[0].Tipo = 4; // Ff1 from F1 and d
    EXPECT_DOUBLE_EQ(Module5::CalcolaRijBanda(s, b, 1, 1),
                     (41 + 55) / 2.0 + 5 + Module5::CalcolaKijBanda(s, b, 1, 1) + geo);
    // A band without a value at either end gives no path, whatever its ΔR.
    s.Elementi[1].SpettroR[b] = 0;
    s.Elementi[1].SpettroDeltaR[b] = 9;
    EXPECT_EQ(Module5::CalcolaRijBanda(s, b, 1, 1), 0);
}

// Fault mended: with f1 missing, the paths through f1 (Df1, Ff1) are left out
// even where a type-4 junction would take their values from D and d, while Fd1
// (F1 to the separating element) still counts.
TEST(RijBanda, MissingElementLeavesOutThePathsThroughIt) {
    StatoCalcolo s = pronto(4);
    s.Elementi[5].Valori.MassaBase = 0;
    const auto esito = CalcolaDatiPercorsiAmbienti(s);
    EXPECT_EQ(esito.percorsiEsclusi, (std::vector<int>{1, 6}));
    for (int b : {0, 10, 20}) {
        EXPECT_EQ(Module5::CalcolaRijBanda(s, b, 1, 1), 0);
        EXPECT_EQ(Module5::CalcolaRijBanda(s, b, 0, 1), 0);
        EXPECT_GT(Module5::CalcolaRijBanda(s, b, 1, 0), 0);
        EXPECT_GT(Module5::CalcolaRijBanda(s, b, 2, 2), 0);
    }
}

// The single-number cases of a missing F2, f2 or F3 with flat spectra: every
// band gives the unrounded single-number value (tests/reference/pirn_missing_flank.py):
// 51.9636 dB without F2 or f2, 51.6007 dB without F3 (the old rule gave 50.7923,
// 52.0981 and 50.8652), and the band Kij and Rij of the kept path are the
// single-number ones of its junction.
TEST(CalcolaRwPrimo, FrequenzaKeepsThePathsThatDoNotCrossTheMissingElement) {
    struct Caso {
        int elemento;
        int i, j; // the kept path of the junction
        double Kij, Rij, RPrimo;
    };
    for (const Caso c :
         {Caso{6, 2, 0, 6.734262, 62.754861, 51.963595}, Caso{2, 0, 2, 6.734262, 62.754861, 51.963595},
          Caso{3, 0, 3, 8.719170, 67.032807, 51.600713}}) {
        StatoCalcolo s = pronto();
        s.Elementi[c.elemento].Valori.MassaBase = 0;
        for (int b = 0; b < kBande; ++b)
            s.Elementi[c.elemento].SpettroR[b] = 0;
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_TRUE(CalcolaRwPrimo(s, Metodo::Frequenza).has_value()) << c.elemento;
        for (int b : {0, 10, 20}) {
            EXPECT_NEAR(Module5::CalcolaKijBanda(s, b, c.i, c.j), c.Kij, 1e-5) << c.elemento << " " << b;
            EXPECT_NEAR(Module5::CalcolaRijBanda(s, b, c.i, c.j), c.Rij, 1e-5) << c.elemento << " " << b;
            EXPECT_NEAR(s.SpettroGrafico[b], c.RPrimo, 1e-4) << c.elemento << " " << b;
        }
        EXPECT_EQ(s.RwPrimo, 52) << c.elemento;
    }
}

// The flat spectra of the single-number example give R'(f) = 51.3587 dB in every
// band (tests/reference/pirn_flanking.py). ISO 717-1 by hand: at Rw = 52 the unfavourable
// deviations are 0.64 + 1.64 + 2.64 + 3.64 + 5 x 4.64 = 31.8 dB <= 32, at 53 they
// exceed 32; C = Ctr = -1 (-10 lg Σ 10^((Ci - 51.3587)/10) - 52, rounded).
TEST(CalcolaRwPrimo, FrequenzaFlatSpectraWorkedExample) {
    StatoCalcolo s = pronto();
    const EsitoCalcolo e = riuscito(CalcolaRwPrimo(s, Metodo::Frequenza));
    for (int b = 0; b < kBande; ++b) {
        EXPECT_NEAR(s.SpettroGrafico[b], 51.358685, 1e-4) << b;
        EXPECT_EQ(s.SpettroRisultato[b], s.SpettroGrafico[b]);
        EXPECT_NEAR(s.SpettroDd[b], 55, 1e-9);
    }
    EXPECT_EQ(s.RwPrimo, 52.0f);
    EXPECT_EQ(s.TraslazioneRiferimento, 56.0f);
    EXPECT_EQ(s.CurvaRiferimento[0], -23);
    EXPECT_EQ(s.CurvaRiferimento[7], -4);
    EXPECT_EQ(s.AdattamentoC, -1.0f);
    EXPECT_EQ(s.AdattamentoCtr, -1.0f);
    EXPECT_EQ(e.etichetta, EsitoCalcolo::Etichetta::Valore);
    EXPECT_EQ(e.valore, 52.0);
    EXPECT_EQ(e.disegniGrafico, 1);
    EXPECT_TRUE(e.abilitaSalva);
    EXPECT_FALSE(e.compilaListaPercorsi);
}

// Junction 1 with flexible interlayers (type 9): Kij grows with 10 lg(f/125)
// above 125 Hz and stays at its 125 Hz value below (fault mended). Hand-worked
// R'(f): 51.3587 up to 125 Hz, 52.1298 at 500 Hz, 52.3216 at 5000 Hz; R'w 52, C 0, Ctr 0.
TEST(CalcolaRwPrimo, FrequenzaFlexibleJunctionPerBand) {
    StatoCalcolo s = pronto(9);
    (void)CalcolaRwPrimo(s, Metodo::Frequenza);
    for (int b = 0; b <= 4; ++b)
        EXPECT_NEAR(s.SpettroGrafico[b], 51.3587, 1e-4) << b;
    EXPECT_NEAR(s.SpettroGrafico[5], 51.6004, 1e-4);
    EXPECT_NEAR(s.SpettroGrafico[10], 52.1298, 1e-4);
    EXPECT_NEAR(s.SpettroGrafico[20], 52.3216, 1e-4);
    EXPECT_EQ(s.RwPrimo, 52.0f);
    EXPECT_EQ(s.AdattamentoC, 0.0f);
    EXPECT_EQ(s.AdattamentoCtr, 0.0f);
}

TEST(CalcolaRwPrimo, FrequenzaGroupWithoutDataShowsZero) {
    StatoCalcolo s = pronto();
    for (int e = 1; e <= 8; ++e)
        s.Elementi[e].Valori.MassaBase = 0;
    (void)CalcolaDatiPercorsiAmbienti(s);
    (void)CalcolaRwPrimo(s, Metodo::Frequenza);
    for (int b = 0; b < kBande; ++b) {
        EXPECT_EQ(s.SpettroDf[b], 0);
        EXPECT_EQ(s.SpettroFd[b], 0);
        EXPECT_EQ(s.SpettroFf[b], 0);
        EXPECT_NEAR(s.SpettroGrafico[b], 55, 1e-5);
    }
    EXPECT_EQ(s.RwPrimo, 55.0f); // flat 55: deviations 1 + 2 + 3 + 5 x 4 = 26 <= 32 at 55, 35 at 56
}

// Fault mended: a rated band without data is refused, naming the element,
// instead of rating a spectrum with holes.
TEST(CalcolaRwPrimo, FrequenzaRefusedWhenAnElementLacksARatedBand) {
    struct Caso {
        int elemento, banda;
        const char* nome;
        const char* hertz; // the band as the message names it
    };
    for (const Caso c :
         {Caso{ElD, 4, "D", "125"}, Caso{Elf1 + 1, 18, "f2", "3150"}, Caso{3, 3, "F3", "100"}}) {
        StatoCalcolo s = pronto();
        s.Elementi[c.elemento].SpettroR[c.banda] = 0;
        s.RwPrimo = 33;
        const auto e = CalcolaRwPrimo(s, Metodo::Frequenza);
        ASSERT_FALSE(e.has_value()) << c.nome;
        EXPECT_EQ(rifiutoDi(e), (Rifiutato{RigaSpettroR, {c.nome, c.hertz}}));
        EXPECT_FALSE(s.CalcoloValido);
        EXPECT_EQ(s.RwPrimo, 33);
        EXPECT_EQ(s.SpettroGrafico[10], 0);
    }
}

TEST(CalcolaRwPrimo, FrequenzaAcceptsGapsOutsideRatedBandsAndUnusedSpectra) {
    StatoCalcolo s = pronto(4); // type 4: the paths of junction 1 never read f1's spectrum
    s.Elementi[Elf1].SpettroR[10] = 0;
    s.Elementi[ElD].SpettroR[0] = s.Elementi[Eld].SpettroR[0] = 0; // 50 Hz: outside the rating
    const auto r = CalcolaRwPrimo(s, Metodo::Frequenza);
    EXPECT_EQ(rifiutoDi(r), Rifiutato{});
    const EsitoCalcolo e = r.value_or(EsitoCalcolo{});
    EXPECT_EQ(e.etichetta, EsitoCalcolo::Etichetta::Valore);
    EXPECT_EQ(s.SpettroDd[0], 0);
    EXPECT_GT(s.SpettroGrafico[0], 55); // flanking paths only
}

// Fault mended: a layer with a ΔRw but no ΔR(f) is refused in the band method,
// naming its element, on every element a path reads; a negative ΔRw counts as a
// declared improvement too. On a type-3 junction the Fk column is read by no
// path, so F2's layer is not asked for there.
TEST(CalcolaRwPrimo, FrequenzaRefusesALayerWithoutItsSpectrum) {
    struct Caso {
        int riga, tipo2;
        double deltaRw;
        const char* elemento; // empty: accepted
    };
    for (const Caso c : {Caso{ElD, 2, 6, "D"}, Caso{Eld, 2, 4, "d"}, Caso{2, 2, 3, "F2"},
                         Caso{6, 2, -2, "f2"}, Caso{2, 3, 3, ""}}) {
        StatoCalcolo s = pronto();
        s.TabellaGiunti[1].Tipo = c.tipo2;
        s.Elementi[c.riga].Valori.DeltaRwStrato = c.deltaRw;
        (void)CalcolaDatiPercorsiAmbienti(s);
        const auto e = CalcolaRwPrimo(s, Metodo::Frequenza);
        if (*c.elemento == 0) {
            EXPECT_TRUE(e.has_value());
            continue;
        }
        ASSERT_FALSE(e.has_value()) << c.elemento;
        EXPECT_EQ(rifiutoDi(e), (Rifiutato{RigaSpettroDeltaR, {c.elemento}}));
        EXPECT_FALSE(s.CalcoloValido);
    }
}

// A layer marked "senza" is no layer in the band method either: neither its ΔR(f)
// nor a ΔRw without a spectrum (once refused as a layer lacking its ΔR(f)) count.
TEST(CalcolaRwPrimo, FrequenzaTakesNothingOfALayerMarkedNone) {
    const auto rw = [](const char* nome, double deltaRw, float deltaR) {
        StatoCalcolo s = pronto();
        for (const int e : {static_cast<int>(ElD), 2, 6}) {
            s.Elementi[e].NomeStrato = nome;
            s.Elementi[e].Valori.DeltaRwStrato = deltaRw;
            s.Elementi[e].SpettroDeltaR.fill(deltaR);
        }
        (void)CalcolaDatiPercorsiAmbienti(s);
        const auto e = CalcolaRwPrimo(s, Metodo::Frequenza);
        EXPECT_TRUE(e.has_value()) << nome << " " << deltaRw;
        return std::pair{s.RwPrimo, s.SpettroRisultato};
    };
    const auto nudo = rw("", 0, 0);
    EXPECT_GT(rw("cappotto", 6, 6).first, nudo.first + 1);
    EXPECT_EQ(rw("senza", 6, 6), nudo);
    EXPECT_EQ(rw("senza", 6, 0), nudo);
}

TEST(ValutaAereo, ZeroBandSumMakesNoRating) {
    StatoCalcolo s;
    s.CurvaRiferimento[0] = 7;
    s.TraslazioneRiferimento = 12;
    float indice = 99;
    std::array<float, kBande> zero{};
    EXPECT_FALSE(ValutaAereo(s, zero, indice));
    EXPECT_EQ(indice, 99);
    EXPECT_EQ(s.TraslazioneRiferimento, 0);
    EXPECT_EQ(s.CurvaRiferimento[0], 7);
}

// The C and Ctr energy sums are Singles after every addition. This spectrum
// (spectrum No. 1 + 44.5412 dB, four bands nudged by a few float steps) puts
// -10 lg ΣC - Rw right at the half: with Single sums it is -1.49999982 and C
// rounds to -1; a double sum would give -1.50000020 and C = -2.
// tests/reference/rating.py prints it (float32 rounding of each partial sum):
// Rw = -4 + 38 = 34 (deviations 29.96 dB at 38, 44.34 dB at 39); Ctr -4.6575 -> -5.
TEST(ValutaAereo, AdaptationSumsKeptInSinglePrecision) {
    const float rated[16] = {
        15.541199684143066f, 18.541200637817383f, 21.541200637817383f, 23.541200637817383f,
        25.541200637817383f, 27.541200637817383f, 29.541200637817383f, 31.541200637817383f,
        32.54119873046875f,  33.54119873046875f,  34.54119873046875f,  35.54119873046875f,
        35.541175842285156f, 35.541175842285156f, 35.541221618652344f, 35.541221618652344f};
    std::array<float, kBande> spettro{};
    for (int n = 0; n < 16; ++n)
        spettro[n + 3] = rated[n];
    StatoCalcolo s;
    float indice = 0;
    ASSERT_TRUE(ValutaAereo(s, spettro, indice));
    EXPECT_EQ(indice, 34.0f);
    EXPECT_EQ(s.AdattamentoC, -1.0f);
    EXPECT_EQ(s.AdattamentoCtr, -5.0f);
}
