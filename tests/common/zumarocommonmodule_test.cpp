/*
 * Checks how the module reads Zumaro.ini, builds its paths on the data folder, seeds that folder
 * from the shipped defaults and refuses to start when either step fails. The tests lay out small
 * folder trees in temporary directories and point the module at them with
 * ImpostaCartellaProgramma. The program folder and the values read from the ini outlive a single
 * call, so a changed ini is expected to show only after AzzeraMemoria or after the folder is set
 * again. Tests that set the folder put it back to an empty string, so that the next one starts
 * clear of it.
 */
#include "common/avvio.h"
#include "common/zumarocommonmodule.h"

#include "platform/ui/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

// Opening with WriteOnly truncates, so a second call on the same path replaces the old content.
// The parent folder must already exist. ASSERT_TRUE needs a void function and leaves only this
// helper, so after a failed open the calling test still goes on.
void scrivi(const QString& path, const QByteArray& contenuto) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contenuto);
}

// GoogleTest builds a new fixture object for each test, so dir starts empty every time and there
// is no ini until the test writes one.
class Configurazione : public ::testing::Test {
protected:
    void SetUp() override { Z::ImpostaCartellaProgramma(dir.path()); }
    // Runs before dir is destroyed, so the module is not left pointing at a removed folder.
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
    // Stands for the next start: the kept values are dropped and the following call reads the file
    // again.
    Z::AzzeraMemoria();
    EXPECT_EQ(Z::LeggiLingua(), "Deutsch");
}

TEST_F(Configurazione, PathsBuiltOnTheDataFolder) {
    // Section and key are in small letters here, with blanks around the equals sign. The paths
    // below come out right only if names match in any case and the value is trimmed.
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
    // The value's own final slash is kept and "/Templates" is added to it, hence the two slashes.
    EXPECT_EQ(Z::PercorsoTemplates(), "/dati//Templates");
}

TEST_F(Configurazione, MissingFileGivesTheDefaults) {
    // No ini was written in this test, so the language and the data folder both fall back.
    EXPECT_EQ(Z::LeggiLingua(), "Italiano");
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(Z::CartellaDocumenti(), documenti);
    EXPECT_EQ(Z::LeggiCartellaDati(), documenti + "/ZUMAROpro");
    // The plain read gives an empty string for an absent file, not the "Italiano" that LeggiLingua
    // gives.
    EXPECT_EQ(Z::LeggiIni("Configurazione", "Lingua", dir.filePath("assente.ini")), "");
}

TEST_F(Configurazione, EmptyValuesGiveTheDefaultsAndLongOnesAreCut) {
    // The folder value is one slash and 299 letters, 300 characters in all, of which the first
    // test below expects the language default and the second a cut to 254.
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
    // A folder exists but is not a file, so it must give false, while the empty file above counts
    // as existing.
    EXPECT_FALSE(Z::EsisteFile(dir.path()));
    EXPECT_FALSE(Z::EsisteFile(""));
    EXPECT_FALSE(Z::EsisteFile(dir.filePath("nessuna/cartella/c.db")));
}

TEST(Contatti, ProjectOwnTexts) {
    EXPECT_TRUE(Z::TestoAvviso().contains("ZUMAROpro"));
    // Help is found beside the programs, never at an address of the maker.
    EXPECT_STREQ(Z::kLeggimi, "README.md");
    EXPECT_TRUE(QString::fromUtf8(Z::kManualeVorn).endsWith(".pdf"));
    EXPECT_TRUE(QString::fromUtf8(Z::kManualePirnQex).endsWith(".pdf"));
}

} // namespace

namespace {

QByteArray leggi(const QString& path) {
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one when the contents are
    // compared.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST_F(Configurazione, AHugeIniGivesTheDefaultsAndSaysWhy) {
    // Once a std::bad_alloc at start-up: now refused before it is read.
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The part before the padding is a valid ini naming English. Getting "Italiano" below
        // therefore shows that the file was refused whole, not read up to some limit.
        f.write("[Configurazione]\r\nLingua=English\r\n;");
        // 64 << 20 is 67108864 bytes. The enclosing block closes the file before the module looks
        // at it.
        ASSERT_TRUE(f.resize(qint64{64} << 20));
    }
    EXPECT_EQ(Z::LeggiLingua(), "Italiano");
    EXPECT_TRUE(Z::LeggiCartellaDati().endsWith("/ZUMAROpro"));
    EXPECT_TRUE(Z::ErroreConfigurazione().contains("too large")) << Z::ErroreConfigurazione().toStdString();
    EXPECT_TRUE(Z::ErroreConfigurazione().contains("Zumaro.ini"));
    scrivi(ini(), "[Configurazione]\r\nLingua=English\r\n");
    Z::AzzeraMemoria();
    EXPECT_EQ(Z::LeggiLingua(), "English");
    // A good read must also clear the earlier error, or a mended file would still be reported.
    EXPECT_EQ(Z::ErroreConfigurazione(), "");
}

// A configuration that cannot be read, or a data folder that cannot be made,
// stops the program with a message that names the file or folder and why:
// with the defaults it would work, unasked, in another data folder.
TEST(Avvio, AnUnreadableIniOrDataFolderIsShownAndNothingIsSeeded) {
    QTemporaryDir radice;
    // Programs in bin and defaults in share/ZUMAROpro beside it: the module finds the second from
    // the first.
    const QString programma = radice.filePath("bin");
    const QString predefiniti = radice.filePath("share/ZUMAROpro");
    QDir().mkpath(programma);
    QDir().mkpath(predefiniti + "/Databases");
    scrivi(predefiniti + "/Databases/InterfMess.db", "messaggi");
    // A plain file, so that no folder can be made beneath it in the last case.
    scrivi(radice.filePath("unfile"), "x");
    const QString dati = radice.filePath("dati");
    const QString ini = programma + "/Zumaro.ini";

    // FF FE is the byte order mark of little-endian UTF-16. The loop below then follows each byte
    // with a zero, which is right for ASCII: "[" becomes 5B 00.
    QByteArray utf16("\xff\xfe");
    const QByteArray testo = "[Configurazione]\r\nCartellaDati=" + dati.toUtf8() + "\r\n";
    for (char c : testo)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    struct Caso {
        const char* nome;
        QByteArray contenuto;
        QString atteso; // in the message
    };
    // The first three cases hold a well-formed CartellaDati line, so a reader that shrugged off
    // the damage would create that folder. In the garbled one the bad bytes stand on the third
    // line, hence "3". The large one has 2 << 20 = 2097152 filler bytes, above the 1048576 its
    // message must name.
    const Caso casi[] = {
        {"UTF-16", utf16, "Zumaro.ini"},
        {"garbled", "[Configurazione]\r\nCartellaDati=" + dati.toUtf8() + "\r\n\x01\x02garbage\r\n", "3"},
        {"too large",
         "[Configurazione]\r\nCartellaDati=" + dati.toUtf8() + "\r\n;" + QByteArray(2 << 20, 'x'), "1048576"},
        {"folder under a file", "[Configurazione]\r\nCartellaDati=" + radice.filePath("unfile/dati").toUtf8(),
         radice.filePath("unfile/dati")},
    };
    for (const Caso& c : casi) {
        scrivi(ini, c.contenuto);
        // Set again in every pass, after the ini is written: the test relies on this to drop what
        // the previous case left in memory.
        Z::ImpostaCartellaProgramma(programma);
        // Made anew in each pass, so the count of one request below covers this case alone.
        ui::ScopedMsgResponder risposte;
        EXPECT_FALSE(Z::PreparaAvvio()) << c.nome;
        // Must be an ASSERT, because the next lines index the first request.
        ASSERT_EQ(risposte.requests().size(), 1u) << c.nome;
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Critical);
        EXPECT_TRUE(risposte.requests()[0].text.contains(c.atteso))
            << risposte.requests()[0].text.toStdString();
        // Keeps the message readable: two megabytes of file content must not end up in it.
        EXPECT_LT(risposte.requests()[0].text.size(), 600) << c.nome;
        // No promise of another folder, and one language (Italian, as none could be read).
        for (const char* altro : {"altra cartella", "another", "cannot", " not ", "line "})
            EXPECT_FALSE(risposte.requests()[0].text.contains(QLatin1String(altro)))
                << risposte.requests()[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dati)) << c.nome;
    }
    // Mended, the program starts and seeds the folder it names.
    scrivi(ini, "[Configurazione]\r\nCartellaDati=" + dati.toUtf8() + "\r\n");
    Z::ImpostaCartellaProgramma(programma);
    {
        ui::ScopedMsgResponder risposte;
        EXPECT_TRUE(Z::PreparaAvvio());
        EXPECT_TRUE(risposte.requests().empty());
    }
    EXPECT_TRUE(QFileInfo::exists(dati + "/Databases/InterfMess.db"));
    Z::ImpostaCartellaProgramma(QString());
}

TEST(CartellaDati, SeededWithWhatItLacksAndNothingReplaced) {
    QTemporaryDir radice;
    const QString predefiniti = radice.filePath("share/ZUMAROpro");
    const QString dati = radice.filePath("utente/ZUMAROpro");
    // Infissi gets no file, so that the check further down shows empty folders are created too.
    QDir().mkpath(predefiniti + "/Databases/Database/Infissi");
    QDir().mkpath(predefiniti + "/Templates");
    scrivi(predefiniti + "/Databases/InterfMess.db", "messages v2");
    scrivi(predefiniti + "/Databases/Database/Database.db", "materials v2");
    scrivi(predefiniti + "/Templates/Relazione.docx", "template v2");

    // First start: everything arrives.
    auto esito = Z::SeminaCartellaDati(predefiniti, dati);
    EXPECT_TRUE(esito.errori.isEmpty()) << esito.errori.join('\n').toStdString();
    // Sorted because the order in which files are copied is not part of the contract.
    esito.copiati.sort();
    EXPECT_EQ(esito.copiati, (QStringList{"Databases/Database/Database.db", "Databases/InterfMess.db",
                                          "Templates/Relazione.docx"}));
    EXPECT_TRUE(QDir(dati + "/Databases/Database/Infissi").exists());
    EXPECT_EQ(leggi(dati + "/Databases/Database/Database.db"), "materials v2");

    // The user edits the materials and a template, and deletes the message table;
    // a new version ships a new template and new materials.
    scrivi(dati + "/Databases/Database/Database.db", "my materials");
    scrivi(dati + "/Templates/Relazione.docx", "my template");
    QFile::remove(dati + "/Databases/InterfMess.db");
    scrivi(predefiniti + "/Databases/Database/Database.db", "materials v3");
    scrivi(predefiniti + "/Templates/Nuovo.docx", "new template");
    // A link to a target that does not exist. QFileInfo::exists follows links and gives false for
    // it, so a seeding that asked only that would take the name as free and could write through
    // the link or replace it.
    QFile::link(radice.filePath("nowhere"), dati + "/Templates/Collegato.xlsx");
    scrivi(predefiniti + "/Templates/Collegato.xlsx", "default");

    esito = Z::SeminaCartellaDati(predefiniti, dati);
    EXPECT_TRUE(esito.errori.isEmpty()) << esito.errori.join('\n').toStdString();
    esito.copiati.sort();
    // Only the deleted table and the new template are copied. The changed materials do not arrive,
    // since the user's file holds that name, and the link counts as present.
    EXPECT_EQ(esito.copiati, (QStringList{"Databases/InterfMess.db", "Templates/Nuovo.docx"}));
    EXPECT_EQ(leggi(dati + "/Databases/Database/Database.db"), "my materials");
    EXPECT_EQ(leggi(dati + "/Templates/Relazione.docx"), "my template");
    EXPECT_EQ(leggi(dati + "/Databases/InterfMess.db"), "messages v2");
    EXPECT_TRUE(QFileInfo(dati + "/Templates/Collegato.xlsx").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(radice.filePath("nowhere")));
    // Seeded files are the user's to edit, whatever the defaults' permissions.
    EXPECT_TRUE(QFileInfo(dati + "/Templates/Nuovo.docx").isWritable());
    // Nothing but the shipped names: no temporary file left.
    EXPECT_EQ(QDir(dati + "/Templates").entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name),
              (QStringList{"Collegato.xlsx", "Nuovo.docx", "Relazione.docx"}));
}

TEST(CartellaDati, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir radice;
    scrivi(radice.filePath("file"), "x");
    // The source exists but is empty, so the single error can come only from the target, whose
    // parent is a file.
    QDir().mkpath(radice.filePath("share"));
    const auto esito = Z::SeminaCartellaDati(radice.filePath("share"), radice.filePath("file/ZUMAROpro"));
    ASSERT_EQ(esito.errori.size(), 1);
    EXPECT_TRUE(esito.errori[0].contains(radice.filePath("file/ZUMAROpro")));
}

TEST(CartellaDati, ThePreparedFolderIsTheOneZumaroIniNames) {
    QTemporaryDir radice;
    QDir().mkpath(radice.filePath("bin"));
    QDir().mkpath(radice.filePath("share/ZUMAROpro/Databases"));
    scrivi(radice.filePath("share/ZUMAROpro/Databases/InterfMess.db"), "messages");
    scrivi(radice.filePath("bin/Zumaro.ini"),
           ("[Configurazione]\r\nCartellaDati=" + radice.filePath("dati") + "\r\n").toUtf8());
    Z::ImpostaCartellaProgramma(radice.filePath("bin"));
    EXPECT_EQ(Z::CartellaPredefiniti(), radice.filePath("share/ZUMAROpro"));
    // Takes no arguments: the source comes from the program folder and the target from the ini,
    // the two ends that the other tests pass by hand.
    const auto esito = Z::PreparaCartellaDati();
    // The reset may come before the checks, as esito already holds the result and the files are
    // read by full path.
    Z::ImpostaCartellaProgramma(QString());
    EXPECT_EQ(esito.copiati, QStringList{"Databases/InterfMess.db"});
    EXPECT_EQ(leggi(radice.filePath("dati/Databases/InterfMess.db")), "messages");
}

} // namespace
