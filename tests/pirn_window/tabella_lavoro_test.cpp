// The working database of the element grid, on a copy of the shipped one.

#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

class TabellaLavoro : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        percorso = dir.filePath(QStringLiteral("Risultati.db"));
        ASSERT_TRUE(QFile::copy(
            qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/Risultati.db"), percorso));
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
    }
    QTemporaryDir dir;
    QString percorso;
};

QStringList colonna(const ContenutoTabella& c, int col) {
    QStringList out;
    for (const auto& r : c.righe)
        out << (r[col].isNull() ? QStringLiteral("<null>") : r[col].toString());
    return out;
}

} // namespace

TEST_F(TabellaLavoro, TablesOfTheModesAndTheirRows) {
    struct Caso {
        Modo modo;
        int colonne;
        QStringList chiavi;
    };
    const Caso casi[] = {
        {Modo::Ambienti, 6, {"D", "F1", "F2", "F3", "F4"}},
        {Modo::Facciata, 5, {"D", "f1", "f2", "f3", "f4"}},
        {Modo::Calpestio, 6, {"D", "f1", "f2", "f3", "f4", "dr"}},
    };
    for (const Caso& c : casi) {
        const ContenutoTabella t = LeggiTabellaLavoro(percorso, c.modo);
        EXPECT_EQ(t.campi.size(), c.colonne) << TestoModo(c.modo);
        EXPECT_EQ(colonna(t, 0), c.chiavi) << TestoModo(c.modo);
        EXPECT_EQ(LarghezzeColonne(c.modo).size(), c.colonne);
    }
    EXPECT_EQ(LarghezzeColonne(Modo::Ambienti), (QVector<int>{800, 3850, 2700, 800, 3750, 2600}));
    EXPECT_EQ(LarghezzeColonne(Modo::Facciata), (QVector<int>{800, 6900, 5395, 700, 700}));
    EXPECT_EQ(LarghezzeColonne(Modo::Calpestio), (QVector<int>{800, 7490, 3800, 800, 1000, 700}));
}

TEST_F(TabellaLavoro, ResetEmptiesNamesAndSetsJunctionsToOne) {
    ASSERT_TRUE(
        ScriviRigaElemento(percorso, Modo::Calpestio, "f2",
                           {{"Camera ricevente", "Laterizio"}, {"m' (kg/m²)", 210.5}, {"Giunto", 7}}));
    ASSERT_TRUE(ScriviRigaElemento(percorso, Modo::Calpestio, "dr", {{"Strati addizionali", "Massetto"}}));
    AzzeraTabellaLavoro(percorso, Modo::Calpestio);
    const ContenutoTabella t = LeggiTabellaLavoro(percorso, Modo::Calpestio);
    for (int col = 1; col < t.campi.size(); ++col)
        if (col != 3) {
            EXPECT_EQ(colonna(t, col), QStringList(6, QStringLiteral("<null>")))
                << t.campi[col].toStdString();
        }
    // In "cal" the last row ("dr") has no junction, like the first.
    EXPECT_EQ(colonna(t, 3), (QStringList{"<null>", "1", "1", "1", "1", "<null>"}));

    AzzeraTabellaLavoro(percorso, Modo::Ambienti);
    EXPECT_EQ(colonna(LeggiTabellaLavoro(percorso, Modo::Ambienti), 3),
              (QStringList{"<null>", "1", "1", "1", "1"}));
    AzzeraTabellaLavoro(percorso, Modo::Facciata);
    EXPECT_EQ(colonna(LeggiTabellaLavoro(percorso, Modo::Facciata), 3),
              (QStringList{"<null>", "1", "1", "1", "1"}));
}

TEST_F(TabellaLavoro, KeyFoundWithoutRegardToCase) {
    // "f3" reaches the row stored as "F3": the receiving side shares its row.
    ASSERT_TRUE(ScriviRigaElemento(percorso, Modo::Ambienti, "F3", {{"Camera emittente", "Solaio A"}}));
    ASSERT_TRUE(ScriviRigaElemento(percorso, Modo::Ambienti, "f3", {{"Camera ricevente", "Solaio B"}}));
    ASSERT_TRUE(ScriviRigaElemento(percorso, Modo::Ambienti, "d", {{"Strati addizionali ric", "Lastra"}}));
    const ContenutoTabella t = LeggiTabellaLavoro(percorso, Modo::Ambienti);
    EXPECT_EQ(t.righe[3][1].toString(), "Solaio A");
    EXPECT_EQ(t.righe[3][4].toString(), "Solaio B");
    EXPECT_EQ(t.righe[0][5].toString(), "Lastra");
    EXPECT_EQ(t.righe.size(), 5); // edited, never added

    // A key without a row leaves the table as it was.
    EXPECT_FALSE(ScriviRigaElemento(percorso, Modo::Ambienti, "f9", {{"Camera ricevente", "X"}}));
    EXPECT_EQ(LeggiTabellaLavoro(percorso, Modo::Ambienti).righe, t.righe);
}

TEST_F(TabellaLavoro, MissingDatabaseIsAnErrorNotACrash) {
    const QString assente = dir.filePath(QStringLiteral("nessuno.db"));
    EXPECT_THROW((void)LeggiTabellaLavoro(assente, Modo::Ambienti), dao::DaoError);
    EXPECT_THROW(AzzeraTabellaLavoro(assente, Modo::Ambienti), dao::DaoError);
    EXPECT_FALSE(QFile::exists(assente));
}

TEST(IntestazioniGrigliaRisultati, HeaderTextsByMode) {
    QStringList t;
    for (int n = 1; n <= 350; ++n)
        t << QStringLiteral("r%1").arg(n);
    const dao::MessageTable m(t, 350);
    const QStringList amb = {"Elemento", "Camera emittente", "Strati addizionali emitt",
                             "Giunto",   "Camera ricevente", "Strati addizionali ric"};
    EXPECT_EQ(IntestazioniGrigliaRisultati(Modo::Ambienti, m, amb),
              (QStringList{"r286", "r339 - r343", "r339 - r341", "r344", "r340 - r343", "r340 - r341"}));
    const QStringList fac = {"Elemento", "Camera ricevente", "Strati addizionali", "Giunto", "Rwi"};
    EXPECT_EQ(IntestazioniGrigliaRisultati(Modo::Facciata, m, fac),
              (QStringList{"r286", "r340 - r343", "r340 - r342", "r344", "Rwi"}));
    const QStringList cal = {"Elemento", "Camera ricevente", "Strati addizionali",
                             "Giunto",   "m' (kg/m²)",       "Lni (dB)"};
    EXPECT_EQ(IntestazioniGrigliaRisultati(Modo::Calpestio, m, cal),
              (QStringList{"r286", "r340 - r343", "r340 - r342", "r344", "m' (kg/m²)", "Lni (dB)"}));
}

// A column narrower than its head takes what it lacks from the columns wider than theirs, in
// proportion to their room; the total stays, and a grid too narrow for every head gives what it has.
TEST(ColonneGriglia, NeverNarrowerThanTheirHeads) {
    struct Caso {
        QVector<int> larghezze, minimi, attese;
    };
    const Caso casi[] = {
        {{100, 50, 30}, {40, 40, 20}, {100, 50, 30}},           // every head fits: unchanged
        {{100, 100, 40}, {50, 50, 60}, {90, 90, 60}},           // 20 taken, 10 from each wide column
        {{120, 60, 20}, {20, 40, 50}, {95, 55, 50}},            // 30 taken from 100 + 20 of room: 25 and 5
        {{50, 50, 20}, {50, 50, 40}, {50, 50, 40}},             // no room: the head is whole, the total grows
        {{61, 61, 10}, {30, 30, 42}, {45, 45, 42}},             // 32 taken, 16 from each
        {{50, 50, 50, 10}, {30, 30, 30, 12}, {49, 49, 50, 12}}, // shares round to 0: a pixel at a time
    };
    for (const Caso& c : casi) {
        const QVector<int> fatte = ColonneConTesteIntere(c.larghezze, c.minimi);
        EXPECT_EQ(fatte, c.attese) << c.larghezze[0] << "," << c.larghezze[1] << "," << c.larghezze[2];
    }
}
