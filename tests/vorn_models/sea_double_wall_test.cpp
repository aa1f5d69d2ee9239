// SEA double walls: band values from an independent script written from the
// rules (tests/reference/sea_double_wall.py prints them), the input checks and messages, and physics checks.
#include "righe/vorn.h"
#include "vorn/models/sea_double_wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vorn::models;

namespace {

const StratoSEA kLastra{12.5, 680, 2.0, 0.0125, 0.3}; // standard plasterboard
const StratoSEA kSmorzante{2, 1200, 0.5, 0.1, 0.3};

// Glass/rock wool blanket, 24 kg/m³: each third-octave takes its octave's α.
StratoFibrosoSEA lana() {
    StratoFibrosoSEA f;
    f.Spessore = 50;
    f.Densita = 24;
    for (int i = 0; i < 19; ++i)
        f.Assorbimento[i] = i < 3 ? 0.27 : i < 6 ? 0.54 : i < 9 ? 0.94 : 1.0;
    return f;
}

FogliaSEA foglia(std::initializer_list<StratoSEA> righe) {
    FogliaSEA f;
    f.righe = static_cast<int>(righe.size());
    int i = 0;
    for (const StratoSEA& s : righe)
        f.strati[i++] = s;
    return f;
}

// Plasterboard on 20 point fixings, 75 mm cavity with 50 mm of wool.
IngressoPareteDoppiaSEA cartongessoPuntuale() {
    IngressoPareteDoppiaSEA in;
    in.SottotipoCalcolo = "Cartongesso SEA puntuale";
    in.Lx = 1.2;
    in.Ly = 2.8;
    in.foglia1 = foglia({kLastra});
    in.foglia2 = foglia({kLastra});
    in.intercapedine.fibraVisibile[0] = true;
    in.intercapedine.StratiFibraIntercSEA[0] = lana();
    in.intercapedine.spessoreFibra[0] = 50;
    in.intercapedine.nomeFibra[0] = "Lana minerale";
    in.SpessoreIntercSEA = 75;
    in.FattoreConnessione = 20;
    return in;
}

void attendiBande(const Spectrum21& s, const double (&atteso)[21]) {
    for (int b = 0; b < 21; ++b)
        EXPECT_NEAR(s[b], atteso[b], 1e-6) << "band " << b;
}

std::vector<ParteTesto> testo(const std::expected<RisultatoPareteSEA, ErroreSEA>& r) {
    return r ? std::vector<ParteTesto>{} : r.error().testo;
}

} // namespace

TEST(SeaPareteDoppia, PointFixedPlasterboardWithWool) {
    // Script values; the 50..80 Hz bands lie below f0 and follow 20 lg(17 f) − 48.
    const double atteso[21] = {
        10.563935454, 12.646887424, 14.650334475, 16.634930558, 24.566049916, 29.052338610, 34.244529205,
        38.498528959, 42.829482120, 50.376556564, 54.954817861, 58.346041528, 64.009494588, 67.146160512,
        68.972262117, 69.959015486, 68.909290263, 60.702615764, 53.228312688, 58.235119010, 63.199832470};
    const auto r = CalcolaPareteSEA(cartongessoPuntuale());
    ASSERT_TRUE(r.has_value());
    attendiBande(r->SpettroRisultato, atteso);
    EXPECT_EQ(r->IndiceRw, 47);
    EXPECT_EQ(r->AdattamentoC, -4);
    EXPECT_EQ(r->AdattamentoCtr, -12);
    EXPECT_DOUBLE_EQ(r->AreaElemento, 1.2 * 2.8);
    EXPECT_FALSE(r->SpessoreIntercSEA.has_value()); // 75 mm already holds the 50 mm layer
    // Mass law below the mass-air-mass resonance, by hand: mean of 20 lg(17 f) − 48, 44..56 Hz.
    double massa = 0;
    for (int f = 44; f <= 56; ++f)
        massa += 20 * std::log10(17.0 * f) - 48;
    EXPECT_NEAR(r->SpettroRisultato[Hz50], massa / 13, 1e-9);
    // Element values: both boards and the wool; the boards' η over 100 mm of wall.
    EXPECT_NEAR(r->MassaSuperficialeElemento, 2 * 8.5 + 0.05 * 24, 1e-12);
    EXPECT_NEAR(r->FattorePerditaInterno, 2 * 12.5 * 0.0125 / 100, 1e-15);
    const double fcLastra = 350.9 * 350.9 / 6.2832 * std::sqrt(12 * 680 / (2.0e9 * 0.0125 * 0.0125));
    EXPECT_NEAR(r->FrequenzaCritica, fcLastra, 1e-9 * fcLastra);
}

TEST(SeaPareteDoppia, MasonryWithDampedMassLayerInTheCavity) {
    // Leaf 1: 80 mm and 120 mm (4 GPa used as 2, second face damped), leaf 2:
    // 120 mm; decoupled (kc 1.5); cavity 70 mm: wool 40 mm and a damped board.
    IngressoPareteDoppiaSEA in;
    in.SottotipoCalcolo = "Laterizio SEA";
    in.Lx = 3.6;
    in.Ly = 3.0;
    in.foglia1 = foglia({{80, 800, 4.0, 0.015, 0.2}, {120, 800, 4.0, 0.015, 0.2}});
    in.foglia1.smorzanteAttivo[3] = true;
    in.foglia1.smorzanti[3] = StratoSEA{3, 1500, 0.1, 0.1, 0.3};
    in.foglia2 = foglia({{120, 800, 4.0, 0.015, 0.2}});
    auto& cav = in.intercapedine;
    cav.fibraVisibile[0] = true;
    cav.StratiFibraIntercSEA[0] = lana();
    cav.spessoreFibra[0] = 40;
    cav.massaVisibile[0] = true;
    cav.StratiMassaIntercSEA[0] = kLastra;
    cav.spessoreMassa[0] = 12.5;
    cav.smorzanteAttivo[0] = true;
    cav.StratiSmorzantiIntercSEA[0] = kSmorzante;
    cav.spessoreSmorzante[0] = 2;
    in.SpessoreIntercSEA = 70;
    in.CheckDesolidarizza = true;
    in.FattoreConnessione = std::nullopt; // not read for masonry
    const double atteso[21] = {
        34.736960672, 38.742591810, 42.118699927, 44.909659154, 46.933550494, 48.031015636, 47.540864677,
        44.575445241, 45.709869805, 48.580835274, 52.769487442, 57.473706319, 62.189661702, 66.900436408,
        71.611046456, 76.299735570, 80.964724763, 85.576912064, 90.150534901, 94.758622997, 99.325079861};
    const auto r = CalcolaPareteSEA(in);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    attendiBande(r->SpettroRisultato, atteso);
    EXPECT_EQ(r->IndiceRw, 58);
    EXPECT_EQ(r->AdattamentoC, -1);
    EXPECT_EQ(r->AdattamentoCtr, -5);

    // kc 2.5 (not decoupled): more bridging, never better.
    in.CheckDesolidarizza = false;
    const auto rigido = CalcolaPareteSEA(in);
    ASSERT_TRUE(rigido.has_value());
    for (int b = 0; b < 21; ++b)
        EXPECT_LE(rigido->SpettroRisultato[b], r->SpettroRisultato[b] + 1e-12) << b;
    EXPECT_LT(rigido->SpettroRisultato[Hz1000], r->SpettroRisultato[Hz1000]);
}

TEST(SeaPareteDoppia, LineConnectedPlasterboardLeavesOfTwoBoards) {
    IngressoPareteDoppiaSEA in = cartongessoPuntuale();
    in.SottotipoCalcolo = "Cartongesso SEA lineare";
    in.foglia1 = foglia({kLastra, kLastra});
    in.foglia1.smorzanteAttivo[2] = true;
    in.foglia1.smorzanti[2] = kSmorzante;
    in.foglia2 = foglia({kLastra, kLastra});
    in.SpessoreIntercSEA = 100;
    in.FattoreConnessione = 1;
    const double atteso[21] = {
        17.176984700, 19.129974298, 22.111279922, 25.983074478, 29.561389285, 33.307749539, 37.883085569,
        41.585378540, 45.396838633, 52.083928006, 56.160196644, 59.260507636, 63.987851112, 66.853422887,
        68.780871438, 70.002516726, 69.505662498, 62.542146321, 55.432089151, 60.325003000, 65.193386075};
    const auto r = CalcolaPareteSEA(in);
    ASSERT_TRUE(r.has_value());
    attendiBande(r->SpettroRisultato, atteso);
    EXPECT_EQ(r->IndiceRw, 52);
    // An unknown sub-type is the line-connected wall.
    in.SottotipoCalcolo = "qualcosa";
    const auto altro = CalcolaPareteSEA(in);
    ASSERT_TRUE(altro.has_value());
    EXPECT_EQ(altro->SpettroRisultato, r->SpettroRisultato);
}

TEST(SeaPareteDoppia, ConnectionTermGoesToTheLighterLeaf) {
    // Band values from tests/reference/sea_double_wall.py, written from the rules
    // (plate, transmission, connection, cavity and band steps), not from this code.
    const StratoSEA cartongesso15{15, 900, 3.0, 0.02, 0.25};

    // Masonry, leaf 1 the lighter (142.5 against 200 kg/m²): the line term
    // takes the heaviest row of leaf 1 (row 2, damped: 1.5 × 0.03), not the
    // cavity face (row 3). Cavity: wool, a brick mass row, wool, a damped board.
    IngressoPareteDoppiaSEA laterizio;
    laterizio.SottotipoCalcolo = "Laterizio SEA";
    laterizio.Lx = 5;
    laterizio.Ly = 3;
    laterizio.foglia1 = foglia({{60, 800, 5, 0.01, 0.2}, {60, 800, 3, 0.03, 0.2}, {40, 900, 4.5, 0.02, 0.2}});
    laterizio.foglia1.smorzanteAttivo[2] = true;
    laterizio.foglia1.smorzanti[2] = StratoSEA{5, 1200, 0.5, 0.1, 0.3};
    laterizio.foglia1.smorzanteAttivo[5] = true;
    laterizio.foglia1.smorzanti[5] = StratoSEA{3, 1500, 1.2, 0.2, 0.3};
    laterizio.foglia2 = foglia({{200, 1000, 6, 0.01, 0.2}});
    auto& cav = laterizio.intercapedine;
    cav.fibraVisibile = {true, true, false};
    cav.StratiFibraIntercSEA[0] = lana();
    cav.StratiFibraIntercSEA[0].Densita = 40;
    cav.spessoreFibra[0] = 30;
    cav.StratiFibraIntercSEA[1].Densita = 80;
    for (int i = 0; i < 19; ++i) // rising to 1.2, used as 0.99
        cav.StratiFibraIntercSEA[1].Assorbimento[i] = std::min(0.1 + 0.06 * i, 1.2);
    cav.spessoreFibra[1] = 25;
    cav.massaVisibile = {true, true};
    cav.StratiMassaIntercSEA[0] = StratoSEA{0, 1400, 3.9, 0.015, 0.25};
    cav.spessoreMassa[0] = 50;
    cav.StratiMassaIntercSEA[1] = kLastra;
    cav.spessoreMassa[1] = 12.5;
    cav.smorzanteAttivo[1] = true;
    cav.StratiSmorzantiIntercSEA[1] = StratoSEA{0, 1200, 0.5, 0.1, 0.3};
    cav.spessoreSmorzante[1] = 2;
    laterizio.SpessoreIntercSEA = 120;
    const double attesoLaterizio[21] = {
        54.668532365, 57.706337253, 60.099292071, 62.131059724,  65.016292399,  67.841770603,  70.295608628,
        72.242919064, 73.343231749, 72.656058082, 70.132145887,  73.338523197,  77.684488560,  82.224259115,
        86.757266492, 91.264510717, 95.750547663, 100.206834094, 104.629142664, 109.039467645, 113.414210118};
    auto r = CalcolaPareteSEA(laterizio);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    attendiBande(r->SpettroRisultato, attesoLaterizio);

    // Point fixings, leaf 1 the lighter (22 against 35.5 kg/m²): the term
    // takes cL and σ of its last row, the one facing the cavity.
    IngressoPareteDoppiaSEA punti = cartongessoPuntuale();
    punti.foglia1 = foglia({kLastra, cartongesso15});
    punti.foglia2 = foglia({cartongesso15, cartongesso15, kLastra});
    const double attesoPunti[21] = {
        21.148313920, 24.873174414, 29.856157560, 33.985127110, 37.821535684, 41.838181901, 46.720965488,
        50.629958395, 54.611228132, 61.960138425, 66.268826339, 69.381323604, 75.122348667, 78.093587020,
        79.531781815, 79.581628859, 74.533546859, 72.459823906, 75.918633773, 80.587086378, 85.173001561};
    r = CalcolaPareteSEA(punti);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    attendiBande(r->SpettroRisultato, attesoPunti);

    // Line support, leaves of equal mass (8.5 kg/m² each) but not equal
    // stiffness: the term goes to leaf 2.
    IngressoPareteDoppiaSEA linee = cartongessoPuntuale();
    linee.SottotipoCalcolo = "Cartongesso SEA lineare";
    linee.FattoreConnessione = 1;
    linee.foglia2 = foglia({{25, 340, 1.0, 0.03, 0.3}});
    const double attesoLinee[21] = {
        10.563935454, 12.646887424, 14.650334475, 16.634930558, 20.905592512, 24.728101011, 29.183383977,
        32.777440541, 36.373558778, 42.036861830, 45.370806770, 47.647204050, 50.048659627, 50.170804211,
        47.357544389, 48.933852231, 51.375327895, 50.161618332, 48.956147216, 53.891895185, 58.813417933};
    r = CalcolaPareteSEA(linee);
    ASSERT_TRUE(r.has_value()) << r.error().dettaglio;
    attendiBande(r->SpettroRisultato, attesoLinee);
}

TEST(SeaPareteDoppia, NoConnectionIsTheSameForPointsAndLines) {
    IngressoPareteDoppiaSEA punti = cartongessoPuntuale();
    punti.FattoreConnessione = 0;
    IngressoPareteDoppiaSEA linee = punti;
    linee.SottotipoCalcolo = "Cartongesso SEA lineare";
    const auto a = CalcolaPareteSEA(punti);
    const auto b = CalcolaPareteSEA(linee);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->SpettroRisultato, b->SpettroRisultato);
    // Connections only add transmission.
    const auto collegata = CalcolaPareteSEA(cartongessoPuntuale());
    ASSERT_TRUE(collegata.has_value());
    for (int k = 0; k < 21; ++k)
        EXPECT_LE(collegata->SpettroRisultato[k], a->SpettroRisultato[k] + 1e-12) << k;
}

TEST(SeaPareteDoppia, PlasterboardModulusIsNotLowered) {
    IngressoPareteDoppiaSEA quattro = cartongessoPuntuale();
    quattro.foglia1.strati[0].ModuloYoung = 4;
    IngressoPareteDoppiaSEA due = quattro;
    due.foglia1.strati[0].ModuloYoung = 2;
    const auto a = CalcolaPareteSEA(quattro);
    const auto b = CalcolaPareteSEA(due);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->SpettroRisultato, b->SpettroRisultato);
}

TEST(SeaPareteDoppia, CavityDepthIsRoundedToWholeMillimetres) {
    IngressoPareteDoppiaSEA in = cartongessoPuntuale();
    in.intercapedine = {};
    struct Caso {
        double testo;
        double mm; // 0: refused
    };
    const Caso casi[] = {{1, 0}, {2, 2}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {0.5, 0}};
    for (const Caso& c : casi) {
        in.SpessoreIntercSEA = c.testo;
        const auto r = CalcolaPareteDoppiaSEA(in, false, true);
        if (c.mm == 0) {
            ASSERT_FALSE(r.has_value()) << c.testo;
            EXPECT_FALSE(r.error().testo.empty());
            EXPECT_EQ(testo(r),
                      (std::vector<ParteTesto>{
                          RigaMessaggio{vorn::riga::kImpossibileEseguireCalcolo}, std::string("\r\n"),
                          RigaMessaggio{vorn::riga::kSpessoreDellIntercapedineDeveEssereMaggiore1}}));
            continue;
        }
        in.SpessoreIntercSEA = c.mm;
        const auto intero = CalcolaPareteDoppiaSEA(in, false, true);
        in.SpessoreIntercSEA = c.testo;
        ASSERT_TRUE(r && intero) << c.testo;
        EXPECT_EQ(r->SpettroRisultato, intero->SpettroRisultato) << c.testo;
    }
}

TEST(SeaPareteDoppia, CavityLayersRaiseTheDepth) {
    IngressoPareteDoppiaSEA in = cartongessoPuntuale();
    auto& cav = in.intercapedine;
    cav.massaVisibile[0] = true;
    cav.StratiMassaIntercSEA[0] = kLastra;
    cav.spessoreMassa[0] = 12.5; // counts as 12
    EXPECT_EQ(SpessoreStratiIntercSEA(cav).value(), 62);
    in.SpessoreIntercSEA = 30;
    auto r = CalcolaPareteSEA(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->SpessoreIntercSEA, 62);
    in.SpessoreIntercSEA = 80;
    r = CalcolaPareteSEA(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->SpessoreIntercSEA.has_value());
    in.SpessoreIntercSEA = std::nullopt;
    r = CalcolaPareteSEA(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->SpessoreIntercSEA, 62);
    // A damping thickness counts only in a shown mass row.
    cav.smorzanteAttivo[1] = true;
    cav.spessoreSmorzante[1] = 5;
    EXPECT_EQ(SpessoreStratiIntercSEA(cav).value(), 62);
}

TEST(SeaPareteDoppia, SilentEndsChangeNothing) {
    // A shown layer without thickness; an empty depth with no cavity layer.
    IngressoPareteDoppiaSEA in = cartongessoPuntuale();
    in.intercapedine.massaVisibile[0] = true;
    EXPECT_EQ(SpessoreStratiIntercSEA(in.intercapedine).value(), -1);
    auto r = CalcolaPareteSEA(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().silenzioso());
    EXPECT_FALSE(r.error().risultatiAzzerati);
    in = cartongessoPuntuale();
    in.intercapedine = {};
    in.SpessoreIntercSEA = std::nullopt;
    r = CalcolaPareteSEA(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().silenzioso());
    EXPECT_FALSE(r.error().risultatiAzzerati);
}

TEST(SeaPareteDoppia, MessagesInTheirOrder) {
    // Missing absorption values: every shown material once, hidden rows ignored.
    IngressoPareteDoppiaSEA in = cartongessoPuntuale();
    auto& cav = in.intercapedine;
    cav.StratiFibraIntercSEA[0].Assorbimento[4] = -1;
    cav.fibraVisibile[1] = true;
    cav.StratiFibraIntercSEA[1] = lana();
    cav.StratiFibraIntercSEA[1].Assorbimento[0] = -1;
    cav.spessoreFibra[1] = 10;
    cav.nomeFibra[1] = "Poliestere";
    cav.StratiFibraIntercSEA[2].Assorbimento[0] = -1; // not shown
    in.SpessoreIntercSEA = 75;
    auto r = CalcolaPareteSEA(in);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().risultatiAzzerati);
    EXPECT_EQ(testo(r),
              (std::vector<ParteTesto>{RigaMessaggio{vorn::riga::kCoefficientiAssorbimentoMancantiMateriali},
                                       std::string(":"), std::string("\r\n"), std::string("Lana minerale"),
                                       std::string("\r\n"), std::string("Poliestere"), std::string("\r\n")}));
    EXPECT_EQ(ComponiTesto(testo(r), [](int n) { return "M" + std::to_string(n); }),
              "M252:\r\nLana minerale\r\nPoliestere\r\n");

    in = cartongessoPuntuale();
    in.FattoreConnessione = std::nullopt;
    EXPECT_EQ(testo(CalcolaPareteSEA(in)),
              (std::vector<ParteTesto>{RigaMessaggio{vorn::riga::kDistanzaCollegamentiPuntualiAssente}}));
    in.SottotipoCalcolo = "Cartongesso SEA lineare";
    EXPECT_EQ(testo(CalcolaPareteSEA(in)),
              (std::vector<ParteTesto>{RigaMessaggio{vorn::riga::kNumeroMontantiMetroAssente}}));
    // The depth is checked first.
    in.intercapedine = {};
    in.SpessoreIntercSEA = 1;
    EXPECT_EQ(
        testo(CalcolaPareteSEA(in)),
        (std::vector<ParteTesto>{RigaMessaggio{vorn::riga::kImpossibileEseguireCalcolo}, std::string("\r\n"),
                                 RigaMessaggio{vorn::riga::kSpessoreDellIntercapedineDeveEssereMaggiore1}}));
}

TEST(SeaPareteDoppia, InvalidInputsGiveAnErrorAndNoResult) {
    struct Caso {
        const char* nome;
        void (*guasta)(IngressoPareteDoppiaSEA&);
    };
    const Caso casi[] = {
        {"zero height", [](IngressoPareteDoppiaSEA& in) { in.Ly = 0; }},
        {"negative fixings", [](IngressoPareteDoppiaSEA& in) { in.FattoreConnessione = -3; }},
        {"fixings beyond 16 bits", [](IngressoPareteDoppiaSEA& in) { in.FattoreConnessione = 40000; }},
        {"depth beyond 16 bits", [](IngressoPareteDoppiaSEA& in) { in.SpessoreIntercSEA = 1e6; }},
        {"leaf 2 without density", [](IngressoPareteDoppiaSEA& in) { in.foglia2.strati[0].Densita = 0; }},
        {"leaf 1 of four rows", [](IngressoPareteDoppiaSEA& in) { in.foglia1.righe = 4; }},
        {"wool of no density",
         [](IngressoPareteDoppiaSEA& in) { in.intercapedine.StratiFibraIntercSEA[0].Densita = 0; }},
        {"wool of no thickness", [](IngressoPareteDoppiaSEA& in) { in.intercapedine.spessoreFibra[0] = 0; }},
        {"mass row of no modulus",
         [](IngressoPareteDoppiaSEA& in) {
             in.intercapedine.massaVisibile[0] = true;
             in.intercapedine.spessoreMassa[0] = 12.5;
             in.intercapedine.StratiMassaIntercSEA[0] = StratoSEA{12.5, 680, 0, 0.01, 0.3};
         }},
        {"damping layer of no thickness",
         [](IngressoPareteDoppiaSEA& in) {
             in.foglia1.smorzanteAttivo[0] = true;
             in.foglia1.smorzanti[0] = StratoSEA{0, 1200, 0.5, 0.1, 0.3};
         }},
    };
    for (const Caso& c : casi) {
        IngressoPareteDoppiaSEA in = cartongessoPuntuale();
        c.guasta(in);
        const auto r = CalcolaPareteSEA(in);
        ASSERT_FALSE(r.has_value()) << c.nome;
        EXPECT_EQ(r.error().causa, ErroreSEA::Causa::DatoNonValido) << c.nome;
    }
}
