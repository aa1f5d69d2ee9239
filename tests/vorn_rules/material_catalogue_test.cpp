// The material catalogue on a stand-in reader: one read per table, a reread
// after an edit, read errors returned, and the model the lists are built from.

#include "vorn/rules/db_table.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/material_catalogue.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace vorn::rules;
using materiali::CatalogoMateriali;
using materiali::Famiglia;
using services::DbRecord;
using services::DbResult;
using services::DbTable;

namespace {

// Name and keyword are QVariants so that a test can pass QVariant() for a Null field, which is a
// different input from an empty text.
DbRecord riga(const QVariant& nome, const QVariant& parola, double spessore) {
    return {{col::Materiale, nome}, {col::ParolaChiave, parola}, {col::Spessore, spessore}};
}

// A reader of tables held in memory, counting its calls (openings of the
// file) and the reads of each table.
struct LettoreFinto {
    // Looked up at each read, so a test edits the source by changing this map after the catalogue
    // has been built.
    std::map<QString, DbTable> tabelle;
    std::map<QString, int> chiamate;
    int aperture = 0;
    // The returned function holds a pointer to this object, so the object must stay in place and
    // outlive the catalogue that uses it. It gives one result per name asked, in the order asked.
    materiali::LettoreTabella lettore() {
        return [this](const QStringList& nomi) {
            // Raised once per call whatever the number of names: one request for three tables adds
            // 1 here and 1 to each table's own count.
            ++aperture;
            std::vector<DbResult> out;
            for (const QString& t : nomi) {
                ++chiamate[t];
                // A table that is not in the map becomes an error in its own slot, so the other
                // tables of the same request are still delivered. The tests compare this text in
                // full.
                if (auto it = tabelle.find(t); it != tabelle.end())
                    out.push_back(it->second);
                else
                    out.push_back(std::unexpected(QStringLiteral("no such table: ") + t));
            }
            return out;
        };
    }
};

} // namespace

TEST(MaterialCatalogue, EachTableIsReadOnceAndOnlyAnEditReadsItAgain) {
    LettoreFinto finto;
    finto.tabelle[QStringLiteral("Modulo_A1")].rows = {
        riga(QStringLiteral("Calcestruzzo"), QStringLiteral("cls"), 200)};
    finto.tabelle[QStringLiteral("Modulo_A2")].rows = {riga(QStringLiteral("Lana"), QVariant(), 40)};
    CatalogoMateriali c(finto.lettore());
    EXPECT_FALSE(c.letta(Famiglia::Strutturale));
    // Six requests over two tables; the counts below stay at 1 each because the later rounds are
    // answered from what the catalogue already holds.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(c.tabella(Famiglia::Strutturale));
        ASSERT_TRUE(c.tabella(Famiglia::Fibrosa));
    }
    EXPECT_EQ(finto.chiamate[QStringLiteral("Modulo_A1")], 1);
    EXPECT_EQ(finto.chiamate[QStringLiteral("Modulo_A2")], 1);
    // Counts tables read, not requests.
    EXPECT_EQ(c.letture(), 2);
    // Letter case ignored, as the database's own index.
    const DbRecord* r = c.cerca(Famiglia::Strutturale, QStringLiteral("CALCESTRUZZO"));
    // An assertion that stops the test, since the pointer is dereferenced on the next line.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(numberField(*r, col::Spessore), 200.0);
    EXPECT_EQ(c.cerca(Famiglia::Resiliente, QStringLiteral("Calcestruzzo")), nullptr); // not read

    // An edit: the new value after one more read of that table only.
    finto.tabelle[QStringLiteral("Modulo_A1")].rows = {
        riga(QStringLiteral("Calcestruzzo"), QStringLiteral("cls"), 250)};
    // The source already says 250, but a lookup does not go back to it: the held 200 stands until
    // rileggi is called.
    EXPECT_EQ(numberField(*c.cerca(Famiglia::Strutturale, QStringLiteral("Calcestruzzo")), col::Spessore),
              200.0);
    ASSERT_TRUE(c.rileggi(Famiglia::Strutturale));
    EXPECT_EQ(numberField(*c.cerca(Famiglia::Strutturale, QStringLiteral("Calcestruzzo")), col::Spessore),
              250.0);
    EXPECT_EQ(finto.chiamate[QStringLiteral("Modulo_A1")], 2);
    EXPECT_EQ(finto.chiamate[QStringLiteral("Modulo_A2")], 1);
}

TEST(MaterialCatalogue, TheStartReadsTheThreeTablesThroughOneOpening) {
    LettoreFinto finto;
    for (const char* t : {"Modulo_A1", "Modulo_A2", "Modulo_A3"})
        finto.tabelle[QString::fromLatin1(t)].rows = {riga(QStringLiteral("M"), QStringLiteral("k"), 1)};
    CatalogoMateriali c(finto.lettore());
    // Reads whatever is not held yet. The second call finds all three tables present and does not
    // open the source, which the single opening counted below confirms.
    ASSERT_TRUE(c.leggiTutte());
    ASSERT_TRUE(c.leggiTutte()); // nothing left to read
    for (Famiglia f : {Famiglia::Strutturale, Famiglia::Fibrosa, Famiglia::Resiliente})
        ASSERT_TRUE(c.tabella(f));
    EXPECT_EQ(finto.aperture, 1);
    EXPECT_EQ(c.letture(), 3);

    // The first table that fails gives the error; the others are kept and not read again.
    LettoreFinto rotto;
    rotto.tabelle[QStringLiteral("Modulo_A1")].rows = {riga(QStringLiteral("M"), QStringLiteral("k"), 1)};
    CatalogoMateriali d(rotto.lettore());
    // Only Modulo_A1 exists here, so both other tables fail. The error returned is that of
    // Modulo_A2, the first failure in table order, while Modulo_A1 stays loaded.
    const auto esito = d.leggiTutte();
    ASSERT_FALSE(esito);
    EXPECT_EQ(esito.error(), QStringLiteral("no such table: Modulo_A2"));
    EXPECT_TRUE(d.letta(Famiglia::Strutturale));
    EXPECT_FALSE(d.letta(Famiglia::Resiliente));
    // A table with no rows is still a good read; only a missing one is an error.
    rotto.tabelle[QStringLiteral("Modulo_A2")] = {};
    rotto.tabelle[QStringLiteral("Modulo_A3")] = {};
    ASSERT_TRUE(d.leggiTutte());
    // The retry asks only for the two tables that failed, so Modulo_A1 stays at one read while the
    // openings go from 1 to 2.
    EXPECT_EQ(rotto.chiamate[QStringLiteral("Modulo_A1")], 1);
    EXPECT_EQ(rotto.aperture, 2);
}

TEST(MaterialCatalogue, ReadErrorsAreReturnedAndAFailedRereadKeepsTheTable) {
    LettoreFinto finto;
    finto.tabelle[QStringLiteral("Modulo_A1")].rows = {
        riga(QStringLiteral("Mattone"), QStringLiteral("laterizio"), 120)};
    CatalogoMateriali c(finto.lettore());
    // An absent table: the reader's reason, and it is asked again at the next need.
    const auto assente = c.tabella(Famiglia::Resiliente);
    ASSERT_FALSE(assente);
    EXPECT_EQ(assente.error(), QStringLiteral("no such table: Modulo_A3"));
    // A failure is not remembered: the second request goes to the reader again, which makes the
    // count 2.
    EXPECT_FALSE(c.tabella(Famiglia::Resiliente));
    EXPECT_EQ(finto.chiamate[QStringLiteral("Modulo_A3")], 2);

    ASSERT_TRUE(c.tabella(Famiglia::Strutturale));
    // Taking the table away makes the reread fail. The rows read before must survive that, so the
    // old table may be replaced only after a good read.
    finto.tabelle.erase(QStringLiteral("Modulo_A1"));
    const auto riletta = c.rileggi(Famiglia::Strutturale);
    ASSERT_FALSE(riletta);
    EXPECT_EQ(riletta.error(), QStringLiteral("no such table: Modulo_A1"));
    EXPECT_NE(c.cerca(Famiglia::Strutturale, QStringLiteral("Mattone")), nullptr);

    // No source at all, and a new source forgets what the old one gave.
    CatalogoMateriali senza;
    // A catalogue built without a reader returns an error on request instead of calling an empty
    // function.
    EXPECT_FALSE(senza.tabella(Famiglia::Fibrosa));
    // Tables held from the earlier reader are dropped, otherwise rows of one database could be
    // shown as those of another.
    c.impostaLettore(finto.lettore());
    EXPECT_FALSE(c.letta(Famiglia::Strutturale));
}

TEST(MaterialCatalogue, TheFileReaderReportsAMissingFileAndAFileThatIsNoDatabase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString assente = dir.filePath(QStringLiteral("Database.db"));
    const auto r1 =
        materiali::lettoreDatabase(assente)({QStringLiteral("Modulo_A1"), QStringLiteral("Modulo_A2")});
    // Even when the file cannot be opened there is one result per name, so a caller can pair
    // results with names by position.
    ASSERT_EQ(r1.size(), 2u);
    for (const auto& r : r1) {
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error().isEmpty());
    }
    const QString testo = dir.filePath(QStringLiteral("Testo.db"));
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and opens as a file, so the error expected below has to come from reading it
    // as a database.
    f.write("not a database, only text carrying the name\n");
    // Closing writes the buffered text to disk before the catalogue opens the same path.
    f.close();
    CatalogoMateriali c(materiali::lettoreDatabase(testo));
    const auto r2 = c.tabella(Famiglia::Strutturale);
    ASSERT_FALSE(r2);
    EXPECT_FALSE(r2.error().isEmpty());
}

TEST(MaterialCatalogue, TheModelListsNamedRowsInTableOrderAndCountsTheOthers) {
    DbTable t;
    t.rows = {riga(QStringLiteral("B"), QStringLiteral("k1"), 1), riga(QVariant(), QStringLiteral("k2"), 2),
              riga(QStringLiteral(""), QVariant(), 3), riga(QStringLiteral("A"), QVariant(), 4)};
    // Of the four rows, k2 has a Null name and the third an empty one, which makes two without a
    // name. Rows three and four have no keyword, which also makes two: the keyword count includes
    // rows that are not listed.
    const materiali::ModelloFamiglia m = materiali::modelloFamiglia(t);
    ASSERT_EQ(m.voci.size(), 2u);
    EXPECT_EQ(m.voci[0].name, QStringLiteral("B"));
    EXPECT_EQ(m.voci[0].keyword, QStringLiteral("k1"));
    EXPECT_EQ(m.voci[1].name, QStringLiteral("A"));
    EXPECT_FALSE(m.voci[1].keyword);
    EXPECT_EQ(m.senzaNome, 2);
    EXPECT_EQ(m.senzaParolaChiave, 2);
}

// The file reader names a stored number no model can use with its record and field, and hands on no
// table for a model to compute from; a table of good numbers, empty fields and 0 reads whole.
TEST(MaterialCatalogue, TheFileReaderNamesADamagedStoredNumber) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("materiali.db"));
    // The column names hold spaces, brackets and accented letters, so they stand in double quotes
    // in the SQL and go through fromUtf8.
    const QString ddl = QString::fromUtf8(
        "CREATE TABLE Modulo_A1 (Materiale TEXT, \"s (mm)\" REAL, \"Densità (kg/m³)\" REAL, "
        "\"Fattore di perdita interna\" REAL, \"Modulo di Young E (GPa)\" REAL)");
    const struct {
        const char* campo;
        // A REAL column in SQLite keeps text it cannot convert as text, so "abc" and "2400,5"
        // reach the reader as strings. The first is refused and the second, with its decimal
        // comma, is accepted.
        QVariant valore; // in the second of two records
        bool danneggiato;
    } casi[] = {
        {"Densità (kg/m³)", QStringLiteral("abc"), true},
        {"Densità (kg/m³)", -2400.0, true},
        {"s (mm)", QStringLiteral("1e999"), true},
        {"Fattore di perdita interna", 2.0, true},
        {"Modulo di Young E (GPa)", 1e308, true},
        {"Densità (kg/m³)", QStringLiteral("2400,5"), false},
        {"Fattore di perdita interna", QVariant(), false},
        {"s (mm)", 0.0, false},
    };
    int n = 0;
    for (const auto& c : casi) {
        // Qt keeps connections in a registry by name, so each case takes its own: caso1, caso2 and
        // so on.
        const QString nome = QStringLiteral("caso%1").arg(++n);
        {
            // The connection and its query live in an inner block because removeDatabase, called
            // after it, needs every object that uses the connection to be gone.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // All cases share one file, so the table of the case before is dropped first.
            ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE IF EXISTS Modulo_A1")));
            ASSERT_TRUE(q.exec(ddl));
            ASSERT_TRUE(
                q.exec(QString::fromUtf8("INSERT INTO Modulo_A1 VALUES ('Buono', 100, 1800, 0.01, 20)")));
            ASSERT_TRUE(
                q.exec(QString::fromUtf8("INSERT INTO Modulo_A1 VALUES ('Provato', 100, 1800, 0.01, 20)")));
            // A column name cannot be bound as a parameter, so it is put into the text; the value
            // is bound, and an empty QVariant is stored as Null.
            ASSERT_TRUE(
                q.prepare(QStringLiteral("UPDATE Modulo_A1 SET \"%1\" = ? WHERE Materiale = 'Provato'")
                              .arg(QString::fromUtf8(c.campo))));
            q.addBindValue(c.valore);
            ASSERT_TRUE(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
        // Reads through the service and not through the writing connection, which is already
        // closed and removed.
        const DbResult r = services::readTable(file, QStringLiteral("Modulo_A1"));
        if (!c.danneggiato) {
            ASSERT_TRUE(r) << r.error().toStdString();
            // Both records must come back, the one with the empty or 0 field included.
            EXPECT_EQ(r->rows.size(), 2U);
            continue;
        }
        ASSERT_FALSE(r) << c.campo;
        // The message has to name the record by its Materiale and the column as stored. The
        // untouched record "Buono" comes first in the table, so naming the wrong row would show.
        EXPECT_TRUE(r.error().contains(
            QStringLiteral("record \"Provato\": the field \"%1\" holds").arg(QString::fromUtf8(c.campo))))
            << r.error().toStdString();
    }
}
