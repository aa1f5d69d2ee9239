#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/valutazione.h"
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

// ISO 717-2 reference values, 100..3150 Hz.
constexpr int kRif2[16] = {62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42};

// A 400 kg/m² floor of 4 m x 5 m, R 55 dB, Ln(f) = reference + 8 dB (72, 71, 70 below
// 100 Hz, 48 and 46 above 3150 Hz), covering ΔL 10 dB; flanking walls of the
// receiving room 150 kg/m², R 45 dB, on rigid cross junctions.
StatoCalcolo solaio() {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Calpestio;
    s.AreaDivisorio = 20;
    s.LunghezzeGiunti = {5, 5, 4, 4};
    auto& E = s.Elementi;
    E[ElD].Valori.MassaBase = 400;
    E[ElD].Valori.RwBase = 60;        // Ln,w,eq
    E[ElD].Valori.DeltaRwStrato = 10; // ΔLw
    for (int k = 1; k <= 4; ++k) {
        E[k].Valori.MassaBase = E[k + 4].Valori.MassaBase = 150;
        E[k].Valori.RwBase = E[k + 4].Valori.RwBase = 45;
        s.TabellaGiunti[k - 1].Tipo = 1;
    }
    const float sotto[3] = {72, 71, 70}, sopra[2] = {48, 46};
    for (int b = 0; b < kBande; ++b) {
        s.SpettroLn[b] = b < 3 ? sotto[b] : b > 18 ? sopra[b - 19] : static_cast<float>(kRif2[b - 3] + 8);
        s.SpettroDeltaL[b] = 10;
        s.Elementi[ElD].SpettroR[b] = s.Elementi[Eld].SpettroR[b] = 55;
        for (int k = 1; k <= 4; ++k)
            s.Elementi[ElementoRicevente(k)].SpettroR[b] = 45;
    }
    return s;
}

} // namespace

TEST(CalcolaLnwPrimo, CorrectionKFromTheMassRatio) {
    struct Caso {
        double mD, m1, m2, m3, m4, K;
    };
    const Caso casi[] = {
        {300, 100, 0, 200, 0, 2},                                // mean of the chosen ones: 150, ratio 2
        {100, 0, 100, 100, 100, 1},                              // ratio 1
        {100, 100, 100, 100, 0, 1},        {300, 0, 0, 0, 0, 0}, // no flanking element: ratio 0
        {89, 100, 100, 100, 100, 0},                             // 0.89 belongs to the lower row
        {178, 100, 100, 100, 100, 1},                            // 1.78
        {267, 100, 100, 100, 100, 2},      {360, 100, 100, 100, 100, 3},
        {533, 100, 100, 100, 100, 4},      {700, 100, 100, 100, 100, 5},
        {700.0001, 100, 100, 100, 100, 6},
    };
    for (const Caso& c : casi) {
        StatoCalcolo s = solaio();
        auto& E = s.Elementi;
        E[ElD].Valori.MassaBase = c.mD;
        E[1].Valori.MassaBase = c.m1, E[2].Valori.MassaBase = c.m2, E[3].Valori.MassaBase = c.m3,
        E[4].Valori.MassaBase = c.m4;
        s.CalcoloValido = true;
        (void)CalcolaLnwPrimo(s, Metodo::IndiceUnico);
        EXPECT_EQ(s.CorrezioneK, c.K) << c.mD;
    }
}

// A floor covering marked "senza" lowers nothing: 60 - 0 + 2 = 62, whatever ΔLw
// and ΔL(f) a hand-edited project holds beside the choice.
TEST(CalcolaLnwPrimo, ACoveringMarkedNoneLowersNothing) {
    for (const Metodo metodo : {Metodo::IndiceUnico, Metodo::Frequenza}) {
        const auto lnw = [&](bool senza, double deltaLw) {
            StatoCalcolo s = solaio();
            s.Elementi[ElD].Valori.MassaBase = 300;
            for (int k = 1; k <= 4; ++k)
                s.Elementi[k].Valori.MassaBase = k % 2 ? 150 : 0;
            s.Elementi[ElD].NomeStrato = senza ? "senza" : "";
            s.Elementi[ElD].Valori.DeltaRwStrato = deltaLw;
            s.SpettroDeltaL.fill(static_cast<float>(deltaLw));
            (void)CalcolaDatiPercorsiAmbienti(s);
            (void)CalcolaLnwPrimo(s, metodo);
            return s.LnwPrimo;
        };
        EXPECT_EQ(lnw(true, 18), lnw(false, 0)) << static_cast<int>(metodo);
        EXPECT_LT(lnw(false, 18), lnw(false, 0)) << static_cast<int>(metodo);
        if (metodo == Metodo::IndiceUnico) {
            EXPECT_EQ(lnw(true, 18), 62);
        }
    }
}

// EN 12354-2 simplified model: L'n,w = Ln,w,eq - ΔLw + K. 60 - 18 + 2 = 44.
TEST(CalcolaLnwPrimo, IndiceUnicoResultAndListRow) {
    StatoCalcolo s = solaio();
    s.Elementi[ElD].Valori.MassaBase = 300;
    s.Elementi[ElD].Valori.DeltaRwStrato = 18;
    for (int k = 1; k <= 4; ++k)
        s.Elementi[k].Valori.MassaBase = k % 2 ? 150 : 0;
    (void)CalcolaDatiPercorsiAmbienti(s);
    const EsitoCalcolo e = riuscito(CalcolaLnwPrimo(s, Metodo::IndiceUnico));
    EXPECT_EQ(s.LnwPrimo, 44);
    EXPECT_EQ(e.valore, 44);
    ASSERT_TRUE(e.rigaCalpestio.has_value());
    EXPECT_EQ(e.rigaCalpestio.value().Lnweq, 60);
    EXPECT_EQ(e.rigaCalpestio.value().DLw, 18);
    EXPECT_EQ(e.rigaCalpestio.value().K, 2);
    EXPECT_EQ(e.disegniGrafico, 0);
    EXPECT_FALSE(e.abilitaSalva);
}

// Heavy floor by EN 12354-2 Annex B: Ln,w,eq = 164 - 35 lg 460 = 70.74 dB, a
// floating screed of ΔLw 30 dB, flanking walls of 200 kg/m² (ratio 2.3, K = 2):
// 70.74 - 30 + 2 = 42.74 -> 43. Ties go to the even neighbour: 56.5 -> 56, 57.5 -> 58.
TEST(CalcolaLnwPrimo, IndiceUnicoWorkedExampleAndRounding) {
    struct Caso {
        double Lnweq, DLw, atteso;
    };
    for (const Caso c : {Caso{164 - 35 * std::log10(460.0), 30, 43}, Caso{54.5, 0, 56}, Caso{55.5, 0, 58}}) {
        StatoCalcolo s = solaio();
        s.Elementi[ElD].Valori.MassaBase = 460;
        for (int k = 1; k <= 4; ++k)
            s.Elementi[k].Valori.MassaBase = 200;
        s.Elementi[ElD].Valori.RwBase = c.Lnweq;
        s.Elementi[ElD].Valori.DeltaRwStrato = c.DLw;
        (void)CalcolaDatiPercorsiAmbienti(s);
        const EsitoCalcolo e = riuscito(CalcolaLnwPrimo(s, Metodo::IndiceUnico));
        EXPECT_EQ(s.LnwPrimo, c.atteso) << c.Lnweq;
        EXPECT_EQ(e.rigaCalpestio.value().Lnweq, std::round(c.Lnweq * 10) / 10);
    }
}

// Hand-worked (tests/reference/pirn_flanking.py prints it), EN 12354-2 band relations:
//   direct  L'n,d = Ln - ΔL - ΔRd = reference - 2 dB
//   flanking Ln,ij = Ln - ΔL + (RD - Rj)/2 - ΔRj - Kij - 10 lg(S/lf), Kij = 8.7 + 5.7 lg²(400/150)
// L'n(f) = reference - 0.852 dB; ISO 717-2: L'n,w = 58, Ci = -2. Direct path alone: 56, Ci = -1.
TEST(CalcolaLnwPrimo, FrequenzaWorkedExample) {
    StatoCalcolo s = solaio();
    (void)CalcolaDatiPercorsiAmbienti(s);
    const EsitoCalcolo e = riuscito(CalcolaLnwPrimo(s, Metodo::Frequenza));
    EXPECT_NEAR(s.SpettroGrafico[0], 63.148, 1e-3);
    EXPECT_NEAR(s.SpettroGrafico[10], 59.148, 1e-3);
    EXPECT_NEAR(s.SpettroGrafico[20], 37.148, 1e-3);
    EXPECT_NEAR(s.SpettroDd[10], 58, 1e-9);
    EXPECT_NEAR(s.SpettroDf[10], 52.8082, 1e-3);
    EXPECT_NEAR(s.SpettroDf[0], 56.8082, 1e-3);
    for (int b = 0; b < kBande; ++b) {
        EXPECT_EQ(s.SpettroFd[b], 0);
        EXPECT_EQ(s.SpettroFf[b], 0);
        EXPECT_EQ(s.SpettroRisultato[b], s.SpettroGrafico[b]);
    }
    EXPECT_EQ(s.LnwPrimo, 58);
    EXPECT_EQ(s.AdattamentoCi, -2.0f);
    EXPECT_EQ(s.CurvaRiferimento[0], 0);
    EXPECT_EQ(s.CurvaRiferimento[7], -2);
    EXPECT_EQ(s.CurvaRiferimento[15], -20);
    EXPECT_EQ(e.valore, 58);
    EXPECT_EQ(e.disegniGrafico, 1);
    EXPECT_TRUE(e.abilitaSalva);

    for (int e2 = 1; e2 <= 8; ++e2)
        s.Elementi[e2].Valori.MassaBase = 0;
    (void)CalcolaDatiPercorsiAmbienti(s);
    (void)CalcolaLnwPrimo(s, Metodo::Frequenza);
    EXPECT_EQ(s.LnwPrimo, 56);
    EXPECT_EQ(s.AdattamentoCi, -1.0f);
    EXPECT_EQ(s.SpettroDf[10], 0);
}

// Fault mended: a band where the floor has no R value gives no flanking level,
// instead of one about Rj/2 too low.
TEST(CalcolaLnijBanda, FloorWithoutROfTheBandHasNoFlankingLevel) {
    StatoCalcolo s = solaio();
    (void)CalcolaDatiPercorsiAmbienti(s);
    s.Elementi[ElD].SpettroR[20] = 0;
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(Module5::CalcolaLnijBanda(s, 20, j), 0) << j;
    EXPECT_EQ(Module5::CalcolaLnijBanda(s, 20, 0), 0);
    EXPECT_NEAR(Module5::CalcolaLnijBanda(s, 19, 0), 38, 1e-9); // 48 - 10
    EXPECT_GT(Module5::CalcolaLnijBanda(s, 19, 1), 0);
    s.SpettroLn[19] = 0;
    EXPECT_EQ(Module5::CalcolaLnijBanda(s, 19, 0), 0);
}

// Fault mended: an impact flanking path D to fj reads Ln(f), ΔL(f), the R(f) of
// the floor and of fj, the junction and its geometric term; the source-room
// element Fj is not on it, and its absence no longer drops the path. By hand at
// 500 Hz, F1..F4 missing: the path Dfj joins the floor and fj, so its Kij is the
// one of the complete junction, m'mean = 150 kg/m² of fj alone, M = lg(400/150),
// Kij = 8.7 + 5.7 M² = 9.734262 (tests/reference/pirn_missing_flank.py; it was 0,
// the mass guard of Kij read Fj). Ln,0j = 68 - 10 + (55 - 45)/2 - 9.734262 -
// 10 lg(20/lf) = 47.245139 dB for the 5 m junctions 1, 2 and 46.276038 dB for the
// 4 m junctions 3, 4; the four paths together 52.808164 dB, with the direct
// 58 dB L'n(f) = 59.147989 dB (the old rule: 62.5424 and 63.8501 dB).
TEST(CalcolaLnijBanda, FlankingPathNeedsNoSourceRoomElement) {
    StatoCalcolo s = solaio();
    for (int k = 1; k <= 4; ++k)
        s.Elementi[k].Valori.MassaBase = 0;
    const auto dati = CalcolaDatiPercorsiAmbienti(s);
    EXPECT_EQ(dati.elementiMancanti, (std::vector<std::string>{"F1", "F2", "F3", "F4"}));
    for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(Module5::CalcolaLnijBanda(s, 10, j), j <= 2 ? 47.245139 : 46.276038, 1e-5) << j;
    const auto e = CalcolaLnwPrimo(s, Metodo::Frequenza);
    EXPECT_TRUE(e.has_value());
    EXPECT_NEAR(s.SpettroDf[10], 52.808164, 1e-5);
    EXPECT_NEAR(s.SpettroGrafico[10], 59.147989, 1e-4);

    // The receiving element fj is on the path: without it, no level.
    s = solaio();
    s.Elementi[6].Valori.MassaBase = 0;
    (void)CalcolaDatiPercorsiAmbienti(s);
    EXPECT_EQ(Module5::CalcolaLnijBanda(s, 10, 2), 0);
    EXPECT_GT(Module5::CalcolaLnijBanda(s, 10, 1), 0);
}

// Fault mended: a covering or lining declared with an improvement but without
// its band spectrum is refused in the band method, naming the element, instead
// of being computed as if it were not there (a floor with ΔLw 28 and no ΔL(f)
// rated as a bare floor). A spectrum with a value in one rated band is enough;
// a ΔRw on an element no path reads is not asked for.
TEST(CalcolaLnwPrimo, FrequenzaRefusesAnImprovementWithoutItsSpectrum) {
    struct Caso {
        const char* nome;
        int riga;         // element given the single-number improvement
        int spettro;      // the element whose ΔR(f) is missing, -1 for ΔL(f)
        bool rifiutato;   // with no spectrum at all
        Rifiutato motivo; // the missing spectrum: ΔL(f) of the floor, or ΔR(f) of the element named
    };
    const Caso casi[] = {
        {"copertura del solaio", ElD, -1, true, {RigaSpettroDeltaL, {}}},
        {"controsoffitto d", Eld, Eld, true, {RigaSpettroDeltaR, {"d"}}},
        {"rivestimento di f3", 7, Elf1 + 2, true, {RigaSpettroDeltaR, {"f3"}}},
        {"rivestimento di F3, fuori dai percorsi", 3, 3, false, {}},
    };
    for (const Caso& c : casi) {
        StatoCalcolo s = solaio();
        s.Elementi[c.riga].Valori.DeltaRwStrato = 28;
        for (int b = 0; b < kBande; ++b) {
            if (c.spettro < 0)
                s.SpettroDeltaL[b] = 0;
            else
                s.Elementi[c.spettro].SpettroDeltaR[b] = 0;
        }
        (void)CalcolaDatiPercorsiAmbienti(s);
        s.LnwPrimo = 41;
        const auto e = CalcolaLnwPrimo(s, Metodo::Frequenza);
        if (!c.rifiutato) {
            EXPECT_TRUE(e.has_value()) << c.nome;
            continue;
        }
        // No band is named: the whole spectrum is missing.
        EXPECT_EQ(rifiutoDi(e), c.motivo) << c.nome;
        EXPECT_EQ(s.LnwPrimo, 41) << c.nome;
        EXPECT_FALSE(s.CalcoloValido) << c.nome;

        // One rated band with a value is a spectrum; the single-number method
        // never needs one.
        s = solaio();
        s.Elementi[c.riga].Valori.DeltaRwStrato = 28;
        for (int b = 0; b < kBande; ++b) {
            const float v = b == 18 ? 4.0f : 0.0f;
            if (c.spettro < 0)
                s.SpettroDeltaL[b] = v;
            else
                s.Elementi[c.spettro].SpettroDeltaR[b] = v;
        }
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_TRUE(CalcolaLnwPrimo(s, Metodo::Frequenza).has_value()) << c.nome;
        (void)CalcolaDatiPercorsiAmbienti(s);
        EXPECT_TRUE(CalcolaLnwPrimo(s, Metodo::IndiceUnico).has_value()) << c.nome;
    }
}

// Fault mended: the band method refuses a floor without Ln or R in the rated
// bands (an all-zero impact spectrum would rate L'n,w 6 dB).
TEST(CalcolaLnwPrimo, FrequenzaRefusedWithoutFloorSpectra) {
    for (int caso = 0; caso < 3; ++caso) {
        StatoCalcolo s = solaio();
        if (caso == 0)
            s.SpettroLn = {};
        if (caso == 1)
            for (int b = 0; b < kBande; ++b)
                s.Elementi[ElD].SpettroR[b] = s.Elementi[Eld].SpettroR[b] = 0;
        if (caso == 2)
            s.Elementi[Elf1 + 2].SpettroR[9] = 0;
        (void)CalcolaDatiPercorsiAmbienti(s);
        s.LnwPrimo = 41;
        const auto e = CalcolaLnwPrimo(s, Metodo::Frequenza);
        ASSERT_FALSE(e.has_value()) << caso;
        // Ln(f) of the floor, R(f) of D, R(f) of f3: each names the first rated band without a value.
        const Rifiutato atteso[] = {
            {RigaSpettroLn, {"100"}}, {RigaSpettroR, {"D", "100"}}, {RigaSpettroR, {"f3", "400"}}};
        EXPECT_EQ(rifiutoDi(e), atteso[caso]);
        EXPECT_FALSE(s.CalcoloValido);
        EXPECT_EQ(s.LnwPrimo, 41);
    }
}

// Ci sums 100..2500 Hz as ISO 717-2 Annex A says. Flat 59.7 dB rates L'n,w 66 (shift 68,
// deviations 28.8 dB); Ci = 10 lg(15 x 10^5.97) - 15 - 66 = -9.54 -> -10, where a sum over
// 100..3150 Hz would give -9.26 -> -9. The 3150 Hz band enters the shift search only.
TEST(ValutaCalpestio, CiSumStopsAt2500Hz) {
    std::array<float, kBande> piatto{};
    piatto.fill(59.7f);
    StatoCalcolo s;
    EXPECT_EQ(ValutaCalpestio(s, piatto), 66);
    EXPECT_EQ(s.AdattamentoCi, -10.0f);
}
