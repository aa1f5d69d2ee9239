// Data folders seeded by earlier releases, rebuilt by the build from those
// releases' sources kept under tests/upgrade: 3db49e5's message databases,
// templates and Zumaro.ini, 66ba0c1's shipped collections, starter set and
// noise sources. Each program's start brings what the programs own up to this
// release and keeps what the user owns byte for byte.
#include "common/aggiorna_dati.h"
#include "common/avvio.h"
#include "common/messaggi.h"
#include "common/zumarocommonmodule.h"
#include "dimensioni/window/dimensioni2.h"
#include "ondaret/window/form1.h"
#include "pirn/reports/esportazioni/foglio_pirn.h"
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "pirn/reports/esportazioni/relazione_generale.h"
#include "pirn/window/torbin.h"
#include "qex/reports/relazioneqex.h"
#include "qex/window/mdiformmain.h"
#include "tests/support/lingua.h"
#include "vorn/reports/excel/foglio_calcolo.h"
#include "vorn/reports/word/word_report.h"
#include "vorn/window/finestra/form1.h"
#include "wob/esporta.h"
#include "wob/form1.h"

#include "platform/dao/messages.h"
#include "platform/office/excel.h"
#include "platform/office/package.h"
#include "platform/office/word.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace {

namespace Z = ZumaroCommonModule;

QByteArray leggi(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void scrivi(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QString predefiniti() {
    return qEnvironmentVariable("SUITE_DATA_DIR");
}

QString rilascio() {
    return QStringLiteral(UPGRADE_FIXTURE_DIR);
}

void copiaAlbero(const QString& da, const QString& a) {
    QDirIterator it(da, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString bersaglio = a + QLatin1Char('/') + QDir(da).relativeFilePath(file);
        QDir().mkpath(QFileInfo(bersaglio).path());
        QFile::copy(file, bersaglio);
    }
}

// Every file below `cartella` with its bytes' digest.
QMap<QString, QByteArray> impronte(const QString& cartella) {
    QMap<QString, QByteArray> out;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        out.insert(QDir(cartella).relativeFilePath(file),
                   QCryptographicHash::hash(leggi(file), QCryptographicHash::Sha256).toHex());
    }
    return out;
}

QString improntaModello(const QString& file) {
    return Z::ImprontaModello(leggi(file).toStdString());
}

constexpr const char* kModelloModificato = "Template_calcolo_vorn_calc.docx";

// The program folder and data folder a user of that release has: Zumaro.ini as
// its build wrote it, with a note and the data folder added by hand; the
// release's message databases and templates; the user's own databases (marked
// so that a copy of the shipped ones would show) and one template the user
// edited. The defaults are this build's.
class CartellaDelRilascio {
public:
    explicit CartellaDelRilascio(const QString& lingua = QStringLiteral("Italiano")) {
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        radice.mkpath(QStringLiteral("share"));
        QFile::link(predefiniti(), radice.filePath(QStringLiteral("share/ZUMAROpro")));
        QByteArray ini = leggi(rilascio() + QStringLiteral("/bin/Zumaro.ini"));
        ini.replace("Lingua=Italiano", QByteArray("Lingua=" + lingua.toUtf8()));
        ini += "# nota: i dati dello studio\r\nCartellaDati=" + dati().toUtf8() + "\r\n";
        scrivi(radice.filePath(QStringLiteral("bin/Zumaro.ini")), ini);
        copiaAlbero(rilascio() + QStringLiteral("/ZUMAROpro"), dati());
        // The user's databases, as that release seeded them and the user used them.
        for (const char* db : {"Databases/Risultati.db", "Databases/Database/Database.db",
                               "Databases/Database/Database_sperimentale.db"}) {
            const QString file = dati() + QLatin1Char('/') + QLatin1String(db);
            QDir().mkpath(QFileInfo(file).path());
            QFile::copy(predefiniti() + QLatin1Char('/') + QLatin1String(db), file);
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            marca(file);
        }
        modificaModello();
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        Z::AzzeraModelliSegnalati();
    }
    ~CartellaDelRilascio() { Z::ImpostaCartellaProgramma(QString()); }
    CartellaDelRilascio(const CartellaDelRilascio&) = delete;
    CartellaDelRilascio& operator=(const CartellaDelRilascio&) = delete;

    [[nodiscard]] QString dati() const { return dir_.filePath(QStringLiteral("ZUMAROpro")); }
    [[nodiscard]] QString programma() const { return dir_.filePath(QStringLiteral("bin")); }

private:
    static void marca(const QString& file) {
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("marca"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open()) << file.toStdString();
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("marca"));
    }

    // The user retitled a row of the old Vorn template.
    void modificaModello() {
        const QString file = dati() + QStringLiteral("/Templates/") + QLatin1String(kModelloModificato);
        auto pacchetto = office::Package::fromFile(file.toStdString());
        ASSERT_TRUE(pacchetto.has_value());
        const std::string* xml = pacchetto->rawBytes("word/document.xml");
        ASSERT_NE(xml, nullptr);
        std::string testo = *xml;
        const auto dove = testo.find("Modello di calcolo");
        ASSERT_NE(dove, std::string::npos);
        testo.replace(dove, 18, "Metodo di calcolo");
        pacchetto->putBytes("word/document.xml", testo);
        ASSERT_TRUE(pacchetto->save(file.toStdString()).has_value());
    }

    QTemporaryDir dir_;
};

TEST(Aggiornamento, WhatTheProgramsOwnFollowsTheReleaseAndWhatTheUserOwnsStays) {
    CartellaDelRilascio cartella;
    const auto prima = impronte(cartella.dati());
    // The release's message table has no Dimensioni table: the start must bring it.
    ASSERT_NE(leggi(cartella.dati() + QStringLiteral("/Databases/InterfMess.db")),
              leggi(predefiniti() + QStringLiteral("/Databases/InterfMess.db")));
    {
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(Z::PreparaAvvio());
        EXPECT_TRUE(risposte.requests().empty()) << risposte.requests()[0].text.toStdString();
    }
    for (const QString& proprio : Z::kFileDelProgramma)
        EXPECT_EQ(leggi(cartella.dati() + QLatin1Char('/') + proprio),
                  leggi(predefiniti() + QLatin1Char('/') + proprio))
            << proprio.toStdString();
    const QStringList modelli = QDir(predefiniti() + QStringLiteral("/Templates")).entryList(QDir::Files);
    ASSERT_GE(modelli.size(), 9);
    for (const QString& nome : modelli) {
        const QString relativo = QStringLiteral("Templates/") + nome;
        if (nome == QLatin1String(kModelloModificato))
            EXPECT_EQ(impronte(cartella.dati()).value(relativo), prima.value(relativo)); // the user's
        else
            EXPECT_EQ(improntaModello(cartella.dati() + QLatin1Char('/') + relativo),
                      improntaModello(predefiniti() + QLatin1Char('/') + relativo))
                << nome.toStdString();
    }
    // The user's databases, byte for byte.
    const auto dopo = impronte(cartella.dati());
    for (const char* db : {"Databases/Risultati.db", "Databases/Database/Database.db",
                           "Databases/Database/Database_sperimentale.db"})
        EXPECT_EQ(dopo.value(QLatin1String(db)), prima.value(QLatin1String(db))) << db;
    // A second start finds nothing to do and changes nothing.
    const auto esito = Z::PreparaCartellaDati();
    EXPECT_TRUE(esito.copiati.isEmpty()) << esito.copiati.join(' ').toStdString();
    EXPECT_TRUE(esito.aggiornati.isEmpty()) << esito.aggiornati.join(' ').toStdString();
    EXPECT_TRUE(esito.errori.isEmpty()) << esito.errori.join(' ').toStdString();
    EXPECT_EQ(impronte(cartella.dati()), dopo);
}

// A template the release shipped and the user left alone follows the next
// release too: the data folder keeps the list of what it was given.
TEST(Aggiornamento, AListedTemplateFollowsTheNextReleaseAndAnEditedOneStays) {
    QTemporaryDir radice;
    const QString v1 = radice.filePath(QStringLiteral("v1"));
    const QString v2 = radice.filePath(QStringLiteral("v2"));
    const QString dati = radice.filePath(QStringLiteral("dati"));
    for (const QString& v : {v1, v2})
        QDir().mkpath(v + QStringLiteral("/Templates"));
    scrivi(v1 + QStringLiteral("/Templates/A.docx"), "a v1");
    scrivi(v1 + QStringLiteral("/Templates/B.docx"), "b v1");
    scrivi(v2 + QStringLiteral("/Templates/A.docx"), "a v2");
    scrivi(v2 + QStringLiteral("/Templates/B.docx"), "b v2");
    ASSERT_TRUE(Z::SeminaCartellaDati(v1, dati).errori.isEmpty());
    scrivi(dati + QStringLiteral("/Templates/B.docx"), "b v1, edited");
    const auto esito = Z::SeminaCartellaDati(v2, dati);
    EXPECT_TRUE(esito.errori.isEmpty());
    EXPECT_EQ(esito.aggiornati, QStringList{QStringLiteral("Templates/A.docx")});
    EXPECT_EQ(leggi(dati + QStringLiteral("/Templates/A.docx")), "a v2");
    EXPECT_EQ(leggi(dati + QStringLiteral("/Templates/B.docx")), "b v1, edited");
}

// An edited template deleted to get the shipped one back is the shipped one again:
// the next release replaces it, though the list recorded the release before.
TEST(Aggiornamento, ATemplateDeletedAndSeededAgainFollowsTheNextRelease) {
    QTemporaryDir radice;
    const QString dati = radice.filePath(QStringLiteral("dati"));
    const QString a = dati + QStringLiteral("/Templates/A.docx");
    QStringList rilasci;
    for (const char* v : {"v1", "v2", "v3"}) {
        rilasci << radice.filePath(QLatin1String(v));
        QDir().mkpath(rilasci.back() + QStringLiteral("/Templates"));
        scrivi(rilasci.back() + QStringLiteral("/Templates/A.docx"), QByteArray("a ") + v);
    }
    ASSERT_TRUE(Z::SeminaCartellaDati(rilasci[0], dati).errori.isEmpty());
    scrivi(a, "a v1, edited");
    EXPECT_TRUE(Z::SeminaCartellaDati(rilasci[1], dati).aggiornati.isEmpty());
    ASSERT_TRUE(QFile::remove(a));
    EXPECT_EQ(Z::SeminaCartellaDati(rilasci[1], dati).copiati,
              QStringList{QStringLiteral("Templates/A.docx")});
    // Later starts of the same release find it as shipped and leave it.
    EXPECT_TRUE(Z::SeminaCartellaDati(rilasci[1], dati).aggiornati.isEmpty());
    const auto esito = Z::SeminaCartellaDati(rilasci[2], dati);
    EXPECT_TRUE(esito.errori.isEmpty());
    EXPECT_EQ(esito.aggiornati, QStringList{QStringLiteral("Templates/A.docx")});
    EXPECT_EQ(leggi(a), "a v3");
}

// The message tables read when the data folder could not be brought up to
// date (read-only, say): what the release's file lacks comes from the shipped one.
TEST(Aggiornamento, MessagesTheOldDatabaseLacksComeFromTheShippedOne) {
    CartellaDelRilascio cartella;
    const QString vecchio = cartella.dati() + QStringLiteral("/Databases/InterfMess.db");
    ASSERT_FALSE(dao::loadMessages(vecchio, QStringLiteral("DIMENSIONI"), QStringLiteral("Italiano")));
    for (const char* tabella : {"DIMENSIONI", "PIRN", "VORN", "WOB", "RAVENEL", "COMUNE", "MODELLI"}) {
        const auto letti = Z::CaricaMessaggiDa(vecchio, QLatin1String(tabella), QStringLiteral("Italiano"));
        ASSERT_TRUE(letti.has_value()) << tabella;
        const auto spediti = dao::loadMessages(predefiniti() + QStringLiteral("/Databases/InterfMess.db"),
                                               QLatin1String(tabella), QStringLiteral("Italiano"));
        ASSERT_TRUE(spediti.has_value());
        ASSERT_GE(letti->size(), spediti->size()) << tabella;
        for (int n = 1; n <= spediti->size(); ++n)
            if (!(*spediti)(n).isEmpty()) {
                EXPECT_FALSE((*letti)(n).isEmpty()) << tabella << " row " << n;
            }
    }
}

// Vorn's Word report on the template the user edited for the old release:
// the rows it needs are not there, so the shipped template is filled, the
// user told once with the file named, and the user's file kept.
TEST(Aggiornamento, AnEditedOldTemplateGivesWayToTheShippedOneAndIsKept) {
    CartellaDelRilascio cartella;
    ASSERT_TRUE(Z::PreparaAvvio());
    const QString mio = Z::ModelloUtente(QLatin1String(kModelloModificato));
    const QByteArray miei = leggi(mio);
    const auto m = dao::loadMessages(predefiniti() + QStringLiteral("/Databases/InterfMess.db"),
                                     QStringLiteral("VORN"), QStringLiteral("Italiano"));
    ASSERT_TRUE(m.has_value());
    vorn::word::DatiParte1 d;
    d.TipoCalcoloElemento = QStringLiteral("SINGOLA");
    d.SottotipoCalcolo = QStringLiteral("Parete singola");
    d.TipoStruttura = QStringLiteral("verticale singola");
    d.note = QStringLiteral("Nota del progettista");
    d.descrizione = QStringLiteral("Parete di prova");
    d.teoria0 = QStringLiteral("Parete singola");
    vorn::scheda::Scheda s;
    s.indice = 52;

    // Filled as it is, the old template would lose rows: an error says so instead.
    {
        auto doc = office::WordDocument::open(mio.toStdString());
        ASSERT_TRUE(doc.has_value());
        const auto fatto = vorn::word::parte1(*doc, d, s, *m);
        ASSERT_FALSE(fatto.has_value());
        EXPECT_TRUE(office::templateUnfit(fatto.error())) << fatto.error().message;
    }
    for (int volta = 0; volta < 2; ++volta) {
        std::string testo;
        QStringList usati;
        ui::ScopedMsgResponder risposte;
        const auto esito = Z::RiempiModello(
            QLatin1String(kModelloModificato),
            [&](const QString& modello) {
                usati << modello;
                auto doc = office::WordDocument::open(modello.toStdString());
                if (!doc)
                    return Z::EsitoModello::Fallito;
                const auto fatto = vorn::word::parte1(*doc, d, s, *m);
                if (!fatto)
                    return office::templateUnfit(fatto.error()) ? Z::EsitoModello::Inadatto
                                                                : Z::EsitoModello::Fallito;
                auto pacchetto = office::Package::fromBytes(doc->toBytes().value());
                testo = *pacchetto->rawBytes("word/document.xml");
                return Z::EsitoModello::Fatto;
            },
            nullptr);
        ASSERT_EQ(esito, Z::EsitoModello::Fatto);
        EXPECT_EQ(usati, (QStringList{mio, Z::ModelloSpedito(QLatin1String(kModelloModificato))}));
        // Whole: the rows the old template lost are there.
        for (const char* atteso : {"Nota del progettista", "Parete di prova", "Tipo di elemento", "Note"})
            EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
        // Told once per run, naming the file.
        if (volta == 0) {
            ASSERT_EQ(risposte.requests().size(), 1u);
            EXPECT_TRUE(risposte.requests()[0].text.contains(QDir::toNativeSeparators(mio)));
        } else {
            EXPECT_TRUE(risposte.requests().empty());
        }
    }
    EXPECT_EQ(leggi(mio), miei);
}

// The old release's descriptive Pirn template has no bookmarks around the
// sections a report may leave out, and the old Wob workbook's chart reads the
// reference curve from cells no longer written: both are told, never filled
// half, and the shipped ones pass.
// A template whose file is itself damaged (here a part nested far deeper than any document) gives way to
// the shipped one too, and the message says the file is damaged, not that it was edited for an earlier
// release.
TEST(Aggiornamento, ADamagedTemplateIsToldAsDamagedNotAsEditedForAnEarlierRelease) {
    CartellaDelRilascio cartella;
    ASSERT_TRUE(Z::PreparaAvvio());
    const QString mio = Z::ModelloUtente(QLatin1String(kModelloModificato));
    {
        auto pacchetto = office::Package::fromFile(mio.toStdString());
        ASSERT_TRUE(pacchetto.has_value());
        std::string xml = "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                          "wordprocessingml/2006/main\"><w:body>";
        for (std::size_t i = 0; i < office::Package::kMaxDepth + 10; ++i)
            xml += "<w:p>";
        for (std::size_t i = 0; i < office::Package::kMaxDepth + 10; ++i)
            xml += "</w:p>";
        xml += "</w:body></w:document>";
        pacchetto->putBytes("word/document.xml", xml);
        ASSERT_TRUE(pacchetto->save(mio.toStdString()).has_value());
    }
    QStringList usati;
    ui::ScopedMsgResponder risposte;
    const auto esito = Z::RiempiModello(
        QLatin1String(kModelloModificato),
        [&](const QString& modello) {
            usati << modello;
            auto doc = office::WordDocument::open(modello.toStdString());
            if (!doc)
                return office::templateUnfit(doc.error()) ? Z::EsitoModello::Inadatto
                                                          : Z::EsitoModello::Fallito;
            return Z::EsitoModello::Fatto;
        },
        nullptr);
    EXPECT_EQ(esito, Z::EsitoModello::Fatto);
    EXPECT_EQ(usati, (QStringList{mio, Z::ModelloSpedito(QLatin1String(kModelloModificato))}));
    ASSERT_EQ(risposte.requests().size(), 1u);
    const QString testo = risposte.requests()[0].text;
    EXPECT_TRUE(testo.contains(QDir::toNativeSeparators(mio))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("non si può usare"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("word/document.xml"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("versione precedente"))) << testo.toStdString();
}

TEST(Aggiornamento, OldTemplatesThatCannotBeFilledWholeAreTold) {
    const QString vecchi = rilascio() + QStringLiteral("/ZUMAROpro/Templates/");
    const QString nuovi = predefiniti() + QStringLiteral("/Templates/");
    const QString pirn = QStringLiteral("Template_relazione_word_pirn.docx");
    for (const QString& cartella : {vecchi, nuovi}) {
        auto doc = office::WordDocument::open(QString(cartella + pirn).toStdString());
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(pirn::esportazioni::ControllaModelloRelazione(*doc).has_value(), cartella == nuovi);
    }
    // Nothing ticked and nothing typed: the shipped template leaves both sections out.
    {
        auto doc = office::WordDocument::open(QString(nuovi + pirn).toStdString());
        ASSERT_TRUE(doc.has_value());
        const pirn::engine::StatoCalcolo st;
        const auto fatto = pirn::esportazioni::ScriviRelazioneGenerale(*doc, st);
        EXPECT_TRUE(fatto.has_value()) << fatto.error().toStdString();
    }
    const QString wob = QStringLiteral("Formato_Wob.xlsx");
    for (const QString& cartella : {vecchi, nuovi}) {
        auto wb = office::Workbook::open(QString(cartella + wob).toStdString());
        ASSERT_TRUE(wb.has_value());
        const auto esito = wob::ControllaModello(*wb);
        EXPECT_EQ(esito.has_value(), cartella == nuovi);
        if (!esito) {
            EXPECT_TRUE(esito.error().contains(QStringLiteral("$D$17:$D$37"))) << esito.error().toStdString();
        }
    }
}

// `testo` replaced by `nuovo` in the part `parte` of the package `file`,
// saved as `copia`: a template as a user may have edited it.
void modifica(const QString& file, const char* parte, const std::string& testo, const std::string& nuovo,
              const QString& copia) {
    auto pacchetto = office::Package::fromFile(file.toStdString());
    ASSERT_TRUE(pacchetto.has_value()) << file.toStdString();
    const std::string* xml = pacchetto->rawBytes(parte);
    ASSERT_NE(xml, nullptr) << parte;
    std::string contenuto = *xml;
    std::size_t dove = 0;
    int volte = 0;
    while ((dove = contenuto.find(testo, dove)) != std::string::npos) {
        contenuto.replace(dove, testo.size(), nuovo);
        dove += nuovo.size();
        ++volte;
    }
    ASSERT_GT(volte, 0) << testo;
    pacchetto->putBytes(parte, contenuto);
    ASSERT_TRUE(pacchetto->save(copia.toStdString()).has_value());
}

// The reports the release's templates are still filled by: each check passes
// the shipped template and refuses one that would be filled half (the old
// Pirn calculation template has no place for the report information; a key
// or a charted range the user took away), so the fallback can step in.
TEST(Aggiornamento, ReportTemplatesAreCheckedForWhatTheFillNeeds) {
    const QString vecchi = rilascio() + QStringLiteral("/ZUMAROpro/Templates/");
    const QString nuovi = predefiniti() + QStringLiteral("/Templates/");
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("modificato"));

    const auto parola = [](const QString& file) {
        auto doc = office::WordDocument::open(file.toStdString());
        return doc ? std::optional(std::move(*doc)) : std::nullopt;
    };
    const QString pirn = QStringLiteral("Template_calcolo_pirn.docx");
    for (const QString& da : {vecchi, nuovi}) {
        auto doc = parola(da + pirn);
        ASSERT_TRUE(doc.has_value());
        const auto esito = pirn::esportazioni::ControllaModelloCalcolo(*doc);
        EXPECT_EQ(esito.has_value(), da == nuovi);
        if (!esito) {
            EXPECT_TRUE(esito.error().contains(QStringLiteral("[INFO_RELAZIONE]")))
                << esito.error().toStdString();
        }
    }

    const QString qex = QLatin1String(qex::relazione::kNomeModello);
    for (const QString& da : {vecchi, nuovi}) {
        auto doc = parola(da + qex);
        ASSERT_TRUE(doc.has_value());
        EXPECT_TRUE(qex::relazione::ControllaModello(*doc).has_value()) << da.toStdString();
    }
    modifica(vecchi + qex, "word/document.xml", "[NOME_SORGENTE_SONORA]", "Impianto", copia);
    {
        auto doc = parola(copia);
        ASSERT_TRUE(doc.has_value());
        const auto esito = qex::relazione::ControllaModello(*doc);
        ASSERT_FALSE(esito.has_value());
        EXPECT_TRUE(office::templateUnfit(esito.error()));
        EXPECT_NE(esito.error().message.find("[NOME_SORGENTE_SONORA]"), std::string::npos);
    }

    // The workbooks: the chart reads the band columns the fill writes.
    struct Foglio {
        const char* nome;
        const char* colonna; // a range the chart reads
        std::function<std::expected<void, QString>(office::Workbook&)> controlla;
    };
    const Foglio fogli[] = {
        {"Formato_vorn.xlsx", "$C$37:$C$57",
         [](office::Workbook& wb) { return vorn::excel::ControllaFoglio(wb); }},
        {"Formato_pirn.xlsx", "$D$37:$D$57",
         [](office::Workbook& wb) { return pirn::esportazioni::ControllaFoglioPirn(wb); }},
    };
    for (const Foglio& f : fogli) {
        const QString nome = QLatin1String(f.nome);
        for (const QString& da : {vecchi, nuovi}) {
            auto wb = office::Workbook::open(QString(da + nome).toStdString());
            ASSERT_TRUE(wb.has_value());
            EXPECT_TRUE(f.controlla(*wb).has_value()) << f.nome << " " << da.toStdString();
        }
        // The user moved the series the chart reads a column to the right.
        modifica(vecchi + nome, "xl/charts/chart1.xml", f.colonna, "$H$37:$H$57", copia);
        auto wb = office::Workbook::open(copia.toStdString());
        ASSERT_TRUE(wb.has_value());
        const auto esito = f.controlla(*wb);
        ASSERT_FALSE(esito.has_value()) << f.nome;
        EXPECT_TRUE(esito.error().contains(QLatin1String(f.colonna))) << esito.error().toStdString();
    }
}

QVariant valoreDi(const QString& file, const QString& sql) {
    QVariant valore;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("valore"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                valore = q.value(0);
            else
                ADD_FAILURE() << file.toStdString() << ": " << sql.toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("valore"));
    return valore;
}

void esegui(const QString& file, const QString& sql) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("esegui"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << file.toStdString();
        EXPECT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("esegui"));
}

const QString kContropareti = QStringLiteral(
    "Databases/Database/Strati aggiuntivi verticali (DRw)/ZUMAROpro - Contropareti calcolate.db");
const QString kVetrate = QStringLiteral("Databases/Database/Infissi/ZUMAROpro - Vetrate calcolate.db");
const QString kTeorico = QStringLiteral("Databases/Database/Database_teorico.db");
const QString kMieContropareti =
    QStringLiteral("Databases/Database/Strati aggiuntivi verticali (DRw)/Contropareti dello studio.db");

// The data folder a user of 66ba0c1 has: that release's shipped collections,
// starter set and noise sources as it seeded them; the user's own databases,
// marked, and a collection of the user's own beside the shipped linings.
class CartellaDel66ba0c1 {
public:
    CartellaDel66ba0c1() {
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        radice.mkpath(QStringLiteral("share"));
        QFile::link(predefiniti(), radice.filePath(QStringLiteral("share/ZUMAROpro")));
        scrivi(radice.filePath(QStringLiteral("bin/Zumaro.ini")),
               "[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=" + dati().toUtf8() + "\r\n");
        copiaAlbero(QStringLiteral(RELEASE_66BA0C1_DIR) + QStringLiteral("/ZUMAROpro"), dati());
        for (const QString& db :
             {QStringLiteral("Databases/Risultati.db"), QStringLiteral("Databases/Database/Database.db"),
              QStringLiteral("Databases/Database/Database_sperimentale.db"), kMieContropareti}) {
            const QString file = dati() + QLatin1Char('/') + db;
            QDir().mkpath(QFileInfo(file).path());
            QFile::copy(predefiniti() + QLatin1Char('/') + (db == kMieContropareti ? kContropareti : db),
                        file);
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            esegui(file, QStringLiteral("PRAGMA user_version = 7"));
        }
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
    }
    ~CartellaDel66ba0c1() { Z::ImpostaCartellaProgramma(QString()); }
    CartellaDel66ba0c1(const CartellaDel66ba0c1&) = delete;
    CartellaDel66ba0c1& operator=(const CartellaDel66ba0c1&) = delete;

    [[nodiscard]] QString dati() const { return dir_.filePath(QStringLiteral("ZUMAROpro")); }
    [[nodiscard]] QString file(const QString& relativo) const { return dati() + QLatin1Char('/') + relativo; }

private:
    QTemporaryDir dir_;
};

// The highest lining credit and the 4-20-4 insulating glass of the collections in `cartella`.
double contropareteMassima(const QString& cartella) {
    return valoreDi(cartella + QLatin1Char('/') + kContropareti,
                    QStringLiteral("SELECT max(\"DRw (dB)\") FROM \"ZUMAROpro - Contropareti calcolate\""))
        .toDouble();
}
QString vetrocamera(const QString& cartella) {
    return valoreDi(cartella + QLatin1Char('/') + kVetrate,
                    QStringLiteral("SELECT Nome || ' ' || \"Rw (dB)\" FROM \"ZUMAROpro - Vetrate calcolate\" "
                                   "WHERE Nome LIKE '%Vetrocamera 4-20-4%'"))
        .toString();
}

// 66ba0c1 shipped the SEA linings (a credit of 15-25 dB on a 200 mm concrete
// wall) and calculated insulating glass; a folder it seeded, left alone by the
// user, gets this release's at the next start, without a word, and keeps the
// user's own databases byte for byte.
TEST(Aggiornamento, TheCollectionsA66ba0c1FolderWasGivenFollowTheRelease) {
    CartellaDel66ba0c1 cartella;
    // Annex D of EN 12354-1 on the 200 mm concrete wall (Rw 56): at most 35 - 56 / 2 = 7 dB.
    ASSERT_EQ(contropareteMassima(cartella.dati()), 25.0);
    ASSERT_EQ(vetrocamera(cartella.dati()),
              QStringLiteral("ZUMAROpro calcolato - Vetrocamera 4-20-4 mm 33.0"));
    const auto prima = impronte(cartella.dati());
    {
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(Z::PreparaAvvio());
        EXPECT_TRUE(risposte.requests().empty()) << risposte.requests()[0].text.toStdString();
    }
    EXPECT_EQ(contropareteMassima(cartella.dati()), 7.0);
    // The published value of the unit (Glasscraft Glass's table), as this release ships it.
    EXPECT_EQ(vetrocamera(cartella.dati()),
              QStringLiteral("ZUMAROpro pubblicato - Vetrocamera 4-20-4 mm 30.0"));
    const QStringList basi = Z::BasiSpedite(predefiniti());
    ASSERT_EQ(basi.size(), 5) << basi.join(' ').toStdString();
    for (const QString& base : basi) {
        EXPECT_NE(prima.value(base), QByteArray()) << base.toStdString();
        EXPECT_EQ(leggi(cartella.file(base)), leggi(predefiniti() + QLatin1Char('/') + base))
            << base.toStdString();
    }
    const auto dopo = impronte(cartella.dati());
    for (const QString& db :
         {QStringLiteral("Databases/Risultati.db"), QStringLiteral("Databases/Database/Database.db"),
          QStringLiteral("Databases/Database/Database_sperimentale.db"), kMieContropareti})
        EXPECT_EQ(dopo.value(db), prima.value(db)) << db.toStdString();
    const auto esito = Z::PreparaCartellaDati();
    EXPECT_TRUE(esito.aggiornati.isEmpty()) << esito.aggiornati.join(' ').toStdString();
    EXPECT_TRUE(esito.superati.isEmpty());
    EXPECT_EQ(impronte(cartella.dati()), dopo);
}

// The user stored an element in the starter set and a lining of the studio's
// own in the shipped collection: both are kept byte for byte, the start names
// each once with the shipped one's place, and the rest follows the release.
TEST(Aggiornamento, AShippedCollectionTheUserEditedIsKeptAndNamedOnce) {
    CartellaDel66ba0c1 cartella;
    esegui(cartella.file(kContropareti),
           QStringLiteral("INSERT INTO \"ZUMAROpro - Contropareti calcolate\" (Nome, \"DRw (dB)\") "
                          "VALUES ('Controparete misurata dello studio', 11)"));
    esegui(cartella.file(kTeorico),
           QStringLiteral(
               "INSERT INTO Potere_fonoisolante (Nome, \"Rw (dB)\") VALUES ('Parete del progetto', 52)"));
    const auto prima = impronte(cartella.dati());
    {
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(Z::PreparaAvvio());
        ASSERT_EQ(risposte.requests().size(), 1u);
        const QString testo = risposte.requests()[0].text;
        for (const QString& base : {kContropareti, kTeorico}) {
            EXPECT_TRUE(testo.contains(QDir::toNativeSeparators(cartella.file(base)))) << testo.toStdString();
            EXPECT_TRUE(
                testo.contains(QDir::toNativeSeparators(QDir(Z::CartellaPredefiniti()).filePath(base))))
                << testo.toStdString();
        }
        EXPECT_FALSE(testo.contains(QStringLiteral("Vetrate"))) << testo.toStdString();
    }
    const auto dopo = impronte(cartella.dati());
    EXPECT_EQ(dopo.value(kContropareti), prima.value(kContropareti));
    EXPECT_EQ(dopo.value(kTeorico), prima.value(kTeorico));
    EXPECT_EQ(leggi(cartella.file(kVetrate)), leggi(predefiniti() + QLatin1Char('/') + kVetrate));
    // Told once: the next starts say nothing, even once the user edits the file again.
    for (int volta = 0; volta < 2; ++volta) {
        if (volta == 1)
            esegui(cartella.file(kContropareti),
                   QStringLiteral("UPDATE \"ZUMAROpro - Contropareti calcolate\" SET \"DRw (dB)\" = 12 "
                                  "WHERE Nome = 'Controparete misurata dello studio'"));
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(Z::PreparaAvvio());
        EXPECT_TRUE(risposte.requests().empty()) << risposte.requests()[0].text.toStdString();
    }
    EXPECT_EQ(valoreDi(cartella.file(kContropareti),
                       QStringLiteral("SELECT \"DRw (dB)\" FROM \"ZUMAROpro - Contropareti calcolate\" "
                                      "WHERE Nome = 'Controparete misurata dello studio'"))
                  .toDouble(),
              12.0);
    // Renamed, the user's file gives way to the shipped one at the next start.
    ASSERT_TRUE(
        QFile::rename(cartella.file(kContropareti), cartella.file(kContropareti) + QStringLiteral(".mio")));
    ASSERT_TRUE(Z::PreparaAvvio());
    EXPECT_EQ(contropareteMassima(cartella.dati()), 7.0);
}

// A release's database in a collection folder: one table holding `valore`.
void collezione(const QString& defaults, const QString& valore) {
    const QString file = defaults + QStringLiteral("/Databases/Database/Infissi/X.db");
    QDir().mkpath(QFileInfo(file).path());
    QFile::remove(file);
    esegui(file, QStringLiteral("CREATE TABLE X (Nome VARCHAR(255), \"Rw (dB)\" DOUBLE)"));
    esegui(file, QStringLiteral("INSERT INTO X VALUES ('") + valore + QStringLiteral("', 30.5)"));
}

// Releases one after the other: a copy left alone follows each; one the user
// changed is kept and named once for each release that ships another.
TEST(Aggiornamento, AShippedDatabaseFollowsEachReleaseUntilTheUserChangesIt) {
    QTemporaryDir radice;
    const QString dati = radice.filePath(QStringLiteral("dati"));
    const QString x = QStringLiteral("Databases/Database/Infissi/X.db");
    const QString mio = dati + QLatin1Char('/') + x;
    QStringList rilasci;
    for (const char* v : {"v1", "v2", "v3", "v4"}) {
        rilasci << radice.filePath(QLatin1String(v));
        collezione(rilasci.back(), QLatin1String(v));
    }
    const auto nome = [&] { return valoreDi(mio, QStringLiteral("SELECT Nome FROM X")).toString(); };
    EXPECT_EQ(Z::SeminaCartellaDati(rilasci[0], dati).copiati.filter(QStringLiteral("X.db")), QStringList{x});
    auto esito = Z::SeminaCartellaDati(rilasci[1], dati);
    EXPECT_EQ(esito.aggiornati, QStringList{x});
    EXPECT_TRUE(esito.superati.isEmpty());
    EXPECT_EQ(nome(), QStringLiteral("v2"));
    EXPECT_TRUE(Z::SeminaCartellaDati(rilasci[1], dati).aggiornati.isEmpty());
    // Edited for the release it has: kept, and nothing to tell until another ships.
    esegui(mio, QStringLiteral("UPDATE X SET Nome = 'mio'"));
    esito = Z::SeminaCartellaDati(rilasci[1], dati);
    EXPECT_TRUE(esito.aggiornati.isEmpty());
    EXPECT_TRUE(esito.superati.isEmpty());
    esito = Z::SeminaCartellaDati(rilasci[2], dati);
    EXPECT_TRUE(esito.aggiornati.isEmpty());
    EXPECT_EQ(esito.superati, QStringList{x});
    EXPECT_TRUE(Z::SeminaCartellaDati(rilasci[2], dati).superati.isEmpty());
    EXPECT_EQ(Z::SeminaCartellaDati(rilasci[3], dati).superati, QStringList{x});
    EXPECT_EQ(nome(), QStringLiteral("mio"));
    // A file no database can be read from is the user's too.
    scrivi(mio, "not a database");
    esito = Z::SeminaCartellaDati(rilasci[3], dati);
    EXPECT_TRUE(esito.aggiornati.isEmpty());
    EXPECT_TRUE(esito.errori.isEmpty());
    EXPECT_EQ(leggi(mio), "not a database");
}

// The digest is of the content: the same tables and rows written by another
// tool in other pages give it, any changed value changes it.
TEST(Aggiornamento, ADatabaseDigestIsOfItsTablesAndRows) {
    QTemporaryDir radice;
    const QString a = radice.filePath(QStringLiteral("a.db"));
    const QString b = radice.filePath(QStringLiteral("b.db"));
    for (const QString& f : {a, b})
        esegui(f, QStringLiteral("CREATE TABLE T (Nome TEXT, R DOUBLE, N INTEGER, V BLOB)"));
    esegui(a, QStringLiteral("INSERT INTO T VALUES ('x', 0.1, 3, x'00ff'), (NULL, 1e300, -2, 2)"));
    esegui(b, QStringLiteral("INSERT INTO T VALUES ('y', 2, 2, NULL)"));
    esegui(b, QStringLiteral("DELETE FROM T"));
    esegui(b, QStringLiteral("INSERT INTO T VALUES ('x', 0.1, 3, x'00ff'), (NULL, 1e300, -2, 2)"));
    ASSERT_NE(leggi(a), leggi(b));
    const auto da = Z::ImprontaBase(a);
    ASSERT_TRUE(da.has_value());
    EXPECT_EQ(Z::ImprontaBase(b), da);
    struct Caso {
        const char* cosa;
        const char* sql;
    };
    const Caso casi[] = {
        {"a real one bit away", "UPDATE T SET R = 0.10000000000000002 WHERE N = 3"},
        {"a text for a number", "UPDATE T SET V = '2' WHERE N = -2"},
        {"a Null for an empty text", "UPDATE T SET Nome = '' WHERE Nome IS NULL"},
        {"a blob byte", "UPDATE T SET V = x'00fe' WHERE N = 3"},
        {"a row more", "INSERT INTO T (Nome) VALUES ('z')"},
    };
    for (const Caso& c : casi) {
        const QString copia = radice.filePath(QString::fromLatin1(c.cosa) + QStringLiteral(".db"));
        ASSERT_TRUE(QFile::copy(a, copia));
        esegui(copia, QLatin1String(c.sql));
        EXPECT_NE(Z::ImprontaBase(copia), da) << c.cosa;
    }
    EXPECT_FALSE(Z::ImprontaBase(radice.filePath(QStringLiteral("none.db"))).has_value());
}

// Every program starts on the old data folder, in both languages, with the
// texts it shows on a freshly seeded one and no message box.
struct Programma {
    const char* nome;
    std::function<std::unique_ptr<QWidget>(const QString& programma)> avvia;
};

const Programma kProgrammi[] = {
    {"Vorn",
     [](const QString&) {
         auto w = std::make_unique<vorn::window::Form1>();
         w->Form_Load();
         return std::unique_ptr<QWidget>(std::move(w));
     }},
    {"Pirn",
     [](const QString&) {
         auto w = std::make_unique<pirn::window::TORBIN>();
         w->Form_Load();
         return std::unique_ptr<QWidget>(std::move(w));
     }},
    {"Qex",
     [](const QString&) { return std::unique_ptr<QWidget>(std::make_unique<qex::window::MDIFormMain>()); }},
    {"Wob", [](const QString&) { return std::unique_ptr<QWidget>(std::make_unique<wob::Form1>()); }},
    {"Ondaret",
     [](const QString&) {
         auto w = std::make_unique<ondaret::window::Form1>();
         w->Form_Load();
         return std::unique_ptr<QWidget>(std::move(w));
     }},
    {"Dimensioni",
     [](const QString& programma) {
         return std::unique_ptr<QWidget>(std::make_unique<dimensioni::Dimensioni2>(programma));
     }},
};

struct Risultato {
    QStringList testi;
    std::vector<ui::MsgRequest> messaggi;
    QString titolo;
};

Risultato avvia(const Programma& p, const QString& cartellaProgramma) {
    Risultato r;
    ui::ScopedMsgResponder risposte;
    if (!Z::PreparaAvvio())
        return r;
    auto w = p.avvia(cartellaProgramma);
    w->show();
    QApplication::processEvents();
    r.testi = testsupport::testiVisibili(w.get());
    r.titolo = w->windowTitle();
    w->close();
    w.reset();
    QApplication::processEvents();
    r.messaggi = risposte.requests();
    return r;
}

class Avvio : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(Avvio, EveryProgramStartsOnTheOldFolderWithEveryText) {
    const Programma& p = kProgrammi[std::get<0>(GetParam())];
    const QString lingua = QLatin1String(std::get<1>(GetParam()));
    Risultato vecchio;
    {
        CartellaDelRilascio cartella(lingua);
        vecchio = avvia(p, cartella.programma());
    }
    Risultato nuovo;
    {
        // A first start on an empty data folder, with the same settings.
        QTemporaryDir radice;
        QDir(radice.path()).mkpath(QStringLiteral("bin"));
        QDir(radice.path()).mkpath(QStringLiteral("share"));
        QFile::link(predefiniti(), radice.filePath(QStringLiteral("share/ZUMAROpro")));
        scrivi(
            radice.filePath(QStringLiteral("bin/Zumaro.ini")),
            ("[Configurazione]\r\nLingua=" + lingua + "\r\nCartellaDati=" + radice.filePath("dati") + "\r\n")
                .toUtf8());
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        nuovo = avvia(p, radice.filePath(QStringLiteral("bin")));
        Z::ImpostaCartellaProgramma(QString());
    }
    for (const auto& m : vecchio.messaggi)
        ADD_FAILURE() << p.nome << ": " << m.text.toStdString();
    ASSERT_FALSE(nuovo.testi.isEmpty()) << p.nome;
    EXPECT_EQ(vecchio.testi, nuovo.testi) << p.nome;
    EXPECT_EQ(vecchio.titolo, nuovo.titolo);
    EXPECT_FALSE(vecchio.titolo.trimmed().endsWith(QLatin1Char('-'))) << vecchio.titolo.toStdString();
    EXPECT_TRUE(testsupport::testiDellAltraLingua(vecchio.testi, lingua).isEmpty())
        << testsupport::testiDellAltraLingua(vecchio.testi, lingua).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programmi, Avvio,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values("Italiano", "English")),
                         [](const auto& caso) {
                             return std::string(kProgrammi[std::get<0>(caso.param)].nome) + "_" +
                                    std::get<1>(caso.param);
                         });

} // namespace
