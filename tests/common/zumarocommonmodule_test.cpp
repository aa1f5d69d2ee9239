#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

void scrivi(const QString& path, const QByteArray& contenuto) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contenuto);
}

class Configurazione : public ::testing::Test {
protected:
    void SetUp() override { Z::ImpostaCartellaProgramma(dir.path()); }
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }
    QString ini() const { return dir.filePath("Zumaro.ini"); }
    QTemporaryDir dir;
};

TEST_F(Configurazione, ReadOnceAndKeptForTheRun) {
    scrivi(ini(), "[Configurazione]\r\nLingua=English\r\nCartellaDati=/dati/zumaro\r\n");
    EXPECT_EQ(Z::LeggiLingua(), "English");
    EXPECT_EQ(Z::LeggiCartellaDati(), "/dati/zumaro");
    // A change of the file shows at the next start only.
    scrivi(ini(), "[Configurazione]\r\nLingua=Deutsch\r\nCartellaDati=/altrove\r\n");
    EXPECT_EQ(Z::LeggiLingua(), "English");
    EXPECT_EQ(Z::LeggiCartellaDati(), "/dati/zumaro");
    Z::AzzeraMemoria();
    EXPECT_EQ(Z::LeggiLingua(), "Deutsch");
}

TEST_F(Configurazione, PathsBuiltOnTheDataFolder) {
    scrivi(ini(), "[configurazione]\r\ncartelladati = /dati/zumaro\r\n");
    EXPECT_EQ(Z::PercorsoTemplates(), "/dati/zumaro/Templates");
    EXPECT_EQ(Z::PercorsoDatabases(), "/dati/zumaro/Databases");
    EXPECT_EQ(Z::PercorsoMessaggi(), "/dati/zumaro/Databases/InterfMess.db");
    EXPECT_EQ(Z::PercorsoMateriali(), "/dati/zumaro/Databases/Database/Database.db");
    EXPECT_EQ(Z::PercorsoTeorico(), "/dati/zumaro/Databases/Database/Database_teorico.db");
    EXPECT_EQ(Z::ConnessioneMateriali(), Z::PercorsoMateriali());
}

TEST_F(Configurazione, ValueUsedAsWritten) {
    scrivi(ini(), "[Configurazione]\r\nCartellaDati=/dati/\r\n");
    EXPECT_EQ(Z::PercorsoTemplates(), "/dati//Templates");
}

TEST_F(Configurazione, MissingFileGivesTheDefaults) {
    EXPECT_EQ(Z::LeggiLingua(), "Italiano");
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(Z::CartellaDocumenti(), documenti);
    EXPECT_EQ(Z::LeggiCartellaDati(), documenti + "/ZUMAROpro");
    EXPECT_EQ(Z::LeggiIni("Configurazione", "Lingua", dir.filePath("assente.ini")), "");
}

TEST_F(Configurazione, EmptyValuesGiveTheDefaultsAndLongOnesAreCut) {
    scrivi(ini(), "[Configurazione]\r\nLingua=\r\nCartellaDati=/" + QByteArray(299, 'd') + "\r\n");
    EXPECT_EQ(Z::LeggiLingua(), "Italiano");
    EXPECT_EQ(Z::LeggiCartellaDati().size(), 254);
}

TEST_F(Configurazione, FileTest) {
    scrivi(dir.filePath("c.db"), "x");
    scrivi(dir.filePath("vuoto.db"), "");
    EXPECT_TRUE(Z::EsisteFile(dir.filePath("c.db")));
    EXPECT_TRUE(Z::EsisteFile(dir.filePath("vuoto.db")));
    EXPECT_FALSE(Z::EsisteFile(dir.filePath("manca.db")));
    EXPECT_FALSE(Z::EsisteFile(dir.path()));
    EXPECT_FALSE(Z::EsisteFile(""));
    EXPECT_FALSE(Z::EsisteFile(dir.filePath("nessuna/cartella/c.db")));
}

TEST(Contatti, ProjectOwnTexts) {
    EXPECT_EQ(Z::IndirizzoSito(), "https://www.example.org");
    EXPECT_EQ(Z::NomeSito(), "www.example.org");
    EXPECT_EQ(Z::LinkAssistenza(), "mailto:" + Z::PostaAssistenza());
    EXPECT_TRUE(Z::PostaAssistenza().endsWith("@example.org"));
    EXPECT_TRUE(Z::TestoAvviso().contains("ZUMAROpro"));
}

} // namespace
