// Records of the database of calculated elements, written and read back on a
// temporary file made from the shipped schema: one round trip per table, the
// duplicate check, absent values stored as Null, older files without the
// column of the base element's Rw.

#include "vorn/teorico/archivio.h"

#include "tools/builder.h"

#include "platform/dao/dao.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vorn::teorico;

namespace {

// Saves records of calculated elements to a fresh database file and reads them back, to pin down
// which value lands in which column and what is stored as Null. A sample result passes through
// famigliaDi and campiRecord to become a list of field and value pairs, and salvaRecord writes
// that list to one table. The stored row is then checked raw through leggi or as an element
// through leggiElemento. The file is built before each test from a schema found under the
// SUITE_SOURCE_DIR environment variable, so that must be set.
QString schema() {
    return qEnvironmentVariable("SUITE_SOURCE_DIR") +
           QStringLiteral("/data/databases/Database_teorico/schema.sql");
}

// GoogleTest makes a new fixture object for each test, so each one starts with its own directory
// and empty tables, and a name saved by one test cannot count as a duplicate in another.
class Archivio : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A fatal failure in SetUp skips the test body, so no test runs on a file that was not
        // built; TearDown still runs.
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("Database_teorico.db"));
        datagen::DatabaseRecipe r;
        r.output = file;
        r.schemaPath = schema();
        const auto built = datagen::buildDatabase(r);
        ASSERT_TRUE(built) << built.error().toStdString();
    }
    // The default locale belongs to the whole process, so it is put back for the tests that follow
    // in the same binary.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The record of `tipo` from a result whose bands are 30 + k dB.
    Campi record(const char* tipo, const QString& nome, const ValoriRisultato& v = valori()) {
        const auto f = famigliaDi(QString::fromUtf8(tipo));
        EXPECT_TRUE(f);
        // The description is derived from the name, so "Muro" must come back with "descrizione di
        // Muro".
        const auto c = campiRecord(*f, QStringLiteral("descrizione di ") + nome, nome, v);
        EXPECT_TRUE(c) << c.error().toStdString();
        return *c;
    }

    // Values that could be mixed up differ on purpose: the mass is 216 as a shown text but 321 as
    // a number, so a test can tell which of the two a family stores.
    static ValoriRisultato valori() {
        ValoriRisultato v;
        v.IndiceRw = 52;
        v.AdattamentoC = -1;
        v.AdattamentoCtr = -5;
        v.FrequenzaCritica = 180.5;
        v.FattorePerditaInterno = 0.015;
        v.AreaElemento = 10.8;
        v.MassaSuperficialeElemento = 321;
        v.IndiceLnw = 78;
        v.AdattamentoCi = -11;
        v.IndiceDeltaRw = 9.5;
        // The two spectra differ in each band, 30 + k against 0.5 * k, so a check on one band also
        // shows which spectrum filled the column.
        for (int k = 0; k < vorn::models::kBandCount; ++k) {
            v.SpettroRisultato[k] = 30 + k;
            v.SpettroDeltaR[k] = 0.5 * k;
        }
        // These two are texts with a decimal comma, not numbers; campiRecord has to parse them,
        // and "120,5" must end up as 120.5.
        v.Text3 = QStringLiteral("120,5");
        v.Text4 = QStringLiteral("216");
        v.IndiceRwBase = 50.5;
        v.SpessoreRivestimento = 62.54;
        v.MassaRivestimento = 10.25;
        return v;
    }

    // One stored record as a map, Null fields as null variants.
    std::map<QString, QVariant> leggi(Tabella t, const QString& nome) {
        std::map<QString, QVariant> out;
        const dao::Database db = dao::Database::open(file, dao::OpenMode::ReadOnly);
        dao::Recordset rs = db.openTable(nomeTabella(t));
        // The index is chosen before seek, since seek looks the name up in the current index.
        rs.setIndex(QStringLiteral("Nome"));
        EXPECT_TRUE(rs.seek(nome)) << nome.toStdString();
        // Without a match the map stays empty, and the caller's first at() throws and fails the
        // test instead of comparing default values.
        if (rs.noMatch())
            return out;
        // The keys come from the columns the file really has, so a missing column is a missing
        // key, while a Null field is a key with a null variant.
        for (const QString& c : rs.fieldNames())
            out[c] = rs.field(c);
        return out;
    }

    // Deletes the directory with its databases when the fixture is destroyed.
    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(Archivio, AirborneRecordRoundTripAndReadBack) {
    ASSERT_EQ(salvaRecord(file, Tabella::PotereFonoisolante, record("SINGOLA", QStringLiteral("Muro"))),
              EsitoSalvataggio::Salvato);
    const auto r = leggi(Tabella::PotereFonoisolante, QStringLiteral("Muro"));
    EXPECT_EQ(r.at(QStringLiteral("Descrizione")).toString(), "descrizione di Muro");
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Rw (dB)")).toDouble(), 52);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Area (m²)")).toDouble(), 10.8);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("s (mm)")).toDouble(), 120.5);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("m' (kg/m²)")).toDouble(), 216);
    // The first and last bands check both ends of the column order: 50 Hz is k = 0, so 30 + 0, and
    // 5000 Hz is k = 20, so 30 + 20 = 50.
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("R - 50Hz (dB)")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("R - 5000Hz (dB)")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("C (dB)")).toDouble(), -1);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Ctr (dB)")).toDouble(), -5);
    // Nothing in valori() supplies an image, so the record must carry the word "senza" here, not a
    // Null.
    EXPECT_EQ(r.at(QStringLiteral("Immagine")).toString(), "senza");
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("fc (Hz)")).toDouble(), 180.5);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Eta int")).toDouble(), 0.015);

    // Searched in capitals on purpose: the lookup ignores case, yet the element returned keeps the
    // spelling it was saved with.
    const Lettura l = leggiElemento(file, QStringLiteral("MURO"));
    ASSERT_EQ(l.stato, Lettura::Stato::Trovato);
    EXPECT_EQ(l.elemento.nome, "Muro"); // as stored
    EXPECT_EQ(l.elemento.Rw, 52);
    EXPECT_EQ(l.elemento.area, 10.8);
    EXPECT_EQ(l.elemento.spessore, 120.5);
    EXPECT_EQ(l.elemento.massa, 216);
    EXPECT_EQ(l.elemento.R[3], 33);
    EXPECT_EQ(leggiElemento(file, QStringLiteral("Altro")).stato, Lettura::Stato::NonTrovato);
}

// The letter Ä matters here: SQLite's own case folding covers ASCII letters only, so a plain
// NOCASE comparison would take "Ä" and "ä" for two names.
TEST_F(Archivio, NamesCompareWithoutCaseWithinOneTableOnly) {
    ASSERT_EQ(salvaRecord(file, Tabella::PotereFonoisolante, record("SINGOLA", QStringLiteral("Parete Ä"))),
              EsitoSalvataggio::Salvato);
    // A duplicate is an ordinary outcome given back as a value, not an exception.
    EXPECT_EQ(salvaRecord(file, Tabella::PotereFonoisolante, record("SINGOLA", QStringLiteral("parete ä"))),
              EsitoSalvataggio::NomeEsistente);
    // The same name in another table of the file is another element.
    EXPECT_EQ(salvaRecord(file, Tabella::DRw, record("CONTROPLACCAGGIO", QStringLiteral("Parete Ä"))),
              EsitoSalvataggio::Salvato);
    // Quotes and wildcards are plain characters of a name.
    for (const char* n : {"Muro 'A'; DROP TABLE \"DRw\"", "Muro %", "Muro _"})
        EXPECT_EQ(salvaRecord(file, Tabella::PotereFonoisolante, record("SINGOLA", QString::fromUtf8(n))),
                  EsitoSalvataggio::Salvato)
            << n;
    EXPECT_EQ(leggiElemento(file, QStringLiteral("Muro 'A'; DROP TABLE \"DRw\"")).stato,
              Lettura::Stato::Trovato);
    // If names were used as LIKE patterns, the stored "Muro %" or "Muro _" could match this one.
    // The saves above test the other direction, as the pattern "Muro _" would find "Muro %" and
    // report a duplicate.
    EXPECT_EQ(leggiElemento(file, QStringLiteral("Muro X")).stato, Lettura::Stato::NonTrovato);
}

TEST_F(Archivio, LongNamesAndDescriptionsAreStoredWhole) {
    const QString nome(255, u'N');
    auto c = record("SINGOLA", nome);
    const QString lunga(2000, u'd');
    // Relies on campiRecord putting the description first in the list; if that order changes, this
    // line overwrites another field.
    c[0].second = lunga;
    ASSERT_EQ(salvaRecord(file, Tabella::PotereFonoisolante, c), EsitoSalvataggio::Salvato);
    const auto r = leggi(Tabella::PotereFonoisolante, nome);
    EXPECT_EQ(r.at(QStringLiteral("Nome")).toString(), nome);
    EXPECT_EQ(r.at(QStringLiteral("Descrizione")).toString(), lunga);
}

// The impact table takes its Ln columns from the same result spectrum that fills the R columns of
// the airborne table, while its rating comes from IndiceLnw and its Ci from AdattamentoCi.
TEST_F(Archivio, ImpactRecordRoundTrip) {
    ASSERT_EQ(salvaRecord(file, Tabella::LivelloCalpestio, record("CALPESTIO", QStringLiteral("Solaio"))),
              EsitoSalvataggio::Salvato);
    const auto r = leggi(Tabella::LivelloCalpestio, QStringLiteral("Solaio"));
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Lnw (dB)")).toDouble(), 78);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Ln - 50Hz (dB)")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Ln - 5000Hz (dB)")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Ci (dB)")).toDouble(), -11);
    // Not computed by the floor model: no value, not 0 dB.
    EXPECT_TRUE(r.at(QStringLiteral("Ci 50_5000 (dB)")).isNull());
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Area (m²)")).toDouble(), 10.8);
}

TEST_F(Archivio, LiningRecordStoresTheAreaAndTheBaseRwApart) {
    ASSERT_EQ(salvaRecord(file, Tabella::DRw, record("CONTROPLACCAGGIO", QStringLiteral("Rivestimento"))),
              EsitoSalvataggio::Salvato);
    const auto r = leggi(Tabella::DRw, QStringLiteral("Rivestimento"));
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("DRw (dB)")).toDouble(), 9.5);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Area (m²)")).toDouble(), 10.8);
    EXPECT_DOUBLE_EQ(r.at(kCampoRwBase).toDouble(), 50.5);
    // The lining layers with one decimal: 62.54 -> 62.5, 10.25 -> 10.3.
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("s (mm)")).toDouble(), 62.5);
    // 10.25 is exact in binary, so this is a true tie, and it must go up to 10.3; rounding half to
    // even would give 10.2.
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("m' (kg/m²)")).toDouble(), 10.3);
    // 80 Hz is the third band, k = 2, so 0.5 * 2 = 1.0. The bands of a lining come from
    // SpettroDeltaR; SpettroRisultato would give 32 here.
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("R - 80Hz (dB)")).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("C (dB)")).toDouble(), -1);

    // Without a base Rw and by the generic relation (no bands published).
    auto v = valori();
    v.IndiceRwBase.reset();
    // SpettroDeltaR, C and Ctr keep their values from valori(), yet the checks below want Null in
    // their columns: an improvement without a published result spectrum is stored as its single
    // number alone. An area of 0 likewise becomes Null.
    v.SpettroRisultato = {};
    v.AreaElemento = 0;
    ASSERT_EQ(salvaRecord(file, Tabella::DRw, record("CONTROSOFFITTO", QStringLiteral("Generico"), v)),
              EsitoSalvataggio::Salvato);
    const auto g = leggi(Tabella::DRw, QStringLiteral("Generico"));
    EXPECT_TRUE(g.at(kCampoRwBase).isNull());
    EXPECT_TRUE(g.at(QStringLiteral("Area (m²)")).isNull());
    for (const QString& b : campiBande(Tabella::DRw))
        EXPECT_TRUE(g.at(b).isNull()) << b.toStdString();
    EXPECT_TRUE(g.at(QStringLiteral("C (dB)")).isNull());
    EXPECT_TRUE(g.at(QStringLiteral("Ctr (dB)")).isNull());
    EXPECT_DOUBLE_EQ(g.at(QStringLiteral("DRw (dB)")).toDouble(), 9.5);
}

TEST_F(Archivio, OlderFilesWithoutTheBaseRwColumnStillTakeLinings) {
    {
        // A unique connection name keeps this raw Qt connection apart from others open in the
        // process.
        const QString name = QUuid::createUuid().toString();
        {
            // The database handle and the query live in this inner block because Qt wants them
            // destroyed before removeDatabase is called; otherwise it warns that the connection is
            // still in use.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE \"DRw\" DROP COLUMN \"Rw parete base (dB)\"")));
        }
        QSqlDatabase::removeDatabase(name);
    }
    ASSERT_EQ(salvaRecord(file, Tabella::DRw, record("CONTROPLACCAGGIO", QStringLiteral("Vecchio"))),
              EsitoSalvataggio::Salvato);
    const auto r = leggi(Tabella::DRw, QStringLiteral("Vecchio"));
    // The save must leave out the field the file has no column for and still store the rest, so
    // the key is absent here, not Null.
    EXPECT_FALSE(r.contains(kCampoRwBase));
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Area (m²)")).toDouble(), 10.8);
}

TEST_F(Archivio, CompositeWallsAndUnpublishedBands) {
    auto v = valori();
    v.SpettroRisultato = {}; // rated by single numbers: no band
    // This text would be refused if it were parsed, as "12a" is in a later test. The save succeeds
    // because a façade takes its mass from MassaSuperficialeElemento, hence 321 below.
    v.Text4 = QStringLiteral("not read");
    ASSERT_EQ(
        salvaRecord(file, Tabella::PotereFonoisolante, record("FACCIATA", QStringLiteral("Facciata"), v)),
        EsitoSalvataggio::Salvato);
    const auto r = leggi(Tabella::PotereFonoisolante, QStringLiteral("Facciata"));
    // Façades get the fixed values 100 and 0.01, not the 180.5 and 0.015 held in the result.
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("fc (Hz)")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("Eta int")).toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(r.at(QStringLiteral("m' (kg/m²)")).toDouble(), 321);
    for (const QString& b : campiBande(Tabella::PotereFonoisolante))
        EXPECT_TRUE(r.at(b).isNull()) << b.toStdString();
    // Read back, the bands are absent, never 0 dB.
    const Lettura l = leggiElemento(file, QStringLiteral("Facciata"));
    ASSERT_EQ(l.stato, Lettura::Stato::Trovato);
    for (const auto& b : l.elemento.R)
        EXPECT_FALSE(b);
}

TEST_F(Archivio, ShownTextsThatAreNoNumberStopTheRecord) {
    const auto f = famigliaDi(QStringLiteral("SINGOLA"));
    auto v = valori();
    v.Text3 = QStringLiteral("12a");
    const auto c = campiRecord(*f, QString(), QStringLiteral("x"), v);
    ASSERT_FALSE(c);
    // The error is the offending text itself, so a caller can show what could not be read.
    EXPECT_EQ(c.error(), "12a");
    // Starts again from good values, so that the empty text is the one thing that differs.
    v = valori();
    v.Text3.clear(); // empty: no value
    const auto e = campiRecord(*f, QString(), QStringLiteral("x"), v);
    ASSERT_TRUE(e);
    for (const auto& [campo, valore] : *e) {
        if (campo == u"s (mm)") {
            EXPECT_TRUE(valore.isNull());
        }
    }
}

TEST_F(Archivio, EmptyTableMissingFileAndMissingTable) {
    // An empty table has a state of its own, apart from NonTrovato, which needs at least one
    // stored record.
    EXPECT_EQ(leggiElemento(file, QStringLiteral("x")).stato, Lettura::Stato::TabellaVuota);
    EXPECT_THROW((void)leggiElemento(dir.filePath(QStringLiteral("manca.db")), QStringLiteral("x")),
                 dao::DaoError);
    EXPECT_THROW(verificaTabella(dir.filePath(QStringLiteral("manca.db")), Tabella::DRw), dao::DaoError);
    EXPECT_NO_THROW(verificaTabella(file, Tabella::DRw));
    const QString altro = dir.filePath(QStringLiteral("altro.db"));
    {
        // This recipe yields a valid database that lacks the two tables asked for below, so the
        // errors come from the missing table and not from a missing file.
        datagen::DatabaseRecipe r;
        r.output = altro;
        r.schemaPath = schema();
        r.layoutTable = QStringLiteral("Livello_calpestio");
        r.layoutAs = QStringLiteral("Livello_calpestio");
        ASSERT_TRUE(datagen::buildDatabase(r));
    }
    EXPECT_THROW(verificaTabella(altro, Tabella::PotereFonoisolante), dao::DaoError);
    EXPECT_THROW((void)salvaRecord(altro, Tabella::DRw, record("CONTROPLACCAGGIO", QStringLiteral("x"))),
                 dao::DaoError);
}

TEST_F(Archivio, NullFieldsReadAsAbsentNeverAsTheLastRecord) {
    ASSERT_EQ(salvaRecord(file, Tabella::PotereFonoisolante, record("SINGOLA", QStringLiteral("Pieno"))),
              EsitoSalvataggio::Salvato);
    {
        // Written directly through the recordset, because campiRecord would fill further columns;
        // here just the name is set and the rest stays Null.
        dao::Database db = dao::Database::open(file, dao::OpenMode::ReadWrite);
        dao::Recordset rs = db.openTable(QStringLiteral("Potere_fonoisolante"));
        rs.addNew();
        rs.setField(QStringLiteral("Nome"), QStringLiteral("Vuoto"));
        rs.update();
    }
    // The full record is read first, so that values left over from it would show up in the empty
    // one.
    ASSERT_EQ(leggiElemento(file, QStringLiteral("Pieno")).stato, Lettura::Stato::Trovato);
    const Lettura l = leggiElemento(file, QStringLiteral("Vuoto"));
    ASSERT_EQ(l.stato, Lettura::Stato::Trovato);
    const auto& e = l.elemento;
    EXPECT_FALSE(e.descrizione);
    EXPECT_FALSE(e.Rw);
    EXPECT_FALSE(e.area);
    EXPECT_FALSE(e.C);
    EXPECT_FALSE(e.Ctr);
    EXPECT_FALSE(e.spessore);
    EXPECT_FALSE(e.massa);
    for (const auto& b : e.R)
        EXPECT_FALSE(b);
}
