// The figures of the table of the models' known limits (README, "What the
// suite does not do yet", and the manual's Vorn chapter): each computed here
// from the model it describes, so the table cannot drift from the models.
// Published values: Bies, Hansen & Howard, Engineering Noise Control 5th ed.
// (2017), Table 7.6, octaves 125..2000 Hz rated by the octave rule of ISO
// 717-1 (tests/reference/rating.py, rw_octaves).
#include "vorn/models/double_wall.h"
#include "vorn/models/light_double_wall.h"
#include "vorn/models/lining_table.h"
#include "vorn/models/sea_lining_ceiling.h"
#include "vorn/models/single_wall.h"
#include "vorn/rules/relation_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>

using namespace vorn::models;

namespace {

constexpr RigaStrato kVetro4{{4, 2500, 70, 0.004, 0.2}, 1};
constexpr RigaStrato kGesso16{{16, 719, 2.0, 0.0125, 0.3}, 1}; // 11.5 kg/m2, as Bies's leaves
constexpr RigaStrato kCartongesso{{12.5, 680, 2.0, 0.0125, 0.3}, 1};

PareteLeggeraDoppiaInput sharp(std::vector<RigaStrato> a, std::vector<RigaStrato> b, double cavita,
                               CollegamentoSharp c, bool vuota, double W = 4, double H = 2.7) {
    PareteLeggeraDoppiaInput in;
    in.Larghezza = W;
    in.Altezza = H;
    in.DistanzaSupporti = 60;
    in.ProfonditaIntercapedine = cavita;
    in.Parete1 = std::move(a);
    in.Parete2 = std::move(b);
    in.IntercapedineVuota = vuota;
    in.Collegamento = c;
    in.SpessoreTotale = cavita;
    for (const auto* foglia : {&in.Parete1, &in.Parete2})
        for (const auto& r : *foglia)
            in.SpessoreTotale += r.materiale.Spessore * r.conteggio;
    return in;
}

int rwSharp(const PareteLeggeraDoppiaInput& in) {
    const auto r = CalcolaPareteLeggeraDoppia(in);
    EXPECT_TRUE(r) << (r ? "" : r.error().dettaglio);
    return r ? static_cast<int>(r->elemento.IndiceRw) : 0;
}

// What the double model rates, or (with a sub-type) the element Vorn computes
// for that sub-type: the double model moved onto the sub-type's empirical
// relation, whose own value is left in `relazione`.
struct Relazione {
    const char* sottotipo = nullptr;
    std::optional<float> cavita, riempimento; // Text9 and Text31, mm
    double* valore = nullptr;
};

int rwDoppia(std::vector<RigaStrato> a, std::vector<RigaStrato> b, double cavita, Geometria g,
             const Relazione& relazione = {}) {
    VerificaRelazione verifica;
    if (relazione.sottotipo)
        verifica = [&relazione](CalcoloInCorso& c) {
            vorn::rules::verifiche::DatiVerificaPareti dati;
            dati.SottotipoCalcolo = QString::fromUtf8(relazione.sottotipo);
            dati.Text9 = relazione.cavita;
            dati.Text31 = relazione.riempimento;
            const auto esito = vorn::rules::verifiche::VerificaRelazionePareti(c, dati, {});
            EXPECT_TRUE(esito) << (esito ? "" : esito.error().dettaglio);
            if (!esito || !esito->RisultatoAccettato)
                return false;
            if (relazione.valore)
                *relazione.valore = esito->RwEmpirico;
            return true;
        };
    PareteDoppiaInput in;
    in.geometria = g;
    in.ProfonditaIntercapedine = cavita;
    in.riempimento = RiempimentoIntercapedine::Vuoto;
    in.Parete1 = std::move(a);
    in.Parete2 = std::move(b);
    in.SpessoreTotale = cavita;
    for (const auto* foglia : {&in.Parete1, &in.Parete2})
        for (const auto& r : *foglia)
            in.SpessoreTotale += r.materiale.Spessore * r.conteggio;
    const auto r = CalcolaPareteDoppia(in, verifica);
    EXPECT_TRUE(r) << (r ? "" : r.error().dettaglio);
    return r ? static_cast<int>(r->elemento.IndiceRw) : 0;
}

} // namespace

// 1. Sharp's model for insulating glass assumes an absorbing cavity: 4-16-4 mm
//    (1.23 x 1.48 m) rates 5 dB above the glazing relation 12 lg 20 + 17 = 32.6
//    and the double model.
TEST(LimitiModelli, SharpOnInsulatingGlass) {
    EXPECT_EQ(
        rwSharp(sharp({kVetro4}, {kVetro4}, 16, CollegamentoSharp::VetrocameraGenerico, true, 1.23, 1.48)),
        38);
    EXPECT_EQ(rwDoppia({kVetro4}, {kVetro4}, 16, {1.23, 1.48}), 32);
    double relazione = 0;
    EXPECT_EQ(rwDoppia({kVetro4}, {kVetro4}, 16, {1.23, 1.48}, {"Vetrocamera", {}, {}, &relazione}), 33);
    EXPECT_NEAR(relazione, 32.61, 0.01);
}

// 2. The double-wall plate model gives no credit for the cavity depth: 16 mm
//    gypsum leaves, 200 mm empty cavity, no studs; Bies measured 33 39 50 64 51
//    dB -> Rw 50.
TEST(LimitiModelli, DoubleWallPlateModelAndAWideCavity) {
    EXPECT_EQ(rwDoppia({kGesso16}, {kGesso16}, 200, {4, 2.7}), 37);
}

// 3. Sharp's light double wall credits a cavity absorber with 4 dB; Bies
//    measured the same wall with 88 mm of absorber 42 56 68 74 70 dB -> Rw 65,
//    15 dB over the empty one (50).
TEST(LimitiModelli, LightDoubleWallAbsorberCredit) {
    const int vuota = rwSharp(sharp({kGesso16}, {kGesso16}, 200, CollegamentoSharp::PannelliIsolati, true));
    const int piena = rwSharp(sharp({kGesso16}, {kGesso16}, 200, CollegamentoSharp::PannelliIsolati, false));
    EXPECT_EQ(vuota, 50);
    EXPECT_EQ(piena, 54);
}

// 4. Sharp's line-connected stud walls against the suite's empirical relations
//    for plasterboard walls (single board: 14 lg 17 + 11 + 10 lg 8.5 + 10 lg 8.5
//    = 46.8; double board: 16.5 lg 34 + 1 + 14.8 lg 8.5 + 13.9 lg 8.5 = 52.9).
TEST(LimitiModelli, SharpLineConnectedStudWalls) {
    RigaStrato doppia = kCartongesso;
    doppia.conteggio = 2;
    EXPECT_EQ(rwSharp(sharp({kCartongesso}, {kCartongesso}, 75, CollegamentoSharp::LineaLinea, false)), 41);
    EXPECT_EQ(rwSharp(sharp({doppia}, {doppia}, 75, CollegamentoSharp::LineaLinea, false)), 48);
    double singola = 0, multipla = 0;
    EXPECT_EQ(
        rwDoppia({kCartongesso}, {kCartongesso}, 75, {4, 2.7},
                 {"Parete doppia in cartongesso, lastra singola - orditura semplice", 75, 75, &singola}),
        47);
    EXPECT_NEAR(singola, 46.81, 0.01);
    EXPECT_EQ(
        rwDoppia({doppia}, {doppia}, 75, {4, 2.7},
                 {"Parete doppia in cartongesso, lastra multipla - orditura semplice", 75, 75, &multipla}),
        53);
    EXPECT_NEAR(multipla, 52.94, 0.01);
}

// 5. Single walls above coincidence: 100 mm concrete (4 x 2.7 m, loss factor
//    0.01) with the converged angle integral; the former 20 steps gave 64.6,
//    65.4, 71.7, 71.8, 81.4, 76.4 dB at 1600..5000 Hz and Rw 48. EN 12354-1
//    Annex B: 37.5 lg 230 - 42 = 46.6 and 37.5 lg 690 - 42 = 64.5.
TEST(LimitiModelli, SingleWallAboveCoincidence) {
    DatiPareteSingola d;
    d.StratiParete1 = {{{100, 2300, 30, 0.01, 0.2}, 1}};
    d.geometria = {4, 2.7};
    const auto r = CalcolaPareteSingola(d);
    ASSERT_TRUE(r);
    const double attesi[] = {58.5, 61.3, 64.1, 67.0, 69.8, 71.8};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(r->SpettroCalcolato[Hz1600 + i], attesi[i], 0.05) << i;
    EXPECT_EQ(r->IndiceRw, 47);
    d.StratiParete1 = {{{300, 2300, 30, 0.005, 0.2}, 1}};
    const auto spesso = CalcolaPareteSingola(d);
    ASSERT_TRUE(spesso);
    EXPECT_EQ(spesso->IndiceRw, 62);
}

// 6. The SEA lining model on a heavy wall: 200 mm concrete (460 kg/m², 4 x 2.7 m,
//    the plate model's spectrum) lined with plasterboard on a metal frame (n = 1)
//    and mineral wool in the cavity. EN 12354-1 Annex D (Table D.1) gives
//    35 - Rw/2 for resonances up to 80 Hz (tests/reference/lining_annex_d.py):
//    f0 = 41.6 Hz for 2 x 12.5 mm and 100 mm, 82.5 Hz for 1 x 12.5 mm and 50 mm.
//    The SEA model credits 25 and 15 dB, 18 and 8 dB over the table.
TEST(LimitiModelli, SeaLiningOnAHeavyWall) {
    DatiPareteSingola d;
    d.StratiParete1 = {{{200, 2300, 30, 0.005, 0.2}, 1}};
    d.geometria = {4, 2.7};
    const auto base = CalcolaPareteSingola(d);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->IndiceRw, 56);
    const StratoSEA cartongesso{12.5, 680, 2.0, 0.0125, 0.3};
    struct Caso {
        int lastre;
        double cavita, densitaLana;
        ModuleSEA::AssorbimentoBande alfa;
        double f0, seaDRw, tabellaDRw;
    };
    const Caso casi[] = {
        {2,
         100,
         60,
         {0.18, 0.28, 0.41, 0.54, 0.66, 0.78, 0.86, 0.9, 0.92, 0.92, 0.92, 0.93, 0.95, 0.97, 0.98, 0.98, 0.99,
          0.99, 0.99},
         41.63,
         25,
         7.0},
        {1,
         50,
         24,
         {0.27, 0.27, 0.27, 0.54, 0.54, 0.54, 0.94, 0.94, 0.94, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         82.52,
         15,
         6.58},
    };
    for (const Caso& c : casi) {
        IngressoControparete in;
        in.modello = ModelloControparete::ControplaccaggioOssatura;
        in.FattoreConnessione = 1;
        in.IndiceRwBase = base->IndiceRw;
        in.MassaBase = 460;
        for (int b = 0; b < kBandCount; ++b)
            in.SpettroBase[static_cast<std::size_t>(b)] = base->SpettroRisultato[b];
        in.SpessoreIntercSEA = c.cavita;
        in.rivestimento.righe = c.lastre;
        for (int i = 0; i < c.lastre; ++i)
            in.rivestimento.strati[static_cast<std::size_t>(i)] = cartongesso;
        StratoFibrosoSEA lana;
        lana.Spessore = c.cavita;
        lana.Densita = c.densitaLana;
        lana.Assorbimento = c.alfa;
        in.intercapedine.fibraVisibile[0] = true;
        in.intercapedine.StratiFibraIntercSEA[0] = lana;
        in.intercapedine.spessoreFibra[0] = c.cavita;
        const auto r = CalcolaControparete(in);
        ASSERT_TRUE(r);
        const double f0 = FrequenzaRisonanzaControparete(c.cavita / 1000, 460, 8.5 * c.lastre);
        EXPECT_NEAR(f0, c.f0, 0.01);
        EXPECT_NEAR(DeltaRwRisonanza(f0, base->IndiceRw), c.tabellaDRw, 0.01);
        EXPECT_EQ(r->IndiceDeltaRw, c.seaDRw);
    }
}
