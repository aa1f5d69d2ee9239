// Linings and suspended ceilings: the generic relation against EN 12354-1
// Annex D worked by hand, the SEA method against an independent script written
// from the rules (tests/reference/sea_lining_ceiling.py), and the list of input errors.
#include "righe/vorn.h"
#include "vorn/models/sea_lining_ceiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vorn::models;

namespace {

const StratoSEA kLastra{12.5, 680, 2.0, 0.0125, 0.3};
const double kBase[21] = {40, 42, 41, 42, 44, 46, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 70, 72, 73, 75};

StratoFibrosoSEA lana(double mm) {
    StratoFibrosoSEA f;
    f.Spessore = mm;
    f.Densita = 24;
    for (int i = 0; i < 19; ++i)
        f.Assorbimento[i] = i < 3 ? 0.27 : i < 6 ? 0.54 : i < 9 ? 0.94 : 1.0;
    return f;
}

// Generic lining: one 12.5 mm board of 800 kg/m³ (10 kg/m²) on a 200 kg/m²
// base of Rw 50, 50 mm cavity.
IngressoControparete generico() {
    IngressoControparete in;
    in.modello = ModelloControparete::ControplaccaggioGenerico;
    in.IndiceRwBase = 50;
    in.MassaBase = 200;
    in.SpessoreIntercSEA = 50;
    in.rivestimento.righe = 1;
    in.rivestimento.strati[0] = StratoSEA{12.5, 800, 2.0, 0.0125, 0.3};
    return in;
}

// Board on a metal frame (n = 1) in front of 200 mm concrete (460 kg/m²),
// 50 mm cavity with 40 mm of wool.
IngressoControparete ossatura() {
    IngressoControparete in;
    in.modello = ModelloControparete::ControplaccaggioOssatura;
    in.IndiceRwBase = 58;
    in.MassaBase = 460;
    for (int b = 0; b < 21; ++b)
        in.SpettroBase[b] = kBase[b];
    in.SpessoreIntercSEA = 50;
    in.rivestimento.righe = 1;
    in.rivestimento.strati[0] = kLastra;
    in.intercapedine.fibraVisibile[0] = true;
    in.intercapedine.StratiFibraIntercSEA[0] = lana(40);
    in.intercapedine.spessoreFibra[0] = 40;
    in.intercapedine.nomeFibra[0] = "Lana";
    in.FattoreConnessione = 1;
    return in;
}

std::vector<ParteTesto> lista(std::initializer_list<std::vector<ParteTesto>> voci) {
    std::vector<ParteTesto> t{RigaMessaggio{vorn::riga::kImpossibileEseguireCalcolo}, std::string(":")};
    for (const auto& v : voci) {
        t.push_back(std::string("\r\n- "));
        t.insert(t.end(), v.begin(), v.end());
    }
    return t;
}

template <class R> std::vector<ParteTesto> testo(const R& r) {
    return r ? std::vector<ParteTesto>{} : r.error().testo;
}

} // namespace

TEST(SeaControparete, GenericLiningExample) {
    // EN 12354-1 Annex D, by hand: f0 = 160·sqrt(0.111/0.05·(1/200 + 1/10)) = 77.25 Hz;
    // ΔRw = 72 − 20 lg 77.25 − 50/2 = 9.24 → 9; Rw = 59.
    const auto r = CalcolaControparete(generico());
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->metodoSEA);
    EXPECT_EQ(r->IndiceDeltaRw, 9);
    EXPECT_EQ(r->IndiceRw, 59);
    EXPECT_EQ(r->AdattamentoC, 0);
    EXPECT_EQ(r->AdattamentoCtr, 0);
    EXPECT_FALSE(r->valutazione.has_value());
    EXPECT_EQ(r->SpettroRisultato, Spectrum21{});
    EXPECT_EQ(r->SpettroDeltaR, Spectrum21{});
    // Rw 50.5: ΔRw 8.99 → 9, Rw 59.5 → 60 (half to even).
    IngressoControparete in = generico();
    in.IndiceRwBase = 50.5;
    const auto mezzo = CalcolaControparete(in);
    ASSERT_TRUE(mezzo.has_value());
    EXPECT_EQ(mezzo->IndiceDeltaRw, 9);
    EXPECT_EQ(mezzo->IndiceRw, 60);
}

TEST(SeaControparete, GenericRelationFollowsTheLiningResonance) {
    struct Caso {
        double m1, mm, densita, rw, cavita;
        double atteso;
    };
    // tests/reference/sea_lining_ceiling.py: f0 = 160·sqrt(0.111/d·(1/m1 + 1/m2)) in single precision,
    // ΔRw = 72 − 20 lg f0 − Rw/2, no limit.
    const Caso casi[] = {
        {350, 25, 900, 55, 75, 11.966225706055816},    // m2 22.5 kg/m²
        {100, 12.5, 800, 60, 20, 0.06074375592649517}, // m2 10 kg/m²
    };
    for (const Caso& c : casi) {
        IngressoControparete in = generico();
        in.MassaBase = c.m1;
        in.IndiceRwBase = c.rw;
        in.SpessoreIntercSEA = c.cavita;
        in.rivestimento.strati[0] = StratoSEA{c.mm, c.densita, 2.0, 0.01, 0.3};
        const auto r = CalcolaControparete(in);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->IndiceDeltaRw, std::nearbyint(c.atteso));
        EXPECT_EQ(r->IndiceRw, std::nearbyint(c.rw + std::nearbyint(c.atteso)));
    }
    // A high resonance on a high base: the improvement is negative and lowers Rw.
    IngressoControparete alto = generico();
    alto.IndiceRwBase = 70;
    alto.SpessoreIntercSEA = 5;
    const auto r = CalcolaControparete(alto);
    ASSERT_TRUE(r.has_value());
    // f0 = 160·sqrt(0.111/0.005·0.105) = 244.3 Hz: ΔRw = 72 − 47.76 − 35 = −10.76 → −11.
    EXPECT_EQ(r->IndiceDeltaRw, -11);
    EXPECT_EQ(r->IndiceRw, 59);
}

TEST(SeaControparete, GenericAddsTheStoredWoolToTheLeaf) {
    // Shown wool of 40 mm stored thickness, 24 kg/m³: m2 = 10 + 0.96 kg/m².
    IngressoControparete in = generico();
    in.intercapedine.fibraVisibile[0] = true;
    in.intercapedine.StratiFibraIntercSEA[0] = lana(40);
    in.intercapedine.spessoreFibra[0] = 30;
    in.IndiceRwBase = 50;
    const auto r = CalcolaControparete(in);
    ASSERT_TRUE(r.has_value());
    const double f0 = 160 * std::sqrt(0.111 / 0.05 * (1 / 200.0 + 1 / 10.96));
    EXPECT_EQ(r->IndiceDeltaRw, std::nearbyint(72 - 20 * std::log10(f0) - 25));
    EXPECT_FALSE(r->SpessoreIntercSEA.has_value());
}

TEST(SeaControparete, CavityDepthIsRaisedOrRefused) {
    IngressoControparete in = generico();
    in.intercapedine.fibraVisibile[0] = true;
    in.intercapedine.StratiFibraIntercSEA[0] = lana(50);
    in.intercapedine.spessoreFibra[0] = 50;
    in.SpessoreIntercSEA = 20;
    auto r = CalcolaControparete(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->SpessoreIntercSEA, 50);
    in.SpessoreIntercSEA = std::nullopt;
    r = CalcolaControparete(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->SpessoreIntercSEA, 50);
    // Empty box and no cavity layer: the single entry 233, nothing else changes.
    in.intercapedine = {};
    r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(testo(r), lista({{RigaMessaggio{vorn::riga::kSpessoreDellIntercapedineNonIndicato}}}));
    EXPECT_FALSE(r.error().risultatiAzzerati);
    // A shown layer with no thickness: the single entry 232.
    in.intercapedine.fibraVisibile[1] = true;
    r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(testo(r), lista({{RigaMessaggio{vorn::riga::kSpessoreDellIntercapedineNonValido}}}));
    EXPECT_FALSE(r.error().risultatiAzzerati);
}

TEST(SeaControparete, GenericInputErrorsComeInOneList) {
    IngressoControparete in = generico();
    in.modello = ModelloControparete::ControsoffittoGenerico;
    in.MassaBase = 0;
    in.IndiceRwBase = std::nullopt;
    in.SpessoreIntercSEA = 40;
    auto r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().risultatiAzzerati);
    EXPECT_EQ(testo(r),
              lista({{RigaMessaggio{vorn::riga::kMassaAreicaPareteBase}},
                     {RigaMessaggio{vorn::riga::kIndiceRw}, RigaMessaggio{vorn::riga::kSolaioBaseAssente}}}));
    EXPECT_EQ(ComponiTesto(testo(r), [](int n) { return "M" + std::to_string(n); }),
              "M231:\r\n- M234\r\n- M236M240");
    in.modello = ModelloControparete::ControplaccaggioGenerico;
    in.MassaBase = 200;
    in.rivestimento.strati[0].Densita = 0;
    in.IndiceRwBase = -3;
    r = CalcolaControparete(in);
    EXPECT_EQ(testo(r), lista({{RigaMessaggio{vorn::riga::kMassaAreica}, std::string(" "),
                                RigaMessaggio{vorn::riga::kControparete2}, std::string(" "),
                                RigaMessaggio{vorn::riga::kAssenteNonValida}},
                               {RigaMessaggio{vorn::riga::kIndiceRw},
                                RigaMessaggio{vorn::riga::kPareteBaseNonValido}}}));
    // A cavity of 1 mm is accepted by the relation, 0 mm divides by zero: refused.
    in = generico();
    in.SpessoreIntercSEA = 1;
    EXPECT_TRUE(CalcolaControparete(in).has_value());
    in.SpessoreIntercSEA = 0;
    r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido);
}

TEST(SeaControparete, FramedLiningOnConcrete) {
    const double atteso[21] = {
        39.369148931, 41.452100901, 43.455547952, 48.708167372, 54.199217714, 57.920026664, 63.288324666,
        67.104220500, 70.815986693, 77.494316581, 81.551521768, 84.574973793, 88.964722729, 91.802779784,
        93.826605917, 95.140501614, 95.250130719, 91.142589452, 86.980786364, 90.177461686, 53.446486013};
    const auto r = CalcolaControparete(ossatura());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->metodoSEA);
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(r->SpettroRisultato[b], atteso[b], 1e-6) << b;
    EXPECT_EQ(r->IndiceRw, 77);
    EXPECT_EQ(r->AdattamentoC, -3);
    EXPECT_EQ(r->AdattamentoCtr, -10);
    EXPECT_EQ(r->IndiceDeltaRw, 19);
    EXPECT_EQ(r->AreaElemento, 3.36);
    // ΔR with one decimal in 100..3150 Hz, 0 elsewhere (script: 6.708, 24.552, 14.981).
    EXPECT_DOUBLE_EQ(r->SpettroDeltaR[Hz100], 6.7);
    EXPECT_DOUBLE_EQ(r->SpettroDeltaR[Hz500], 24.6);
    EXPECT_DOUBLE_EQ(r->SpettroDeltaR[Hz3150], 15.0);
    for (int b : {Hz50, Hz63, Hz80, Hz4000, Hz5000})
        EXPECT_EQ(r->SpettroDeltaR[b], 0) << b;

    // Another Rw of the base changes only ΔRw.
    IngressoControparete altro = ossatura();
    altro.IndiceRwBase = 61;
    const auto r2 = CalcolaControparete(altro);
    ASSERT_TRUE(r2.has_value());
    EXPECT_EQ(r2->SpettroRisultato, r->SpettroRisultato);
    EXPECT_EQ(r2->IndiceRw, 77);
    EXPECT_EQ(r2->AdattamentoC, r->AdattamentoC);
    EXPECT_EQ(r2->IndiceDeltaRw, 16);
}

TEST(SeaControparete, CeilingOnHangersWithAMissingLowBand) {
    // Two boards, hanger type 0 (n = 3), empty cavity; the 63 Hz box is empty,
    // so 50 and 63 Hz take 2 dB.
    IngressoControparete in = ossatura();
    in.modello = ModelloControparete::ControsoffittoSEA;
    in.ComboTipoAppendino = 0;
    in.rivestimento.righe = 2;
    in.rivestimento.strati[1] = kLastra;
    in.intercapedine = {};
    in.SpettroBase[Hz63] = std::nullopt;
    const double atteso[21] = {
        39.525324607, 41.608276577, 42.272894877, 49.590109682, 52.252540925, 55.022728337, 58.502723385,
        61.301682339, 63.846350449, 66.299203355, 68.773163598, 71.140499788, 73.399627228, 75.638977566,
        77.683999052, 79.287634700, 80.292713626, 78.889119710, 77.688165677, 79.873894955, 42.121930019};
    const auto r = CalcolaControparete(in);
    ASSERT_TRUE(r.has_value());
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(r->SpettroRisultato[b], atteso[b], 1e-6) << b;
    EXPECT_EQ(r->IndiceRw, 71);
    EXPECT_EQ(r->IndiceDeltaRw, 13);

    // Hanger type 2: no connection term, so never less insulation than type 0.
    in.ComboTipoAppendino = 2;
    const auto libero = CalcolaControparete(in);
    ASSERT_TRUE(libero.has_value());
    for (int b = 0; b < 21; ++b)
        EXPECT_GE(libero->SpettroRisultato[b], r->SpettroRisultato[b] - 1e-12) << b;
    // Without a hanger type: entry 250.
    in.ComboTipoAppendino = -1;
    EXPECT_EQ(testo(CalcolaControparete(in)),
              lista({{RigaMessaggio{vorn::riga::kTipoCollegamentoNonValido}}}));
}

TEST(SeaControparete, DampedBoardsAndACavityMassLayer) {
    // Band values, Rw, C and Ctr from tests/reference/sea_lining_ceiling.py, written
    // from the rules (ISO 717-1 rating done there too), not from this code.
    const StratoSEA cartongesso15{15, 900, 3.0, 0.02, 0.25};

    // Ceiling on hanger type 1 (n = 2): two boards, the second face of the
    // first damped; 60 mm of wool (α rising to 1.2, used as 0.99) and a
    // damped board in a 200 mm cavity; 63 Hz and 5000 Hz boxes empty.
    IngressoControparete soffitto = ossatura();
    soffitto.modello = ModelloControparete::ControsoffittoSEA;
    soffitto.ComboTipoAppendino = 1;
    soffitto.IndiceRwBase = 55;
    soffitto.MassaBase = 320;
    soffitto.SpettroBase[Hz63] = std::nullopt;
    soffitto.SpettroBase[Hz5000] = std::nullopt;
    soffitto.SpessoreIntercSEA = 200;
    soffitto.rivestimento.righe = 2;
    soffitto.rivestimento.strati[1] = cartongesso15;
    soffitto.rivestimento.smorzanteAttivo[1] = true;
    soffitto.rivestimento.smorzanti[1] = StratoSEA{5, 1200, 0.5, 0.1, 0.3};
    auto& cav = soffitto.intercapedine;
    for (int i = 0; i < 19; ++i)
        cav.StratiFibraIntercSEA[0].Assorbimento[i] = std::min(0.1 + 0.06 * i, 1.2);
    cav.spessoreFibra[0] = 60;
    cav.massaVisibile[0] = true;
    cav.StratiMassaIntercSEA[0] = kLastra;
    cav.spessoreMassa[0] = 12.5;
    cav.smorzanteAttivo[0] = true;
    cav.StratiSmorzantiIntercSEA[0] = StratoSEA{0, 1500, 1.2, 0.2, 0.3};
    cav.spessoreSmorzante[0] = 3;
    const double attesoSoffitto[21] = {
        24.802584762,  31.282917254,  57.581180072,  66.323153323,  70.312419949, 74.242638914, 78.684104418,
        82.274024409,  85.481967925,  88.503583149,  91.472954021,  94.274907411, 96.895993798, 99.414579157,
        101.624431643, 103.190034873, 103.698383398, 100.560009817, 95.549155063, 89.951965207, 66.198445718};
    auto r = CalcolaControparete(soffitto);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(r->SpettroRisultato[b], attesoSoffitto[b], 1e-6) << b;
    EXPECT_EQ(r->IndiceRw, 92);
    EXPECT_EQ(r->IndiceDeltaRw, 37);
    EXPECT_EQ(r->AdattamentoC, -3);
    EXPECT_EQ(r->AdattamentoCtr, -9);
    // Script: 24.3232 at 100 Hz, 30.5600 at 2500 Hz, 23.5492 at 3150 Hz.
    EXPECT_DOUBLE_EQ(r->SpettroDeltaR[Hz100], 24.3);
    EXPECT_DOUBLE_EQ(r->SpettroDeltaR[Hz2500], 30.6);
    EXPECT_DOUBLE_EQ(r->SpettroDeltaR[Hz3150], 23.5);

    // Framed lining of three rows (weights 4, 4 and 2), n = 2, empty cavity.
    IngressoControparete telaio = ossatura();
    telaio.FattoreConnessione = 2;
    telaio.IndiceRwBase = 50;
    telaio.MassaBase = 200;
    telaio.SpessoreIntercSEA = 75;
    telaio.intercapedine = {};
    telaio.rivestimento.righe = 3;
    telaio.rivestimento.strati = {kLastra, cartongesso15, kLastra};
    const double attesoTelaio[21] = {
        45.779439687, 51.220914947, 51.679990374, 53.308618292, 55.879291123, 58.598323553, 62.051213929,
        64.835631026, 67.377072282, 69.837341040, 72.329165838, 74.725411362, 77.017004358, 79.304201664,
        81.426818717, 83.148098795, 84.290763439, 83.017635128, 81.905237976, 84.078510486, 46.313294509};
    r = CalcolaControparete(telaio);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(r->SpettroRisultato[b], attesoTelaio[b], 1e-6) << b;
    EXPECT_EQ(r->IndiceRw, 75);
    EXPECT_EQ(r->IndiceDeltaRw, 25);
    EXPECT_EQ(r->AdattamentoC, -2);
    EXPECT_EQ(r->AdattamentoCtr, -7);
}

TEST(SeaControparete, SeaInputErrorsComeInOneList) {
    IngressoControparete in = ossatura();
    in.modello = ModelloControparete::ControsoffittoSEA;
    in.ComboTipoAppendino = 0;
    in.MassaBase = 0;
    in.SpessoreIntercSEA = 1; // exactly 1 mm: refused by SEA (raised to 40 by the wool otherwise)
    in.intercapedine = {};
    in.SpettroBase[Hz500] = std::nullopt;
    in.IndiceRwBase = 0;
    const auto r = CalcolaControparete(in);
    EXPECT_EQ(testo(r), lista({{RigaMessaggio{vorn::riga::kDensita}, std::string(" "),
                                RigaMessaggio{vorn::riga::kControsoffitto2}, std::string(" "),
                                std::string("assente o non valida")},
                               {RigaMessaggio{vorn::riga::kSpessoreDellIntercapedineDeveEssereMaggiore1}},
                               {RigaMessaggio{vorn::riga::kSpettroStrutturaBaseIncompleto}},
                               {RigaMessaggio{vorn::riga::kIndiceRwStrutturaBaseNon}}}));
    // Missing absorption values and an empty frame factor.
    in = ossatura();
    in.intercapedine.StratiFibraIntercSEA[0].Assorbimento[7] = -1;
    in.FattoreConnessione = std::nullopt;
    in.IndiceRwBase = std::nullopt;
    EXPECT_EQ(testo(CalcolaControparete(in)),
              lista({{RigaMessaggio{vorn::riga::kCoefficientiAssorbimentoMancantiMateriale}, std::string(" "),
                      std::string("Lana")},
                     {RigaMessaggio{vorn::riga::kIndiceRwStrutturaBaseAssente}},
                     {RigaMessaggio{vorn::riga::kDistanzaSupportiAssente}}}));
}

TEST(SeaControparete, SeaInvalidInputsGiveAnErrorAndNoResult) {
    IngressoControparete in = ossatura();
    in.rivestimento.righe = 0;
    auto r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido);
    EXPECT_TRUE(r.error().risultatiAzzerati);
    in = ossatura();
    in.FattoreConnessione = -1;
    r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido);
    in = ossatura();
    in.rivestimento.strati[0].ModuloYoung = 0;
    r = CalcolaControparete(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido);
}

TEST(SeaControparete, ModelKeys) {
    EXPECT_EQ(ModelloDaSottotipo("Controplaccaggio dorvane"), ModelloControparete::ControplaccaggioDorvane);
    EXPECT_EQ(ModelloDaSottotipo("Controsoffitto SEA"), ModelloControparete::ControsoffittoSEA);
    EXPECT_FALSE(ModelloDaSottotipo("SEA").has_value());
}
