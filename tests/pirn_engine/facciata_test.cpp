#include "pirn/engine/calcolo_percorso.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/esiti.h"

#include <gtest/gtest.h>

#include <cmath>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;
using namespace Calcolo_percorso;
using fixtures::Rifiutato;
using fixtures::rifiutoDi;
using fixtures::riuscito;

namespace {

// A facade wall 4 m x 2.7 m of 300 kg/m², Rw 52 dB; side walls f1, f2 of
// 150 kg/m², Rw 45 dB; ceiling f3 and floor f4 of 350 kg/m², Rw 53 dB; rigid
// junctions (type 1); one window of 2 m², Rw 33 dB; ΔLfs 3 dB; room depth 4 m.
StatoCalcolo facciata(bool conFinestra = true) {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Facciata;
    s.AreaDivisorio = 10.8;
    s.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    s.ProfonditaAmbiente = 4;
    s.DeltaLfs = 3;
    auto& E = s.Elementi;
    E[ElD].Valori.MassaBase = 300;
    E[ElD].Valori.RwBase = 52;
    for (int k = 1; k <= 4; ++k) {
        E[k + 4].Valori.MassaBase = k <= 2 ? 150 : 350;
        E[k + 4].Valori.RwBase = k <= 2 ? 45 : 53;
        s.TabellaGiunti[k - 1].Tipo = 1;
    }
    for (int b = 0; b < kBande; ++b) {
        s.Elementi[ElD].SpettroR[b] = s.Elementi[Eld].SpettroR[b] = 52;
        for (int k = 1; k <= 4; ++k)
            s.Elementi[ElementoRicevente(k)].SpettroR[b] = k <= 2 ? 45 : 53;
    }
    if (conFinestra) {
        s.NumeroAperture = 1;
        s.TabellaAperture[1][ApR] = 33;
        s.TabellaAperture[1][ApArea] = 2;
        for (int b = 0; b < kBande; ++b)
            s.SpettriAperture[b][1] = 33;
    }
    return s;
}

// Only the wall: Rw 50, no flanking element, no opening, depth 5 m.
StatoCalcolo paretePiena(int tipo) {
    StatoCalcolo s = facciata(false);
    s.Elementi[ElD].Valori.RwBase = 50;
    for (int k = 1; k <= 4; ++k) {
        s.Elementi[k + 4].Valori.MassaBase = 0;
        s.TabellaGiunti[k - 1].Tipo = tipo;
    }
    s.DeltaLfs = 0;
    s.ProfonditaAmbiente = 5;
    return s;
}

} // namespace

TEST(DatiPercorsiFacciata, IncompleteInputIsNotValid) {
    for (int caso = 0; caso < 3; ++caso) {
        StatoCalcolo s = facciata();
        if (caso == 0)
            s.Elementi[ElD].Valori.MassaBase = 0;
        if (caso == 1)
            s.AreaDivisorio = 0;
        if (caso == 2)
            s.LunghezzeGiunti[1] = 0;
        s.CalcoloValido = true;
        CalcolaDatiPercorsiFacciata(s);
        EXPECT_FALSE(s.CalcoloValido);
        EXPECT_EQ(s.TabellaPercorsi[1][PercSuperficie], 0);
        EXPECT_EQ(s.TabellaGiunti[0].Massa1, 0);
    }
}

TEST(DatiPercorsiFacciata, JunctionTypesMassesAndPathColumns) {
    struct Caso {
        int tipo;
        double mf; // with m'D = 100
        double m1, m2, M, Kij;
    };
    // M = lg(m2/m1); Kij by the facade formulas at 500 Hz (10 lg 4 = 6.0206).
    const Caso casi[] = {
        {1, 100, 100, 100, 0, 5.7},        {2, 1000, 100, 1000, 1, 17},      {3, 100, 100, 100, 0, 11.7206},
        {4, 1000, 1000, 100, -1, 17.4206}, {3, 1000, 100, 1000, 1, 17.4206}, {5, 10000, 100, 10000, 2, 30},
        {6, 10000, 10000, 100, -2, 30},    {7, 10000, 100, 10000, 2, 30},    {8, 10000, 100, 10000, 2, 30},
    };
    for (const Caso& c : casi) {
        StatoCalcolo s = facciata();
        s.Elementi[ElD].Valori.MassaBase = 100;
        s.Elementi[5].Valori.MassaBase = c.mf;
        s.Elementi[5].Valori.RwBase = 40;
        s.Elementi[ElD].Valori.RwBase = 50;
        s.Elementi[5].Valori.DeltaRwStrato = 4;
        s.Elementi[ElD].Valori.DeltaRwStrato = 9; // the wall's own layer enters no flanking path
        s.TabellaGiunti[0].Tipo = c.tipo;
        CalcolaDatiPercorsiFacciata(s);
        ASSERT_TRUE(s.CalcoloValido);
        const Giunto& g = s.TabellaGiunti[0];
        EXPECT_EQ(g.Massa1, c.m1) << c.tipo;
        EXPECT_EQ(g.Massa2, c.m2) << c.tipo;
        EXPECT_NEAR(g.M, c.M, 1e-12) << c.tipo;
        const auto& P = s.TabellaPercorsi[1];
        EXPECT_NEAR(P[PercKij], c.Kij, 1e-4) << c.tipo;
        EXPECT_EQ(P[PercTipo], c.tipo);
        EXPECT_EQ(P[PercDeltaRij], 4);
        EXPECT_EQ(P[PercRMedio], 45);
        EXPECT_NEAR(P[PercSuperficie], 6.0206, 1e-4);
    }
}

TEST(DatiPercorsiFacciata, NoFlankingElementLeavesOnlyTheGeometricTerm) {
    StatoCalcolo s = paretePiena(1);
    CalcolaDatiPercorsiFacciata(s);
    EXPECT_TRUE(s.CalcoloValido);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GT(s.TabellaPercorsi[k][PercSuperficie], 0);
        EXPECT_EQ(s.TabellaPercorsi[k][PercRMedio], 0);
        EXPECT_EQ(s.TabellaGiunti[k - 1].Massa1, 0);
        EXPECT_EQ(s.TabellaGiunti[k - 1].M, 0);
    }
}

// Wall Rw 50 alone: R'w = 50 - 2 (no flanking data, junctions not all flexible),
// D2m,nT,w = 48 + 10 lg(5/3) = 50.22 -> 50; with flexible junctions 50 and 52.2 -> 52.
TEST(CalcolaD2mnTw, IndiceUnicoWallAloneAndFlankingFallback) {
    struct Caso {
        int tipo;
        float Rw, D2m;
    };
    for (const Caso c : {Caso{1, 48, 50}, Caso{3, 50, 52}, Caso{4, 50, 52}}) {
        StatoCalcolo s = paretePiena(c.tipo);
        CalcolaDatiPercorsiFacciata(s);
        const EsitoCalcolo e = riuscito(CalcolaD2mnTw(s, Metodo::IndiceUnico));
        EXPECT_FLOAT_EQ(s.RwPrimo, c.Rw) << c.tipo;
        EXPECT_EQ(s.D2mnTw, c.D2m) << c.tipo;
        EXPECT_EQ(e.valore, c.D2m);
        EXPECT_TRUE(e.compilaListaPercorsi);
        EXPECT_DOUBLE_EQ(s.TabellaAperture[0][ApQuotaArea], 100);
    }
}

// S = 10.8 m², one window of 1.8 m² with R 30 dB (by hand):
// τ = 9/10.8 x 10^-5 + 1.8/10.8 x 10^-3 -> shares 4.76 % / 95.24 %,
// R'w = 37.57 - 2 = 35.57, D2m,nT,w = 37.79 -> 38; a correction of 8 dB: 29.97 -> 30.
TEST(CalcolaD2mnTw, IndiceUnicoOneWindow) {
    for (double correzione : {0.0, 8.0}) {
        StatoCalcolo s = paretePiena(1);
        s.NumeroAperture = 1;
        s.TabellaAperture[1][ApR] = 30;
        s.TabellaAperture[1][ApArea] = 1.8;
        s.CorrezioneTenutaAria[1] = correzione;
        CalcolaDatiPercorsiFacciata(s);
        (void)CalcolaD2mnTw(s, Metodo::IndiceUnico);
        const auto& A = s.TabellaAperture;
        EXPECT_NEAR(A[0][ApQuotaArea], 83.3333, 1e-4);
        EXPECT_NEAR(A[1][ApQuotaArea], 16.6667, 1e-4);
        EXPECT_NEAR(A[0][ApArea], 9, 1e-6); // the opening areas are summed in single precision
        if (correzione == 0) {
            EXPECT_NEAR(A[0][ApQuotaEnergia], 4.7619, 1e-4);
            EXPECT_NEAR(A[1][ApQuotaEnergia], 95.2381, 1e-4);
            EXPECT_NEAR(s.RwPrimo, 35.5696, 1e-4);
            EXPECT_EQ(s.D2mnTw, 38);
            EXPECT_EQ(s.GraficoPercorsi[1].Nome, "i1");
            EXPECT_NEAR(s.GraficoPercorsi[1].Quota, 95.2381, 1e-4);
            EXPECT_EQ(s.GraficoPercorsi[2].Nome, " ");
            EXPECT_EQ(s.GraficoPercorsi[0].Nome, "Dd");
        } else {
            EXPECT_NEAR(s.RwPrimo, 27.7472, 1e-4);
            EXPECT_EQ(s.D2mnTw, 30);
        }
    }
}

// EN 12354-3 with flanking transmission, by hand (tests/reference/pirn_flanking.py prints it):
//   Dd = 52; Dfk = 10 lg(S/lf) + (5.7 + 5.7 M²) + (52 + Rf)/2, M = lg(m'f/m'D)
//   wall with its flanking paths: 50.4039 dB; with the window (2 m², 33 dB):
//   R'w = 39.9897, D2m,nT,w = 3 + 39.9897 + 10 lg(4/3) = 44.24 -> 44; wall share 7.41 %.
TEST(CalcolaD2mnTw, IndiceUnicoWorkedExampleWithFlankingPaths) {
    StatoCalcolo s = facciata();
    CalcolaDatiPercorsiFacciata(s);
    (void)CalcolaD2mnTw(s, Metodo::IndiceUnico);
    EXPECT_NEAR(-10 * std::log10(s.TabellaAperture[0][ApTau] / (8.8 / 10.8)), 50.4039, 1e-4);
    EXPECT_NEAR(s.TabellaAperture[0][ApR], 50.4039, 1e-4);
    EXPECT_NEAR(s.RwPrimo, 39.9897, 1e-4);
    EXPECT_NEAR(s.TabellaAperture[0][ApQuotaEnergia], 7.4070, 1e-3);
    EXPECT_EQ(s.D2mnTw, 44);
    double quote = 0;
    for (int p = 0; p <= 4; ++p)
        quote += s.TabellaPercorsi[p][PercQuota];
    EXPECT_NEAR(quote, 100, 1e-9);
}

TEST(CalcolaD2mnTw, VolumeTermAndHalfEvenRounding) {
    struct Caso {
        double profondita, Rw;
        float atteso;
    };
    // 10 lg(3/3) = 0; 10 lg(6/3) = 3.0103. Wall Rw with flexible junctions (no fallback).
    for (const Caso c : {Caso{3, 44.5, 44}, Caso{3, 45.5, 46}, Caso{6, 40, 43}}) {
        StatoCalcolo s = paretePiena(3);
        s.ProfonditaAmbiente = c.profondita;
        s.Elementi[ElD].Valori.RwBase = c.Rw;
        CalcolaDatiPercorsiFacciata(s);
        (void)CalcolaD2mnTw(s, Metodo::IndiceUnico);
        EXPECT_EQ(s.D2mnTw, c.atteso) << c.profondita << " " << c.Rw;
    }
}

TEST(CalcolaD2mnTw, OpeningsLargerThanTheFacadeAndManyOpenings) {
    StatoCalcolo s = paretePiena(3);
    s.NumeroAperture = 15;
    for (int i = 1; i <= 15; ++i) {
        s.TabellaAperture[i][ApR] = 30;
        s.TabellaAperture[i][ApArea] = 1; // 15 m² on a 10.8 m² facade
    }
    CalcolaDatiPercorsiFacciata(s);
    const EsitoCalcolo e = riuscito(CalcolaD2mnTw(s, Metodo::IndiceUnico));
    EXPECT_EQ(s.TabellaAperture[0][ApArea], 0);
    EXPECT_EQ(s.TabellaAperture[0][ApQuotaEnergia], 0);
    // Only the openings: τ = 15 x 10^-3 / 10.8 -> R'w = 28.573
    EXPECT_NEAR(s.RwPrimo, 30 - 10 * std::log10(15 / 10.8), 1e-4);
    EXPECT_EQ(s.GraficoPercorsi[12].Nome, "i12");
    EXPECT_TRUE(e.compilaListaPercorsi);
}

TEST(CalcolaD2mnTw, InvalidOrUnusableInput) {
    StatoCalcolo s = facciata();
    s.Elementi[ElD].Valori.MassaBase = 0;
    CalcolaDatiPercorsiFacciata(s);
    s.D2mnTw = 41;
    const EsitoCalcolo e = riuscito(CalcolaD2mnTw(s, Metodo::IndiceUnico));
    EXPECT_EQ(e.etichetta, EsitoCalcolo::Etichetta::Vuota);
    EXPECT_TRUE(e.pulisciGrafico);
    EXPECT_EQ(s.D2mnTw, 41);

    // A room depth of 0 cannot give the volume term: refused with a message.
    s = facciata();
    s.ProfonditaAmbiente = 0;
    CalcolaDatiPercorsiFacciata(s);
    EXPECT_EQ(rifiutoDi(CalcolaD2mnTw(s, Metodo::IndiceUnico)), (Rifiutato{RigaProfonditaAmbiente, {}}));
    EXPECT_FALSE(s.CalcoloValido);

    s = facciata();
    s.NumeroAperture = 51;
    CalcolaDatiPercorsiFacciata(s);
    EXPECT_EQ(rifiutoDi(CalcolaD2mnTw(s, Metodo::Frequenza)), (Rifiutato{RigaNumeroAperture, {}}));
    EXPECT_FALSE(s.CalcoloValido);
}

// Band method of the same facade with flat spectra, by hand (python3): the
// composite R(b) of wall and window, then its direct and flanking paths with
// the facade junction's Kij(f); D2m,nT(f) = 43.8753 in every band, rated 44.
// Fault mended: with Kij taken as 0 the bands fall to 42.72 and the rating to 43.
TEST(CalcolaD2mnTw, FrequenzaUsesTheFacadeJunctionKij) {
    StatoCalcolo s = facciata();
    CalcolaDatiPercorsiFacciata(s);
    s.RwPrimo = 17;
    const EsitoCalcolo e = riuscito(CalcolaD2mnTw(s, Metodo::Frequenza));
    for (int b = 0; b < kBande; ++b) {
        EXPECT_NEAR(s.SpettroGrafico[b], 43.8753, 1e-4) << b;
        EXPECT_EQ(s.SpettroRisultato[b], s.SpettroGrafico[b]);
    }
    EXPECT_EQ(s.D2mnTw, 44);
    EXPECT_EQ(s.AdattamentoC, 0);
    EXPECT_EQ(s.AdattamentoCtr, 0);
    EXPECT_EQ(s.RwPrimo, 17); // the band method leaves R'w alone
    EXPECT_EQ(e.valore, 44);
    EXPECT_EQ(e.disegniGrafico, 2);
    EXPECT_TRUE(e.abilitaSalva);
    EXPECT_FALSE(e.compilaListaPercorsi);
}

// Flexible facade junction (type 3) at f1: Kij(f) = 5.7 + 5.7 M² + 10 lg(f/125)
// above 125 Hz. Hand-worked: 43.8753 up to 125 Hz, 43.9758 at 500 Hz, 44.0064 at 5000 Hz.
TEST(CalcolaD2mnTw, FrequenzaFlexibleFacadeJunctionPerBand) {
    StatoCalcolo s = facciata();
    s.TabellaGiunti[0].Tipo = 3;
    CalcolaDatiPercorsiFacciata(s);
    (void)CalcolaD2mnTw(s, Metodo::Frequenza);
    EXPECT_NEAR(s.SpettroGrafico[0], 43.8753, 1e-4);
    EXPECT_NEAR(s.SpettroGrafico[4], 43.8753, 1e-4);
    EXPECT_NEAR(s.SpettroGrafico[10], 43.9758, 1e-4);
    EXPECT_NEAR(s.SpettroGrafico[20], 44.0064, 1e-4);
    // At 500 Hz the band path of f1 takes the single-number Kij of the path data.
    const double R = 50.0;
    const double atteso = (R + 45) / 2 + s.TabellaPercorsi[1][PercKij] + s.TabellaPercorsi[1][PercSuperficie];
    EXPECT_NEAR(Module5::CalcolaRPercorsoFacciataBanda(s, 10, R, 1), atteso, 1e-9);
}

TEST(CalcolaD2mnTw, FrequenzaBandsWithoutOpeningValues) {
    StatoCalcolo s = facciata();
    s.SpettriAperture[0][1] = 0;      // 50 Hz: outside the rating
    s.Elementi[ElD].SpettroR[20] = 0; // 5000 Hz: the wall term becomes 1
    CalcolaDatiPercorsiFacciata(s);
    ASSERT_TRUE(CalcolaD2mnTw(s, Metodo::Frequenza).has_value());
    // No opening value with openings present: R(b) = 0, so R'(f) = 0 and the
    // band is ΔLfs + 10 lg(4/3) = 4.2494.
    EXPECT_NEAR(s.SpettroGrafico[0], 3 + 10 * std::log10(4.0 / 3.0), 1e-5);
    // Wall term 1: R(b) = -10 lg(1 + 2/10.8 x 10^-3.3)
    const double R = -10 * std::log10(1 + 2 / 10.8 * std::pow(10.0, -3.3));
    EXPECT_NEAR(s.SpettroRPrimoFacciata[20],
                -10 * std::log10(std::pow(10.0, -R / 10) + Module5::SommaTauDfFacciata(s, 20, R)), 1e-5);
}

// Fault mended: missing rated band values of the wall, a flanking element or an
// opening refuse the band method, naming the element.
TEST(CalcolaD2mnTw, FrequenzaRefusedWhenASpectrumLacksARatedBand) {
    struct Caso {
        int caso;
        const char* nome;
    };
    for (const Caso c : {Caso{0, "D"}, Caso{1, "f3"}, Caso{2, ""}}) {
        StatoCalcolo s = facciata();
        if (c.caso == 0)
            s.Elementi[ElD].SpettroR[12] = 0;
        if (c.caso == 1)
            s.Elementi[Elf1 + 2].SpettroR[12] = 0;
        if (c.caso == 2)
            s.SpettriAperture[12][1] = 0;
        CalcolaDatiPercorsiFacciata(s);
        const auto e = CalcolaD2mnTw(s, Metodo::Frequenza);
        ASSERT_FALSE(e.has_value()) << c.nome;
        // Band 12, 800 Hz; the opening by its number 1.
        const Rifiutato atteso = c.caso == 2 ? Rifiutato{RigaSpettroRApertura, {"1", "800"}}
                                             : Rifiutato{RigaSpettroR, {c.nome, "800"}};
        EXPECT_EQ(rifiutoDi(e), atteso);
        EXPECT_FALSE(s.CalcoloValido);
    }
}

// Fault mended: the facade wall's or a flanking element's lining with a ΔRw
// and no ΔR(f) is refused in the band method, naming the element.
TEST(CalcolaD2mnTw, FrequenzaRefusesALiningWithoutItsSpectrum) {
    for (const auto& [riga, nome] : {std::pair<int, const char*>{ElD, "D"}, {6, "f2"}}) {
        StatoCalcolo s = facciata();
        s.Elementi[riga].Valori.DeltaRwStrato = 5;
        CalcolaDatiPercorsiFacciata(s);
        const auto e = CalcolaD2mnTw(s, Metodo::Frequenza);
        ASSERT_FALSE(e.has_value()) << nome;
        EXPECT_EQ(rifiutoDi(e), (Rifiutato{RigaSpettroDeltaR, {nome}}));
        s.Elementi[riga].SpettroDeltaR[10] = 5;
        CalcolaDatiPercorsiFacciata(s);
        EXPECT_TRUE(CalcolaD2mnTw(s, Metodo::Frequenza).has_value()) << nome;
    }
}

// The final check of a run: a quantity no element can have (a damaged record,
// a project of an earlier build) is refused naming the element and what it is;
// a result no facade can give is refused naming the element that carries it.
TEST(D2mnTwVerifica, ImpossibleInputsOrResultsAreRefusedNamingTheElement) {
    struct Caso {
        const char* nome;
        void (*cambia)(StatoCalcolo&);
        int riga;
        std::vector<std::string> valori;
    };
    const Caso casi[] = {
        {"area -1e308",
         [](StatoCalcolo& s) { s.TabellaAperture[1][ApArea] = -1e308; },
         pirn::riga::kElementoFuoriIntervallo,
         {"i1", "S"}},
        {"Rw of D -1e308",
         [](StatoCalcolo& s) { s.Elementi[ElD].Valori.RwBase = -1e308; },
         pirn::riga::kElementoFuoriIntervallo,
         {"D", "Rw"}},
        {"NaN band",
         [](StatoCalcolo& s) { s.SpettriAperture[4][1] = std::nan(""); },
         pirn::riga::kElementoFuoriIntervallo,
         {"i1", "R 125 Hz"}},
        {"mass 1e308",
         [](StatoCalcolo& s) { s.Elementi[6].Valori.MassaBase = 1e308; },
         pirn::riga::kElementoFuoriIntervallo,
         {"f2", "m'"}},
        // Every value within its range, the whole wall open: below 0 dB.
        {"open wall",
         [](StatoCalcolo& s) {
             s.DeltaLfs = -50;
             s.TabellaAperture[1][ApR] = 1;
             s.TabellaAperture[1][ApArea] = 10000;
             s.CorrezioneTenutaAria[1] = 50;
             for (int b = 0; b < kBande; ++b)
                 s.SpettriAperture[b][1] = 1;
         },
         pirn::riga::kRisultatoFuoriIntervallo,
         {"i1"}},
    };
    for (const Metodo metodo : {Metodo::IndiceUnico, Metodo::Frequenza})
        for (const Caso& c : casi) {
            StatoCalcolo s = facciata();
            c.cambia(s);
            CalcolaDatiPercorsiFacciata(s);
            const auto r = CalcolaD2mnTw(s, metodo);
            EXPECT_EQ(rifiutoDi(r), (Rifiutato{c.riga, c.valori})) << c.nome;
            EXPECT_FALSE(s.CalcoloValido) << c.nome;
        }
    // The unchanged facade still computes.
    StatoCalcolo s = facciata();
    CalcolaDatiPercorsiFacciata(s);
    EXPECT_EQ(rifiutoDi(CalcolaD2mnTw(s, Metodo::IndiceUnico)), Rifiutato{});
}
