// The exchange file of Pirn results: line counts and keys per mode and method,
// and what Qex's own reader takes from it.

#include "pirn/engine/filerisultaticalcolo.h"
#include "platform/runtime/text.h"
#include "qex/core/fileprogettoqex.h"
#include "qex/core/filerisultaticalcolo.h"
#include "tests/pirn_files/progetti.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;

namespace {

StatoCalcolo risultato(pirn::engine::Modo modo) {
    StatoCalcolo s = progetti::completo(modo);
    s.TipologiaAmbienti = 1;
    s.AreaDivisorio = 10.8;
    s.RwPrimo = 52;
    s.D2mnTw = 41;
    s.LnwPrimo = 58;
    s.AdattamentoC = -1;
    s.AdattamentoCtr = -5;
    for (int b = 0; b < kBande; ++b)
        s.SpettroRisultato[b] = 35.5f + b;
    return s;
}

// Through the file as it is stored, into Qex's reader.
auto perQex(const std::vector<std::string>& righe) {
    return qex::LeggiRisultatiCalcolo(
        runtime::splitLines(runtime::decodeText(runtime::joinLinesCrlf(righe))));
}

} // namespace

TEST(FileRisultatiCalcolo, LinesPerModeAndMethod) {
    struct Caso {
        Modo modo;
        bool bande;
        std::size_t righe;
    };
    for (const Caso& c :
         {Caso{Modo::Ambienti, false, 28}, Caso{Modo::Ambienti, true, 74}, Caso{Modo::Facciata, false, 9},
          Caso{Modo::Facciata, true, 55}, Caso{Modo::Calpestio, false, 6}, Caso{Modo::Calpestio, true, 6}}) {
        const auto r = RigheFileCalcolo(risultato(c.modo), c.bande);
        EXPECT_EQ(r.size(), c.righe) << TestoModo(c.modo) << " " << c.bande;
        EXPECT_EQ(r[0], "ZUMARO 2.1");
        EXPECT_EQ(r[1], TestoModo(c.modo));
        EXPECT_EQ(r[r.size() - 4], "INFOPROGETTO");
        EXPECT_EQ(r.back(), "camera");
    }
    const auto amb = RigheFileCalcolo(risultato(Modo::Ambienti), true);
    EXPECT_EQ(amb[2], " 1 ");
    EXPECT_EQ(amb[3], "LARGHEZZA1");
    EXPECT_EQ(amb[4], " 4 ");
    EXPECT_EQ(amb[13], "ALTEZZA2");
    EXPECT_EQ(amb[14], " 2.75 ");
    EXPECT_EQ(amb[19], "AREA_DIVISORIO");
    EXPECT_EQ(amb[20], " 10.8 ");
    EXPECT_EQ(amb[21], "Rw");
    EXPECT_EQ(amb[22], " 52 ");
    EXPECT_EQ(amb[23], "FreqOn");
    EXPECT_EQ(amb[24], "Rwi0");
    EXPECT_EQ(amb[64], "Rwi20");
    EXPECT_EQ(amb[65], " 55.5 ");
    EXPECT_EQ(amb[66], "C");
    EXPECT_EQ(amb[67], "-1 ");
    EXPECT_EQ(amb[69], "-5 ");
    const auto fac = RigheFileCalcolo(risultato(Modo::Facciata), true);
    EXPECT_EQ(fac[2], "D2mntw");
    EXPECT_EQ(fac[3], " 41 ");
    EXPECT_EQ(fac[4], "FreqOn");
    EXPECT_EQ(fac[5], "D2mntwi0");
    EXPECT_EQ(RigheFileCalcolo(risultato(Modo::Facciata), false)[4], "FreqOff");
}

TEST(FileRisultatiCalcolo, QexReadsWhatPirnWrites) {
    {
        auto q = perQex(RigheFileCalcolo(risultato(Modo::Ambienti), false));
        ASSERT_TRUE(q.has_value()) << q.error().descrizione;
        EXPECT_EQ(q->tipo, "amb");
        EXPECT_EQ(q->disposizione, 1);
        EXPECT_FLOAT_EQ(q->larghezze[1], 4.5f);
        EXPECT_FLOAT_EQ(q->lunghezze[0], 5);
        EXPECT_FLOAT_EQ(q->altezze[1], 2.75f);
        EXPECT_FLOAT_EQ(q->scostamentoLaterale, -0.25f);
        EXPECT_FLOAT_EQ(q->areaDivisorio, 10.8f);
        EXPECT_FLOAT_EQ(q->indice, 52);
        EXPECT_FALSE(q->bande);
        EXPECT_EQ(q->testi[0], "All. 3");
        EXPECT_EQ(q->testi[2], "camera");
    }
    {
        auto q = perQex(RigheFileCalcolo(risultato(Modo::Ambienti), true));
        ASSERT_TRUE(q.has_value()) << q.error().descrizione;
        EXPECT_TRUE(q->bande);
        EXPECT_FLOAT_EQ(q->valoriBande[0], 35.5f);
        EXPECT_FLOAT_EQ(q->valoriBande[20], 55.5f);
        EXPECT_EQ(q->C, -1);
        EXPECT_EQ(q->Ctr, -5);
    }
    {
        StatoCalcolo s = risultato(Modo::Facciata);
        s.InfoProgetto[2] = "";
        auto q = perQex(RigheFileCalcolo(s, true));
        ASSERT_TRUE(q.has_value()) << q.error().descrizione;
        EXPECT_EQ(q->tipo, "fac");
        EXPECT_FLOAT_EQ(q->indice, 41);
        EXPECT_FLOAT_EQ(q->valoriBande[10], 45.5f);
        EXPECT_EQ(q->testi[2], "");
    }
    // An impact file holds nothing Qex can take: the window does not offer it.
    auto cal = perQex(RigheFileCalcolo(risultato(Modo::Calpestio), true));
    ASSERT_FALSE(cal.has_value());
    EXPECT_EQ(cal.error().tipo, qex::ErroreRisultati::Tipo::Impatto);
}

TEST(FileRisultatiCalcolo, GoldenFiles) {
    const std::filesystem::path cartella =
        std::filesystem::path(std::getenv("SUITE_SOURCE_DIR")) / "tests/pirn_files/golden";
    struct Caso {
        const char* file;
        Modo modo;
        bool bande;
    };
    for (const Caso& c : {Caso{"amb.pqx", Modo::Ambienti, true}, Caso{"fac.pqx", Modo::Facciata, false}}) {
        const std::string scritto = runtime::joinLinesCrlf(RigheFileCalcolo(risultato(c.modo), c.bande));
        if (std::getenv("SUITE_UPDATE_GOLDEN"))
            (void)runtime::writeBinaryFile(cartella / c.file, scritto);
        auto atteso = runtime::readFileBytes(cartella / c.file);
        ASSERT_TRUE(atteso.has_value()) << c.file;
        EXPECT_EQ(scritto, *atteso) << c.file;
    }
}

// Qex takes a value of the exchange file only within the range its box of that
// kind takes: a size, an offset, the separating area, the index, a band, C and
// Ctr out of it refuse the file naming the key and the line.
TEST(FileRisultatiCalcolo, QexRefusesAValueOutsideItsBoxRangeNamingTheKey) {
    using Q = runtime::Quantity;
    struct Caso {
        Modo modo;
        const char* chiave;
        const char* valore;
        Q tipo;
    };
    for (const Caso& c : {
             Caso{Modo::Ambienti, "LARGHEZZA1", "-1e30", Q::BuildingSize},
             Caso{Modo::Ambienti, "ALTEZZA2", "0.05", Q::BuildingSize},
             Caso{Modo::Ambienti, "SCOSTAMENTO_LATERALE", "1e30", Q::BuildingOffset},
             Caso{Modo::Ambienti, "AREA_DIVISORIO", "-1e30", Q::SeparatingArea},
             Caso{Modo::Ambienti, "Rw", "905", Q::Insulation},
             Caso{Modo::Ambienti, "Rwi7", "-3", Q::Insulation},
             Caso{Modo::Ambienti, "C", "-31", Q::CorrectionCCtr},
             Caso{Modo::Facciata, "D2mntw", "1e30", Q::Insulation},
             Caso{Modo::Facciata, "Ctr", "12", Q::CorrectionCCtr},
         }) {
        auto righe = RigheFileCalcolo(risultato(c.modo), true);
        std::size_t riga = 0;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i] == c.chiave)
                riga = i + 1;
        ASSERT_GT(riga, 0u) << c.chiave;
        righe[riga] = c.valore;
        const auto letto = perQex(righe);
        ASSERT_FALSE(letto) << c.chiave << " " << c.valore;
        EXPECT_EQ(letto.error().tipo, qex::ErroreRisultati::Tipo::Danneggiato);
        EXPECT_EQ(letto.error().riga, static_cast<int>(riga) + 1) << c.chiave;
        EXPECT_EQ(letto.error().motivo, qex::kMotivoGrandezza) << c.chiave;
        ASSERT_EQ(letto.error().valori.size(), 3u);
        EXPECT_EQ(letto.error().valori[0], c.chiave);
        EXPECT_EQ(letto.error().grandezza, c.tipo) << c.chiave;
    }
}
