// Qt's own buttons follow the language of the message table.

#include "common/traduzioni_qt.h"
#include "righe/comune.h"

#include "common/righe_comune.h"

#include "platform/dao/dao.h"
#include "platform/dao/messages.h"
#include "platform/office/word.h"
#include "platform/runtime/text.h"
#include "platform/ui/inputs.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <tuple>

#include <gtest/gtest.h>

using namespace ZumaroCommonModule;

TEST(TraduzioniQt, LanguageCodeOfTheMessageTable) {
    EXPECT_EQ(CodiceLinguaQt(QStringLiteral("Italiano")), QStringLiteral("it"));
    EXPECT_EQ(CodiceLinguaQt(QStringLiteral("english")), QStringLiteral("en"));
    // An unknown column makes the table Italian: Qt follows it.
    EXPECT_EQ(CodiceLinguaQt(QStringLiteral("Deutsch")), QStringLiteral("it"));
    EXPECT_EQ(CodiceLinguaQt(QString()), QStringLiteral("it"));
}

// Fault mended: "Yes", "No" and "Cancel" stood under Italian texts.
TEST(TraduzioniQt, StandardButtonsSpeakTheLanguageOfTheTable) {
    const auto testi = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return std::pair{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::Cancel)->text()};
    };
    ASSERT_TRUE(CaricaTraduzioniQt(QStringLiteral("Italiano")));
    EXPECT_EQ(testi(), (std::pair{QString::fromUtf8("&Sì"), QStringLiteral("Annulla")}));
    // A second call replaces the first.
    (void)CaricaTraduzioniQt(QStringLiteral("English"));
    EXPECT_EQ(testi(), (std::pair{QStringLiteral("&Yes"), QStringLiteral("Cancel")}));
    ASSERT_TRUE(CaricaTraduzioniQt(QStringLiteral("Italiano")));
    EXPECT_EQ(testi().first, QString::fromUtf8("&Sì"));
    (void)CaricaTraduzioniQt(QStringLiteral("English"));
}

// Fault mended: the type column of the file dialogs read "Folder" in Italian.
TEST(TraduzioniQt, FileDialogTypeNamesSpeakTheLanguageOfTheTable) {
    const auto cartella = [] { return QFileIconProvider().type(QFileInfo(QDir::tempPath())); };
    ASSERT_TRUE(CaricaTraduzioniQt(QStringLiteral("Italiano")));
    EXPECT_EQ(cartella(), QStringLiteral("Cartella"));
    (void)CaricaTraduzioniQt(QStringLiteral("English"));
    EXPECT_EQ(cartella(), QStringLiteral("Folder"));
}

namespace {

QString percorsoMessaggi() {
    return qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
}

// The office and data layers' description of a file that is no document and no database.
std::pair<QString, QString> errori(const QString& cartella) {
    const QString file = cartella + QStringLiteral("/non_un_documento.docx");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage");
    f.close();
    auto documento = office::WordDocument::open(file.toStdString());
    EXPECT_FALSE(documento.has_value());
    QString dati;
    try {
        (void)dao::Database::open(cartella + QStringLiteral("/manca.db"), dao::OpenMode::ReadOnly);
    } catch (const dao::DaoError& e) {
        dati = e.reason();
    }
    try {
        (void)dao::Database::open(file, dao::OpenMode::ReadOnly);
    } catch (const dao::DaoError& e) {
        dati += QStringLiteral(" | ") + e.reason();
    }
    return {documento ? QString() : QString::fromStdString(documento.error().message), dati};
}

} // namespace

// Fault mended: the office and data layers described their errors in English
// under Italian. Each reason has its row in both languages; the descriptions
// follow the chosen language, and without the table the English ones stay.
TEST(TestiPiattaforma, ErrorsOfTheOfficeAndDataLayersSpeakTheChosenLanguage) {
    QTemporaryDir dir;
    for (const char* lingua : {"Italiano", "English"}) {
        const auto tabella =
            dao::loadMessages(percorsoMessaggi(), QStringLiteral("COMUNE"), QString::fromLatin1(lingua));
        ASSERT_TRUE(tabella.has_value());
        // The layers' reasons, the texts of the typed-number rule, then the rows named one by one.
        EXPECT_EQ(ZumaroCommonModule::riga::kNonNumeroValoriAmmessi,
                  kPrimaRigaDati + kUltimaRigaDatiContigua + 1);
        EXPECT_LT(ZumaroCommonModule::riga::kNonNumeroValoriAmmessi + ui::kInputTextCount - 1,
                  ZumaroCommonModule::riga::kTroppeParti);
        EXPECT_EQ(tabella->size(), kUltimaRigaComune);
        for (int r = 1; r <= tabella->size(); ++r)
            EXPECT_FALSE((*tabella)(r).isEmpty()) << lingua << " row " << r;
    }
    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("Italiano")));
    auto [ufficio, dati] = errori(dir.path());
    EXPECT_EQ(ufficio.toStdString(), "non_un_documento.docx: Il file non è un documento Office.");
    EXPECT_EQ(dati.toStdString(), "file non trovato | non è un database leggibile");
    EXPECT_EQ(ui::checkNumber(QStringLiteral("Larghezza (m)"), QStringLiteral("0"), {0, 100, false}).error(),
              QStringLiteral("Larghezza (m): 0 è fuori dai valori ammessi (maggiore di 0, fino a 100)."));

    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("English")));
    std::tie(ufficio, dati) = errori(dir.path());
    EXPECT_EQ(ufficio.toStdString(), "non_un_documento.docx: The file is not an Office document.");
    EXPECT_EQ(dati.toStdString(), "file not found | not a readable database");
    EXPECT_EQ(ui::checkNumber(QStringLiteral("Width (m)"), QString(), {0, 100, false}).error(),
              QStringLiteral("Width (m): no value given (allowed: greater than 0, up to 100)."));

    // A value the text quotes goes in as it is, "%1" and all.
    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("Italiano")));
    EXPECT_EQ(office::makeError(office::Reason::MissingBookmark, "x", {"%1_FINE"}).message,
              "Nel modello manca il segnalibro %1_FINE.");

    EXPECT_FALSE(
        CaricaTestiPiattaforma(dir.path() + QStringLiteral("/nessuno.db"), QStringLiteral("Italiano")));
    std::tie(ufficio, dati) = errori(dir.path());
    EXPECT_TRUE(ufficio.contains(QStringLiteral("is not an Office document (not a zip package")))
        << ufficio.toStdString();
    EXPECT_TRUE(dati.startsWith(QStringLiteral("file not found | not a readable database (")))
        << dati.toStdString();
}

// The templates' fixed texts follow the chosen language: English from table
// MODELLI, the template's own Italian otherwise, and without the table too.
// Fault mended: a failed save read "cannot write: ... (No space left on
// device)" under Italian, and a template of too many parts "troppo grande".
TEST(TestiPiattaforma, FileErrorsSpeakTheChosenLanguageWithTheSystemsReasonAfter) {
    QTemporaryDir dir;
    const std::string manca = QString(dir.path() + QStringLiteral("/manca.vorn")).toStdString();
    const std::string cartella = QString(dir.path() + QStringLiteral("/nessuna/x.vorn")).toStdString();
    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("Italiano")));
    const auto letto = runtime::readFileBytes(manca);
    const auto salvato = runtime::saveFile(cartella, "x");
    EXPECT_EQ(office::makeError(office::Reason::TooManyParts, "x").message,
              "Il file contiene troppe parti per essere un modello.");
    ASSERT_FALSE(letto.has_value());
    EXPECT_EQ(letto.error().message, "Il file " + manca + " non esiste (" + std::strerror(ENOENT) + ")");
    ASSERT_FALSE(salvato.has_value());
    EXPECT_EQ(salvato.error().message, "Impossibile creare un file temporaneo nella cartella " +
                                           QString(dir.path() + QStringLiteral("/nessuna")).toStdString() +
                                           " (" + std::strerror(ENOENT) + ")");
    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("English")));
    EXPECT_EQ(runtime::readFileBytes(manca).error().message,
              "The file " + manca + " does not exist (" + std::strerror(ENOENT) + ")");
}

TEST(TestiPiattaforma, TemplateTextsSpeakTheChosenLanguage) {
    const std::string modello =
        qEnvironmentVariable("SUITE_DATA_DIR").toStdString() + "/Templates/Template_calcolo_vorn_calc.docx";
    // Every text run of the template's body as it opens, "|" after each.
    const auto testo = [&] {
        std::string out;
        auto documento = office::WordDocument::open(modello);
        EXPECT_TRUE(documento.has_value());
        if (!documento)
            return out;
        auto pacchetto = office::Package::fromBytes(documento->toBytes().value_or(std::string()));
        EXPECT_TRUE(pacchetto.has_value());
        if (!pacchetto)
            return out;
        if (auto xml = pacchetto->xml("word/document.xml"))
            for (pugi::xpath_node t : (*xml)->select_nodes("//w:t"))
                out += std::string(t.node().text().get()) + "|";
        return out;
    };
    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("English")));
    std::string inglese = testo();
    EXPECT_NE(inglese.find("|Calculation results|"), std::string::npos) << inglese;
    EXPECT_EQ(inglese.find("Risultati del calcolo"), std::string::npos);

    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("Italiano")));
    EXPECT_NE(testo().find("|Risultati del calcolo|"), std::string::npos);
    ASSERT_TRUE(CaricaTestiPiattaforma(percorsoMessaggi(), QStringLiteral("English")));
    QTemporaryDir dir;
    EXPECT_FALSE(
        CaricaTestiPiattaforma(dir.path() + QStringLiteral("/nessuno.db"), QStringLiteral("English")));
    EXPECT_NE(testo().find("|Risultati del calcolo|"), std::string::npos);
}
