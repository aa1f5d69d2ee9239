#include "fixtures.h"
#include "pirn/engine/calcolo_percorso.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/esiti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace pirn::engine;
using namespace Calcolo_percorso;
using fixtures::dueAmbienti;
using fixtures::Rifiutato;
using fixtures::rifiutoDi;
using fixtures::riuscito;

namespace {

constexpr int pDf(int k) {
    return k;
}
constexpr int pFd(int k) {
    return 2 * k + 3;
}
constexpr int pFf(int k) {
    return 2 * k + 4;
}

} // namespace

// ---- Path data (both two-room modes) ----

TEST(DatiPercorsiAmbienti, IncompleteInputLeavesTablesUntouched) {
    for (int caso = 0; caso < 3; ++caso) {
        StatoCalcolo s = dueAmbienti();
        if (caso == 0)
            s.Elementi[ElD].Valori.MassaBase = 0;
        if (caso == 1)
            s.AreaDivisorio = 0;
        if (caso == 2)
            s.LunghezzeGiunti[3] = 0;
        s.TabellaPercorsi[1][PercSuperficie] = 7;
        s.TabellaGiunti[0].M = 3;
        s.CalcoloValido = true;
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_FALSE(s.CalcoloValido) << caso;
        EXPECT_EQ(s.TabellaPercorsi[1][PercSuperficie], 7) << caso;
        EXPECT_EQ(s.TabellaGiunti[0].M, 3) << caso;
    }
}

TEST(DatiPercorsiAmbienti, GeometricTermAndMassTerm) {
    StatoCalcolo s = dueAmbienti();
    s.Elementi[1].Valori.MassaBase = s.Elementi[5].Valori.MassaBase = 100;
    s.TabellaGiunti[0].Tipo = 1;
    s.TabellaGiunti[1].Tipo = 3;
    s.Elementi[2].Valori.MassaBase = s.Elementi[6].Valori.MassaBase = 100;
    const auto esito = CalcolaDatiPercorsiAmbienti(s);
    ASSERT_TRUE(s.CalcoloValido);
    EXPECT_TRUE(esito.percorsiEsclusi.empty());
    EXPECT_TRUE(esito.elementiMancanti.empty());
    EXPECT_TRUE(esito.giuntiSenzaTipo.empty());
    // 10 lg(10.8 / 2.7) = 10 lg 4 = 6.0206; 10 lg(10.8 / 4) = 10 lg 2.7 = 4.3136
    for (int p : {pDf(1), pFd(1), pFf(1), pDf(2)})
        EXPECT_NEAR(s.TabellaPercorsi[p][PercSuperficie], 6.020600, 1e-6);
    for (int p : {pDf(3), pFf(4)})
        EXPECT_NEAR(s.TabellaPercorsi[p][PercSuperficie], 4.313638, 1e-6);
    // Type 1: M = lg(400 / 100) = 0.60206, fields m'mean, m'D.
    EXPECT_EQ(s.TabellaGiunti[0].Massa1, 100);
    EXPECT_EQ(s.TabellaGiunti[0].Massa2, 400);
    EXPECT_NEAR(s.TabellaGiunti[0].M, 0.602060, 1e-6);
    // Type 3: M = lg(100 / 400), fields m'D, m'mean.
    EXPECT_EQ(s.TabellaGiunti[1].Massa1, 400);
    EXPECT_EQ(s.TabellaGiunti[1].Massa2, 100);
    EXPECT_NEAR(s.TabellaGiunti[1].M, -0.602060, 1e-6);
    // Kij at 500 Hz from the path's own (i, j): type 1, M = lg 4: X2 = 8.7 + 5.7 M² = 10.766
    EXPECT_NEAR(s.TabellaPercorsi[pDf(1)][PercKij], 8.7 + 5.7 * 0.60206 * 0.60206, 1e-5);
    EXPECT_NEAR(s.TabellaPercorsi[pFf(1)][PercKij], 8.7 + 17.1 * 0.60206 + 5.7 * 0.60206 * 0.60206, 1e-5);
    EXPECT_EQ(s.TabellaPercorsi[pFf(2)][PercTipo], 3);
}

TEST(DatiPercorsiAmbienti, ImprovementsLargerPlusHalfTheSmaller) {
    struct Caso {
        double a, b, atteso;
    };
    for (const Caso c : {Caso{6, 4, 8}, Caso{4, 6, 8}, Caso{4, 4, 6}, Caso{0, 0, 0}, Caso{6, -2, 5}}) {
        StatoCalcolo s = dueAmbienti();
        s.Elementi[ElD].Valori.DeltaRwStrato = c.a; // source end of Df1
        s.Elementi[5].Valori.DeltaRwStrato = c.b;   // receiving end f1
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_DOUBLE_EQ(s.TabellaPercorsi[pDf(1)][PercDeltaRij], c.atteso) << c.a << " " << c.b;
    }
}

TEST(DatiPercorsiAmbienti, JunctionGroupChoosesTheEndsOfEachPath) {
    StatoCalcolo s = dueAmbienti();
    auto& E = s.Elementi;
    E[1].Valori.RwBase = 40, E[5].Valori.RwBase = 44, E[1].Valori.DeltaRwStrato = 2,
    E[5].Valori.DeltaRwStrato = 8;
    E[ElD].Valori.DeltaRwStrato = 4, E[Eld].Valori.DeltaRwStrato = 6;
    s.TabellaGiunti[0].Tipo = 4; // separating element on the receiving side
    (void)CalcolaDatiPercorsiAmbienti(s);
    auto& P = s.TabellaPercorsi;
    // Df1: D and d -> Rw D, comb(4, 6) = 8; Fd1 and Ff1: F1 and d -> (40 + 55) / 2, comb(2, 6) = 7
    EXPECT_DOUBLE_EQ(P[pDf(1)][PercRMedio], 55);
    EXPECT_DOUBLE_EQ(P[pDf(1)][PercDeltaRij], 8);
    EXPECT_DOUBLE_EQ(P[pFd(1)][PercRMedio], 47.5);
    EXPECT_DOUBLE_EQ(P[pFf(1)][PercRMedio], 47.5);
    EXPECT_DOUBLE_EQ(P[pFf(1)][PercDeltaRij], 7);

    s.TabellaGiunti[0].Tipo = 3; // separating element on the source side
    (void)CalcolaDatiPercorsiAmbienti(s);
    // Df1 and Ff1: D and f1 -> (55 + 44) / 2, comb(4, 8) = 10; Fd1: D and d -> 55, comb(4, 6) = 8
    EXPECT_DOUBLE_EQ(P[pDf(1)][PercRMedio], 49.5);
    EXPECT_DOUBLE_EQ(P[pFf(1)][PercRMedio], 49.5);
    EXPECT_DOUBLE_EQ(P[pFf(1)][PercDeltaRij], 10);
    EXPECT_DOUBLE_EQ(P[pFd(1)][PercRMedio], 55);
    EXPECT_DOUBLE_EQ(P[pFd(1)][PercDeltaRij], 8);

    s.TabellaGiunti[0].Tipo = 1; // own elements
    (void)CalcolaDatiPercorsiAmbienti(s);
    // Df1: D, f1; Fd1: F1, d; Ff1: F1, f1
    EXPECT_DOUBLE_EQ(P[pDf(1)][PercRMedio], 49.5);
    EXPECT_DOUBLE_EQ(P[pFd(1)][PercRMedio], 47.5);
    EXPECT_DOUBLE_EQ(P[pFf(1)][PercRMedio], 42);
    EXPECT_DOUBLE_EQ(P[pFf(1)][PercDeltaRij], 9);
}

TEST(DatiPercorsiAmbienti, MassRatioConditionAtLg3) {
    struct Caso {
        int tipo, percorso;
    };
    for (const Caso c : {Caso{13, pFf(1)}, Caso{14, pFf(1)}, Caso{19, pFd(1)}, Caso{20, pDf(1)}}) {
        StatoCalcolo s = dueAmbienti();
        s.TabellaGiunti[0].Tipo = c.tipo;
        s.Elementi[1].Valori.MassaBase = s.Elementi[5].Valori.MassaBase = 100;
        s.Elementi[ElD].Valori.MassaBase = 300; // |M| = lg 3 exactly: G = 3 + 14.1 lg 3 + 5.7 lg²3
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_NEAR(s.TabellaPercorsi[c.percorso][PercKij],
                    3 + 14.1 * 0.4771213 + 5.7 * 0.4771213 * 0.4771213, 1e-5)
            << c.tipo;
        s.Elementi[ElD].Valori.MassaBase = 299;
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_EQ(s.TabellaPercorsi[c.percorso][PercKij], 0) << c.tipo;
        // The other two paths keep their L1 / L2 = 10 + 10 |M| (+ Λ, 0 at 500 Hz).
        const double M = std::log10(299.0 / 100.0);
        for (int p : {pDf(1), pFd(1), pFf(1)}) {
            if (p != c.percorso) {
                EXPECT_NEAR(s.TabellaPercorsi[p][PercKij], 10 + 10 * M, 1e-5) << c.tipo;
            }
        }
    }
}

// Fault mended: a flanking element not chosen leaves out exactly the paths that
// run through it (F2: Fd2 and Ff2; f2: Df2 and Ff2), not the whole junction, and
// the result names them. The kept path is computed from the elements it joins
// (tests/reference/pirn_missing_flank.py): m'mean is the mass of the element
// that is there, 150 kg/m² (it was half of it, 75), M = lg(400/150) = 0.425969;
// type 2 gives Kij = 5.7 + 5.7 M² = 6.734262 on Df2 and Fd2 alike (Df2 had 0:
// the mass guard of Kij read F2).
TEST(DatiPercorsiAmbienti, MissingFlankingElementSkipsOnlyThePathsThroughIt) {
    struct Caso {
        int mancante;
        const char* nome;
        int calcolato;            // the one path of junction 2 still computed
        std::vector<int> esclusi; // rows of the two paths left out
    };
    const Caso casi[] = {{2, "F2", pDf(2), {pFd(2), pFf(2)}}, {6, "f2", pFd(2), {pDf(2), pFf(2)}}};
    for (const Caso& c : casi) {
        StatoCalcolo s = dueAmbienti();
        s.Elementi[c.mancante].Valori.MassaBase = 0;
        const auto esito = CalcolaDatiPercorsiAmbienti(s);
        EXPECT_TRUE(s.CalcoloValido);
        EXPECT_EQ(esito.percorsiEsclusi, c.esclusi) << c.nome;
        EXPECT_EQ(esito.elementiMancanti, std::vector<std::string>{c.nome});
        EXPECT_TRUE(esito.giuntiSenzaTipo.empty());
        const Giunto& g = s.TabellaGiunti[1];
        EXPECT_EQ(g.Massa1, 150) << c.nome;
        EXPECT_EQ(g.Massa2, 400) << c.nome;
        EXPECT_NEAR(g.M, 0.4259687, 1e-7) << c.nome;
        const auto& P = s.TabellaPercorsi;
        EXPECT_EQ(P[c.calcolato][PercRMedio], 50) << c.nome; // (45 + 55) / 2
        EXPECT_NEAR(P[c.calcolato][PercKij], 6.734262, 1e-5) << c.nome;
        EXPECT_EQ(P[c.calcolato][PercTipo], 2) << c.nome;
        for (int p : c.esclusi) {
            EXPECT_NEAR(P[p][PercSuperficie], 6.0206, 1e-4);
            EXPECT_EQ(P[p][PercRMedio], 0) << c.nome << p;
            EXPECT_EQ(P[p][PercKij], 0) << c.nome << p;
            EXPECT_EQ(P[p][PercTipo], 0) << c.nome << p;
        }
        EXPECT_GT(P[pFf(1)][PercRMedio], 0);
        EXPECT_GT(P[pFf(3)][PercRMedio], 0);
    }
}

// Both flanking elements of a junction missing: its three paths are left out
// and its mass term is not formed (their mean would be 0).
TEST(DatiPercorsiAmbienti, BothFlankingElementsMissingLeaveTheJunctionOut) {
    StatoCalcolo s = dueAmbienti();
    s.Elementi[3].Valori.MassaBase = s.Elementi[7].Valori.MassaBase = 0;
    const auto esito = CalcolaDatiPercorsiAmbienti(s);
    EXPECT_EQ(esito.percorsiEsclusi, (std::vector<int>{pDf(3), pFd(3), pFf(3)}));
    EXPECT_EQ(esito.elementiMancanti, (std::vector<std::string>{"F3", "f3"}));
    EXPECT_EQ(s.TabellaGiunti[2].M, 0);
    EXPECT_EQ(s.TabellaGiunti[2].Massa1, 0);
}

// The same missing elements in the single-number R'w (tests/reference/pirn_missing_flank.py):
// the kept path of the junction is the one of the complete rooms, Df2 or Fd2 =
// 50 + 6.734262 + 6.0206 = 62.7549 dB, and R'w = 51.9636 (52) either way. F3 out
// of the cross junction 3 keeps Df3 = 54 + 8.719170 + 4.3136 = 67.0328 dB, R'w =
// 51.6007 (52). The old rule gave 50.7923 without F2 (Df2 56.0206 dB, Kij 0),
// 52.0981 without f2 (Fd2 with M of half the mass) and 50.8652 without F3 (Df3
// 58.3136 dB, 38 % of the energy).
TEST(CalcolaRwPrimo, IndiceUnicoKeepsThePathsThatDoNotCrossTheMissingElement) {
    struct Caso {
        int mancante;
        int percorso; // the kept path of the junction
        double Kij, Rij, RPrimo;
        float arrotondato;
    };
    for (const Caso c : {Caso{6, pFd(2), 6.734262, 62.754861, 51.963595, 52},
                         Caso{2, pDf(2), 6.734262, 62.754861, 51.963595, 52},
                         Caso{3, pDf(3), 8.719170, 67.032807, 51.600713, 52}}) {
        StatoCalcolo s = dueAmbienti();
        s.Elementi[c.mancante].Valori.MassaBase = 0;
        (void)CalcolaDatiPercorsiAmbienti(s);
        (void)CalcolaRwPrimo(s, Metodo::IndiceUnico);
        EXPECT_NEAR(s.TabellaPercorsi[c.percorso][PercKij], c.Kij, 1e-5) << c.mancante;
        EXPECT_NEAR(s.TabellaPercorsi[c.percorso][PercRij], c.Rij, 1e-5) << c.mancante;
        EXPECT_NEAR(-10 * std::log10(s.SommaTau), c.RPrimo, 1e-5) << c.mancante;
        EXPECT_EQ(s.RwPrimo, c.arrotondato) << c.mancante;
    }
}

TEST(DatiPercorsiAmbienti, JunctionTypeOutOfRangeIsLeftOutToo) {
    StatoCalcolo s = dueAmbienti();
    s.TabellaGiunti[3].Tipo = 0;
    const auto esito = CalcolaDatiPercorsiAmbienti(s);
    EXPECT_EQ(esito.giuntiSenzaTipo, std::vector<int>{4});
    EXPECT_EQ(esito.percorsiEsclusi, (std::vector<int>{pDf(4), pFd(4), pFf(4)}));
    EXPECT_TRUE(esito.elementiMancanti.empty());
    EXPECT_EQ(s.TabellaPercorsi[pFf(4)][PercRMedio], 0);
}

// ---- R'w, single-number method ----

// Hand-worked EN 12354-1 simplified model (tests/reference/pirn_flanking.py prints it):
//   Rij = (Ri + Rj)/2 + ΔRij + Kij + 10 lg(S / lf), R'w = -10 lg Σ 10^(-Rij/10)
// Walls on T junctions, M = lg(400/150): Df = Fd = 62.7549, Ff = 63.7610;
// floor/ceiling on cross junctions, M = lg(400/350): Df = Fd = 67.0328, Ff = 67.0245.
// R'w = 51.3587 -> 51; the direct path carries 43.24 % of the energy.
TEST(CalcolaRwPrimo, IndiceUnicoWorkedExample) {
    StatoCalcolo s = dueAmbienti();
    (void)CalcolaDatiPercorsiAmbienti(s);
    const EsitoCalcolo e = riuscito(CalcolaRwPrimo(s, Metodo::IndiceUnico));
    EXPECT_EQ(s.RwPrimo, 51.0f);
    EXPECT_EQ(e.etichetta, EsitoCalcolo::Etichetta::Valore);
    EXPECT_EQ(e.valore, 51.0);
    EXPECT_TRUE(e.compilaListaPercorsi);
    EXPECT_EQ(e.disegniGrafico, 0);
    auto& P = s.TabellaPercorsi;
    EXPECT_NEAR(P[pDf(1)][PercRij], 62.754861, 1e-5);
    EXPECT_NEAR(P[pFf(2)][PercRij], 63.761020, 1e-5);
    EXPECT_NEAR(P[pFd(3)][PercRij], 67.032807, 1e-5);
    EXPECT_NEAR(P[pFf(4)][PercRij], 67.024469, 1e-5);
    EXPECT_NEAR(-10 * std::log10(s.SommaTau), 51.358685, 1e-5);
    EXPECT_NEAR(P[0][PercQuota], 43.238292, 1e-4);
    double somma = 0;
    for (int p = 0; p < kPercorsi; ++p) {
        somma += P[p][PercQuota];
        EXPECT_EQ(s.GraficoPercorsi[p].Quota, P[p][PercQuota]);
    }
    EXPECT_NEAR(somma, 100, 1e-9);
}

// Fault mended: linings of 6 dB (source side) and 4 dB (receiving side) on the
// separating wall give the direct path 55 + 6 + 4/2 = 63 dB, not 65.
// Hand-worked: R'w = 55.7105 -> 56, direct share 18.67 %.
TEST(CalcolaRwPrimo, IndiceUnicoLiningsOnBothSidesOfTheDirectPath) {
    StatoCalcolo s = dueAmbienti();
    s.Elementi[ElD].Valori.DeltaRwStrato = 6;
    s.Elementi[Eld].Valori.DeltaRwStrato = 4;
    (void)CalcolaDatiPercorsiAmbienti(s);
    (void)CalcolaRwPrimo(s, Metodo::IndiceUnico);
    EXPECT_DOUBLE_EQ(s.TabellaPercorsi[0][PercRij], 63);
    EXPECT_NEAR(-10 * std::log10(s.SommaTau), 55.710497, 1e-5);
    EXPECT_EQ(s.RwPrimo, 56.0f);
    EXPECT_NEAR(s.TabellaPercorsi[0][PercQuota], 18.665932, 1e-4);
}

// Fault mended: a layer marked "senza" (none) in a hand-edited project added the
// ΔRw written beside it. The choice decides: the wall rates as with no layer at all.
TEST(CalcolaRwPrimo, ALayerMarkedNoneAddsNothingWhateverNumberStandsBesideIt) {
    const auto rw = [](bool senza, double deltaRw, float deltaR) {
        StatoCalcolo s = dueAmbienti();
        for (const int e : {static_cast<int>(ElD), 5}) {
            s.Elementi[e].NomeStrato = senza ? "senza" : "";
            s.Elementi[e].Valori.DeltaRwStrato = deltaRw;
            s.Elementi[e].SpettroDeltaR.fill(deltaR);
        }
        (void)CalcolaDatiPercorsiAmbienti(s);
        (void)CalcolaRwPrimo(s, Metodo::IndiceUnico);
        return std::tuple{s.RwPrimo, s.SommaTau, s.SpettroRisultato};
    };
    const auto nudo = rw(false, 0, 0);
    EXPECT_GT(std::get<0>(rw(false, 8, 8)), std::get<0>(nudo) + 1); // a real layer does count
    EXPECT_EQ(rw(true, 8, 8), nudo);
    EXPECT_EQ(rw(true, 8, 0), nudo);
}

TEST(CalcolaRwPrimo, IndiceUnicoDirectPathAloneAndHalfEvenRounding) {
    struct Caso {
        double Rw, atteso;
    };
    for (const Caso c : {Caso{52.5, 52}, Caso{53.5, 54}, Caso{50.4, 50}}) {
        StatoCalcolo s = dueAmbienti();
        for (int e = 1; e <= 8; ++e)
            s.Elementi[e].Valori.MassaBase = 0;
        s.Elementi[ElD].Valori.RwBase = c.Rw;
        const auto dati = CalcolaDatiPercorsiAmbienti(s);
        EXPECT_EQ(dati.percorsiEsclusi.size(), 12u);
        EXPECT_EQ(dati.elementiMancanti.size(), 8u);
        (void)CalcolaRwPrimo(s, Metodo::IndiceUnico);
        EXPECT_EQ(s.RwPrimo, c.atteso) << c.Rw;
        EXPECT_DOUBLE_EQ(s.TabellaPercorsi[0][PercQuota], 100);
        for (int p = 1; p < kPercorsi; ++p)
            EXPECT_EQ(s.GraficoPercorsi[p].Quota, 0);
    }
}

TEST(CalcolaRwPrimo, InvalidRunEmptiesLabelAndGraphOnly) {
    StatoCalcolo s = dueAmbienti();
    s.Elementi[ElD].Valori.MassaBase = 0;
    (void)CalcolaDatiPercorsiAmbienti(s);
    s.RwPrimo = 47;
    const EsitoCalcolo e = riuscito(CalcolaRwPrimo(s, Metodo::IndiceUnico));
    EXPECT_EQ(e.etichetta, EsitoCalcolo::Etichetta::Vuota);
    EXPECT_TRUE(e.pulisciGrafico);
    EXPECT_EQ(s.RwPrimo, 47);
    const EsitoCalcolo nessuno = riuscito(CalcolaRwPrimo(s, Metodo::Nessuno));
    EXPECT_EQ(nessuno.etichetta, EsitoCalcolo::Etichetta::Vuota);
}

TEST(CalcolaRwPrimo, NoMethodCheckedDoesNothing) {
    StatoCalcolo s = dueAmbienti();
    (void)CalcolaDatiPercorsiAmbienti(s);
    s.RwPrimo = 47;
    const EsitoCalcolo e = riuscito(CalcolaRwPrimo(s, Metodo::Nessuno));
    EXPECT_EQ(e.etichetta, EsitoCalcolo::Etichetta::Invariata);
    EXPECT_FALSE(e.pulisciGrafico);
    EXPECT_EQ(s.RwPrimo, 47);
    EXPECT_EQ(s.TabellaPercorsi[0][PercRij], 0);
    EXPECT_EQ(riuscito(CalcolaLnwPrimo(s, Metodo::Nessuno)).etichetta, EsitoCalcolo::Etichetta::Invariata);
    EXPECT_TRUE(s.CalcoloValido);
}

// R'w: a value no element can have never reaches the result ("-Inf dB" with
// NaN path shares, or 905 dB with a mass of 1e308); a result beyond what a
// building gives, from values each within its range, is refused too.
TEST(RwPrimoVerifica, ImpossibleInputsOrResultsAreRefusedNamingTheElement) {
    struct Caso {
        const char* nome;
        void (*cambia)(StatoCalcolo&);
        int riga;
        std::vector<std::string> valori;
    };
    const Caso casi[] = {
        {"Rw of D -1e308",
         [](StatoCalcolo& s) { s.Elementi[ElD].Valori.RwBase = -1e308; },
         pirn::riga::kElementoFuoriIntervallo,
         {"D", "Rw"}},
        {"mass 1e308",
         [](StatoCalcolo& s) { s.Elementi[ElD].Valori.MassaBase = 1e308; },
         pirn::riga::kElementoFuoriIntervallo,
         {"D", "m'"}},
        {"ΔRw of F2 503.8",
         [](StatoCalcolo& s) { s.Elementi[2].Valori.DeltaRwStrato = 503.8; },
         pirn::riga::kElementoFuoriIntervallo,
         {"F2", "ΔRw"}},
        {"infinite band",
         [](StatoCalcolo& s) { s.Elementi[3].SpettroR[10] = INFINITY; },
         pirn::riga::kElementoFuoriIntervallo,
         {"F3", "R 500 Hz"}},
        // Each value at the top of its range: every path above 150 dB.
        {"all at the top",
         [](StatoCalcolo& s) {
             for (int e = 0; e < kElementi; ++e) {
                 s.Elementi[e].Valori.RwBase = 150;
                 s.Elementi[e].Valori.DeltaRwStrato = 100;
                 for (int b = 0; b < kBande; ++b) {
                     s.Elementi[e].SpettroR[b] = 150;
                     s.Elementi[e].SpettroDeltaR[b] = 100;
                 }
             }
         },
         pirn::riga::kRisultatoFuoriIntervallo,
         {}},
    };
    for (const Metodo metodo : {Metodo::IndiceUnico, Metodo::Frequenza})
        for (const Caso& c : casi) {
            StatoCalcolo s = dueAmbienti();
            fixtures::spettriPiatti(s);
            c.cambia(s);
            (void)CalcolaDatiPercorsiAmbienti(s);
            const auto r = CalcolaRwPrimo(s, metodo);
            ASSERT_FALSE(r) << c.nome;
            EXPECT_EQ(r.error().messaggio, c.riga) << c.nome;
            if (!c.valori.empty())
                EXPECT_EQ(r.error().argomenti, c.valori) << c.nome;
            else
                EXPECT_EQ(r.error().argomenti.size(), 1u) << c.nome;
            EXPECT_FALSE(s.CalcoloValido) << c.nome;
        }
}
