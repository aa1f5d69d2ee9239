// The working database of the element grid, on a copy of the shipped one.

#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        const char* modo;
        int colonne;
        QStringList chiavi;
    };
    const Caso casi[] = {
        {"amb", 6, {"D", "F1", "F2", "F3", "F4"}},
        {"fac", 5, {"D", "f1", "f2", "f3", "f4"}},
        {"cal", 6, {"D", "f1", "f2", "f3", "f4", "dr"}},
    };
    for (const Caso& c : casi) {
        const ContenutoTabella t = LeggiTabellaLavoro(percorso, QString::fromLatin1(c.modo));
        EXPECT_EQ(t.campi.size(), c.colonne) << c.modo;
        EXPECT_EQ(colonna(t, 0), c.chiavi) << c.modo;
        EXPECT_EQ(LarghezzeColonne(QString::fromLatin1(c.modo)).size(), c.colonne);
    }
    EXPECT_EQ(LarghezzeColonne("amb"), (QVector<int>{800, 3850, 2700, 800, 3750, 2600}));
    EXPECT_EQ(LarghezzeColonne("fac"), (QVector<int>{800, 6900, 5395, 700, 700}));
    EXPECT_EQ(LarghezzeColonne("cal"), (QVector<int>{800, 7490, 3800, 800, 1000, 700}));
    EXPECT_TRUE(LeggiTabellaLavoro(percorso, "xyz").campi.isEmpty());
}

TEST_F(TabellaLavoro, ResetEmptiesNamesAndSetsJunctionsToOne) {
    ASSERT_TRUE(ScriviRigaElemento(
        percorso, "cal", "f2", {{"Camera ricevente", "Laterizio"}, {"m' (kg/m²)", 210.5}, {"Giunto", 7}}));
    ASSERT_TRUE(ScriviRigaElemento(percorso, "cal", "dr", {{"Strati addizionali", "Massetto"}}));
    AzzeraTabellaLavoro(percorso, "cal");
    const ContenutoTabella t = LeggiTabellaLavoro(percorso, "cal");
    for (int col = 1; col < t.campi.size(); ++col)
        if (col != 3) {
            EXPECT_EQ(colonna(t, col), QStringList(6, QStringLiteral("<null>")))
                << t.campi[col].toStdString();
        }
    // In "cal" the last row ("dr") has no junction, like the first.
    EXPECT_EQ(colonna(t, 3), (QStringList{"<null>", "1", "1", "1", "1", "<null>"}));

    AzzeraTabellaLavoro(percorso, "amb");
    EXPECT_EQ(colonna(LeggiTabellaLavoro(percorso, "amb"), 3), (QStringList{"<null>", "1", "1", "1", "1"}));
    AzzeraTabellaLavoro(percorso, "fac");
    EXPECT_EQ(colonna(LeggiTabellaLavoro(percorso, "fac"), 3), (QStringList{"<null>", "1", "1", "1", "1"}));
}

TEST_F(TabellaLavoro, KeyFoundWithoutRegardToCase) {
    // "f3" reaches the row stored as "F3": the receiving side shares its row.
    ASSERT_TRUE(ScriviRigaElemento(percorso, "amb", "F3", {{"Camera emittente", "Solaio A"}}));
    ASSERT_TRUE(ScriviRigaElemento(percorso, "amb", "f3", {{"Camera ricevente", "Solaio B"}}));
    ASSERT_TRUE(ScriviRigaElemento(percorso, "amb", "d", {{"Strati addizionali ric", "Lastra"}}));
    const ContenutoTabella t = LeggiTabellaLavoro(percorso, "amb");
    EXPECT_EQ(t.righe[3][1].toString(), "Solaio A");
    EXPECT_EQ(t.righe[3][4].toString(), "Solaio B");
    EXPECT_EQ(t.righe[0][5].toString(), "Lastra");
    EXPECT_EQ(t.righe.size(), 5); // edited, never added

    // A key without a row leaves the table as it was.
    EXPECT_FALSE(ScriviRigaElemento(percorso, "amb", "f9", {{"Camera ricevente", "X"}}));
    EXPECT_EQ(LeggiTabellaLavoro(percorso, "amb").righe, t.righe);
}

TEST_F(TabellaLavoro, MissingDatabaseIsAnErrorNotACrash) {
    const QString assente = dir.filePath(QStringLiteral("nessuno.db"));
    EXPECT_THROW((void)LeggiTabellaLavoro(assente, "amb"), dao::DaoError);
    EXPECT_THROW(AzzeraTabellaLavoro(assente, "amb"), dao::DaoError);
    EXPECT_FALSE(QFile::exists(assente));
}

TEST(IntestazioniGrigliaRisultati, HeaderTextsByMode) {
    QStringList t;
    for (int n = 1; n <= 350; ++n)
        t << QStringLiteral("r%1").arg(n);
    const dao::MessageTable m(t, 350);
    const QStringList amb = {"Elemento", "Camera emittente", "Strati addizionali emitt",
                             "Giunto",   "Camera ricevente", "Strati addizionali ric"};
    EXPECT_EQ(IntestazioniGrigliaRisultati("amb", m, amb),
              (QStringList{"r286", "r339 - r343", "r339 - r341", "r344", "r340 - r343", "r340 - r341"}));
    const QStringList fac = {"Elemento", "Camera ricevente", "Strati addizionali", "Giunto", "Rwi"};
    EXPECT_EQ(IntestazioniGrigliaRisultati("fac", m, fac),
              (QStringList{"r286", "r340 - r343", "r340 - r342", "r344", "Rwi"}));
    const QStringList cal = {"Elemento", "Camera ricevente", "Strati addizionali",
                             "Giunto",   "m' (kg/m²)",       "Lni (dB)"};
    EXPECT_EQ(IntestazioniGrigliaRisultati("cal", m, cal),
              (QStringList{"r286", "r340 - r343", "r340 - r342", "r344", "m' (kg/m²)", "Lni (dB)"}));
    EXPECT_EQ(IntestazioniGrigliaRisultati("xyz", m, cal), cal);
}
