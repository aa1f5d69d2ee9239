/*
 * Exercises the dao layer on real SQLite files: a test builds a small database in a temporary
 * directory, opens it with Database::open, takes a Recordset from openTable, and often reads the
 * outcome back from the file with plain SQL through scalar. Records are reached by seek after
 * setIndex or by walking with moveFirst, eof and moveNext. Changes follow the order edit or
 * addNew, then setField, then update, and a refused update leaves its change pending until
 * cancelUpdate, a new start or a successful retry. Errors are expected as DaoError naming the file
 * and table at hand.
 */
#include "fixture.h"
#include "platform/dao/dao.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>

#include <limits>

using namespace dao;

namespace {

// GoogleTest builds a new fixture object for each test, so these tests start from their own new
// file and can change rows or add triggers without touching one another.
class DaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp keeps the test body from running, so no test works on a path
        // in a directory that was not created.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Materiali.db"));
        // The tests count on these three rows and on their insertion order: "Zinco" has a value in
        // all its fields, "Perchè" has Null in three of them, and "ÉCRAN" starts with a letter
        // outside ASCII. The column names hold spaces, an apostrophe, accents and double quotes,
        // doubled here as SQL asks, so that the quoting of names is tested along with the data.
        runSql(
            path,
            {
                QStringLiteral(
                    "CREATE TABLE \"Modulo_A1\" (\"Materiale\" VARCHAR(255), \"Parola chiave\" VARCHAR(255), "
                    "\"s (mm)\" DOUBLE, \"Densità (kg/m³)\" DOUBLE, \"m' (kg/m²)\" DOUBLE, "
                    "\"Sigma_a 10^12 (Kg/msPa)\" DOUBLE, \"R - 50Hz (dB)\" DOUBLE, \"Nota \"\"breve\"\"\" "
                    "TEXT, "
                    "\"fonoassorbente\" BOOLEAN)"),
                QStringLiteral(
                    "CREATE UNIQUE INDEX \"Materiale\" ON \"Modulo_A1\" (\"Materiale\" COLLATE NOCASE)"),
                QStringLiteral(
                    "INSERT INTO \"Modulo_A1\" VALUES ('Zinco', 'generale', 1, 7100, 7.1, 3.5, 20, 'a', 0)"),
                QStringLiteral(
                    "INSERT INTO \"Modulo_A1\" VALUES ('Perchè', 'porte', 40, 600, 24, NULL, NULL, NULL, 1)"),
                QStringLiteral(
                    "INSERT INTO \"Modulo_A1\" VALUES ('ÉCRAN', 'vetrate', 6, 2500, 15, 1.5, 25, 'c', 0)"),
                QStringLiteral("CREATE TABLE \"Say \"\"hi\"\"\" (\"Nome\" TEXT)"),
                QStringLiteral("INSERT INTO \"Say \"\"hi\"\"\" VALUES ('quoted')"),
            });
    }

    // Counts with SQL on the file instead of asking a Recordset, so a count kept wrongly by the
    // Recordset cannot confirm itself. The name is quoted because a table name may hold quotes or
    // spaces.
    int rowCount(const QString& table = QStringLiteral("Modulo_A1")) const {
        return scalar(path, QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table)).toInt();
    }

    // The directory and the file in it are removed when the fixture is destroyed. That comes after
    // the locals of the test body are gone, so a Database opened there has been destroyed by then.
    QTemporaryDir dir;
    QString path;
};

TEST_F(DaoTest, SeekIgnoresCaseIncludingAccentedLetters) {
    Database db = Database::open(path, OpenMode::ReadOnly);
    // Table and index are both asked for in lower case, while they are stored as "Modulo_A1" and
    // "Materiale": names are matched without regard to case, just as the keys are.
    Recordset rs = db.openTable(QStringLiteral("modulo_a1"));
    rs.setIndex(QStringLiteral("materiale"));

    // SQLite's NOCASE folds only the ASCII letters. It matches "zinco" with "Zinco" by itself, but
    // takes "PERCHÈ" and "Perchè" for different texts, so the accented cases pass only if seek
    // folds case beyond what the index does.
    const struct {
        const char* key;
        const char* stored;
    } cases[] = {{"zinco", "Zinco"},
                 {"PERCHÈ", "Perchè"},
                 {"perchè", "Perchè"},
                 {"écran", "ÉCRAN"},
                 {"Écran", "ÉCRAN"}};
    for (const auto& c : cases) {
        // The same Recordset serves one seek after another, so a match must not depend on where
        // the previous one left it.
        ASSERT_TRUE(rs.seek(QString::fromUtf8(c.key))) << c.key;
        EXPECT_FALSE(rs.noMatch());
        EXPECT_EQ(rs.field(QStringLiteral("Materiale")).toString(), QString::fromUtf8(c.stored)) << c.key;
    }
    // An accent is a different letter, not a case: "perche" is not "Perchè".
    EXPECT_FALSE(rs.seek(QStringLiteral("perche")));
    EXPECT_TRUE(rs.noMatch());
    // No current record after a failed seek: reading fails instead of showing another record.
    EXPECT_THROW(rs.field(QStringLiteral("Materiale")), DaoError);
    EXPECT_THROW(rs.edit(), DaoError);
}

TEST_F(DaoTest, IndexesOfTheSameNameOnTwoTables) {
    // Index names are unique across a whole SQLite database, so two tables cannot both own an
    // index called "Nome". Here they are stored as "Rw_laboratorio.Nome" and "Infissi.Nome", and
    // setIndex is given only the part after the table name.
    runSql(path,
           {
               QStringLiteral("CREATE TABLE Rw_laboratorio (Nome VARCHAR(255), \"Rw (dB)\" DOUBLE)"),
               QStringLiteral(
                   "CREATE UNIQUE INDEX \"Rw_laboratorio.Nome\" ON Rw_laboratorio (Nome COLLATE NOCASE)"),
               QStringLiteral("CREATE TABLE Infissi (Nome VARCHAR(255), \"Rw (dB)\" DOUBLE)"),
               QStringLiteral("CREATE UNIQUE INDEX \"Infissi.Nome\" ON Infissi (Nome COLLATE NOCASE)"),
               QStringLiteral("INSERT INTO Rw_laboratorio VALUES ('Tramezzo', 40)"),
               QStringLiteral("INSERT INTO Infissi VALUES ('TRAMEZZO', 33)"),
           });
    Database db = Database::open(path, OpenMode::ReadOnly);
    // Both tables hold the same key in different case but with different values, 40 and 33, so an
    // index taken from the wrong table would show up in the number read.
    for (const auto& [table, rw] : {std::pair{"Rw_laboratorio", 40.0}, std::pair{"Infissi", 33.0}}) {
        Recordset rs = db.openTable(QString::fromLatin1(table));
        rs.setIndex(QStringLiteral("Nome"));
        ASSERT_TRUE(rs.seek(QStringLiteral("tramezzo"))) << table;
        EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Rw (dB)")).toDouble(), rw);
        // "Materiale" does exist as an index in this file, but on Modulo_A1. It must be refused
        // for another table, not found just because the database has it.
        EXPECT_THROW(rs.setIndex(QStringLiteral("Materiale")), DaoError);
    }
}

TEST_F(DaoTest, WalksStoredOrderOrIndexOrder) {
    Database db = Database::open(path, OpenMode::ReadOnly);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    EXPECT_EQ(rs.recordCount(), 3);
    QStringList stored;
    // No index is set yet, so the walk follows the order in which the rows were inserted.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        stored << rs.field(QStringLiteral("Materiale")).toString();
    EXPECT_EQ(stored,
              (QStringList{QStringLiteral("Zinco"), QStringLiteral("Perchè"), QStringLiteral("ÉCRAN")}));

    rs.setIndex(QStringLiteral("Materiale"));
    QStringList indexed;
    // The first walk left the Recordset at its end, so moveFirst is needed to start again, now in
    // the order of the index.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        indexed << rs.field(QStringLiteral("Materiale")).toString();
    // Case-insensitive order: "Perchè" < "Zinco" < "ÉCRAN" (É sorts after the ASCII letters).
    EXPECT_EQ(indexed,
              (QStringList{QStringLiteral("Perchè"), QStringLiteral("Zinco"), QStringLiteral("ÉCRAN")}));
    // The loop stops with eof true. Stepping on from there is an error, not a silent stay at the
    // end, so a caller has to test eof before moveNext.
    EXPECT_THROW(rs.moveNext(), DaoError);
}

TEST_F(DaoTest, FieldsWithSymbolsInTheirNamesAndStoredColumnOrder) {
    Database db = Database::open(path, OpenMode::ReadOnly);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    // Positions count from 0 in the order of CREATE TABLE: "Materiale" is 0, "Parola chiave" 1, "s
    // (mm)" 2 and the density 3.
    EXPECT_EQ(rs.fieldNames().value(3), QStringLiteral("Densità (kg/m³)"));
    // Nothing has moved the Recordset yet: openTable leaves it on the first stored record,
    // "Zinco", whose density is 7100.
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Densità (kg/m³)")).toDouble(), 7100.0);
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("m' (kg/m²)")).toDouble(), 7.1);
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Sigma_a 10^12 (Kg/msPa)")).toDouble(), 3.5);
    // Stored as "R - 50Hz (dB)"; field names are found in any letter case.
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("r - 50hz (db)")).toDouble(), 20.0);
    // Callers pass the name as it is, with single quote marks. The doubled ones in the SQL above
    // are only escaping.
    EXPECT_EQ(rs.field(QStringLiteral("Nota \"breve\"")).toString(), QStringLiteral("a"));
    // Dropping the accent makes it another name, as it does for keys. The error has to carry the
    // file, the table and the field asked for, so that a message shown to a user says where the
    // problem is.
    try {
        (void)rs.field(QStringLiteral("Densita"));
        FAIL() << "unknown field accepted";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.table(), QStringLiteral("Modulo_A1"));
        EXPECT_TRUE(e.text().contains(QStringLiteral("Densita")));
    }
}

TEST_F(DaoTest, NullStaysNullAndNeverCarriesOver) {
    Database db = Database::open(path, OpenMode::ReadOnly);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    // Makes sure that the first record has a value here. Without it, the Null expected on the next
    // record would not prove that the old 3.5 was dropped.
    ASSERT_FALSE(rs.isNull(QStringLiteral("Sigma_a 10^12 (Kg/msPa)")));
    rs.moveNext(); // "Perchè", whose thermal and band values are Null
    for (const char* f : {"Sigma_a 10^12 (Kg/msPa)", "R - 50Hz (dB)", "Nota \"breve\""}) {
        const QVariant v = rs.field(QString::fromUtf8(f));
        EXPECT_TRUE(v.isNull()) << f;
        // A stricter check than isNull: a QVariant can be null and still carry a type. A Null
        // field has to come back as the empty QVariant, without one.
        EXPECT_FALSE(v.isValid()) << f;
    }
    // After a record of Nulls the values must come back: "ÉCRAN" holds 1.5 in this field.
    rs.moveNext();
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Sigma_a 10^12 (Kg/msPa)")).toDouble(), 1.5);
}

TEST_F(DaoTest, AddEditDeleteAndNumbersFromText) {
    {
        // The inner block destroys the Database before the checks at the end, which then read what
        // has reached the file.
        Database db = Database::open(path, OpenMode::ReadWrite);
        Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
        rs.addNew();
        rs.setField(QStringLiteral("Materiale"), QStringLiteral("Gesso"));
        rs.setField(QStringLiteral("s (mm)"), QStringLiteral("12,5")); // typed with a decimal comma
        // A decimal point is accepted as well as a comma, so this is stored as 680.
        rs.setField(QStringLiteral("Densità (kg/m³)"), QStringLiteral("680.0"));
        rs.setField(QStringLiteral("fonoassorbente"), true);
        // An empty QVariant is the way to write Null; an empty text would be refused in this
        // number field.
        rs.setField(QStringLiteral("Sigma_a 10^12 (Kg/msPa)"), QVariant());
        rs.update();
        // The count follows the write at once, from 3 to 4, without opening the table again.
        EXPECT_EQ(rs.recordCount(), 4);

        rs.setIndex(QStringLiteral("Materiale"));
        // The record added a moment ago is found through the index, again in another letter case.
        ASSERT_TRUE(rs.seek(QStringLiteral("GESSO")));
        EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("s (mm)")).toDouble(), 12.5);
        EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Densità (kg/m³)")).toDouble(), 680.0);
        EXPECT_TRUE(rs.field(QStringLiteral("fonoassorbente")).toBool());
        EXPECT_TRUE(rs.isNull(QStringLiteral("Sigma_a 10^12 (Kg/msPa)")));

        rs.edit();
        rs.setField(QStringLiteral("m' (kg/m²)"), 8.5);
        // A number field refuses an empty or non-numeric text, before anything is written.
        EXPECT_THROW(rs.setField(QStringLiteral("s (mm)"), QString()), DaoError);
        // A refused setField must not spoil the pending edit: the 8.5 set before these refusals is
        // still written by the update further down.
        EXPECT_THROW(rs.setField(QStringLiteral("s (mm)"), QStringLiteral("abc")), DaoError);
        // With both a point and a comma the text is refused; it is not guessed to mean 1234.5.
        EXPECT_THROW(rs.setField(QStringLiteral("s (mm)"), QStringLiteral("1.234,5")), DaoError);
        // SQLite would store a NaN as Null; it is refused like a text that is no number.
        EXPECT_THROW(rs.setField(QStringLiteral("s (mm)"), std::numeric_limits<double>::quiet_NaN()),
                     DaoError);
        // This column is TEXT, so the refusal of NaN is not tied to number fields, and it holds
        // for float as well as double.
        EXPECT_THROW(rs.setField(QStringLiteral("Nota \"breve\""), std::numeric_limits<float>::quiet_NaN()),
                     DaoError);
        // Spaces around the number, a decimal comma and an exponent are accepted together: 1.5
        // times 10 gives the 15 read back below.
        rs.setField(QStringLiteral("Sigma_a 10^12 (Kg/msPa)"), QStringLiteral(" 1,5E+1 "));
        rs.update();
        // After update the edited record is still the current one, so its new values can be read
        // without another seek.
        EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("m' (kg/m²)")).toDouble(), 8.5);
        EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("Sigma_a 10^12 (Kg/msPa)")).toDouble(), 15.0);
        EXPECT_EQ(rs.field(QStringLiteral("Materiale")).toString(), QStringLiteral("Gesso"));

        ASSERT_TRUE(rs.seek(QStringLiteral("zinco")));
        // The deleted record leaves no current record behind, so reading throws instead of showing
        // a neighbour. The index stays set, and the seek below can still search and find nothing.
        rs.deleteCurrent();
        EXPECT_THROW(rs.field(QStringLiteral("Materiale")), DaoError);
        EXPECT_EQ(rs.recordCount(), 3);
        EXPECT_FALSE(rs.seek(QStringLiteral("Zinco")));
    }
    // Three rows at the start, plus "Gesso", minus "Zinco".
    EXPECT_EQ(rowCount(), 3);
    EXPECT_DOUBLE_EQ(
        scalar(path, QStringLiteral("SELECT \"m' (kg/m²)\" FROM Modulo_A1 WHERE Materiale='Gesso'"))
            .toDouble(),
        8.5);
}

TEST_F(DaoTest, AnEmptyTextIsStoredAsTextAndOnlyAnEmptyVariantAsNull) {
    {
        Database db = Database::open(path, OpenMode::ReadWrite);
        Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
        rs.addNew();
        rs.setField(QStringLiteral("Materiale"), QStringLiteral("Vuoto"));
        rs.setField(QStringLiteral("Parola chiave"), QString()); // a null QString is still the empty text
        // The counterpart of the null QString above: a QString that is empty but not null. Both
        // have to end up as the same empty text in the file.
        rs.setField(QStringLiteral("Nota \"breve\""), QStringLiteral(""));
        rs.update();
        rs.setIndex(QStringLiteral("Materiale"));
        ASSERT_TRUE(rs.seek(QStringLiteral("vuoto")));
        EXPECT_FALSE(rs.isNull(QStringLiteral("Parola chiave")));
        EXPECT_EQ(rs.field(QStringLiteral("Parola chiave")).toString(), QString());

        // Clearing a text that had a value keeps an empty text, not Null.
        ASSERT_TRUE(rs.seek(QStringLiteral("Zinco")));
        rs.edit();
        rs.setField(QStringLiteral("Parola chiave"), QString());
        // Only the type of the argument differs from the line before: a QString clears the field
        // to an empty text, a QVariant without a value clears it to Null.
        rs.setField(QStringLiteral("Nota \"breve\""), QVariant());
        rs.update();
    }
    // SQLite's typeof tells an empty text from Null, which toString would turn into the same empty
    // string. The field name is placed between double quotes in the SQL, so callers must pass any
    // quote inside it already doubled.
    const auto typeOf = [&](const char* field, const char* name) {
        return scalar(path, QStringLiteral("SELECT typeof(\"%1\") FROM Modulo_A1 WHERE Materiale = '%2'")
                                .arg(QString::fromUtf8(field), QString::fromUtf8(name)))
            .toString();
    };
    EXPECT_EQ(typeOf("Parola chiave", "Vuoto"), QStringLiteral("text"));
    EXPECT_EQ(typeOf("Nota \"\"breve\"\"", "Vuoto"), QStringLiteral("text"));
    EXPECT_EQ(typeOf("Parola chiave", "Zinco"), QStringLiteral("text"));
    EXPECT_EQ(typeOf("Nota \"\"breve\"\"", "Zinco"), QStringLiteral("null"));
}

TEST_F(DaoTest, DeleteWhileWalkingVisitsEveryOtherRecordOnce) {
    Database db = Database::open(path, OpenMode::ReadWrite);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    QStringList seen;
    // Deleting inside the loop leaves no current record, yet moveNext must still know the place
    // and go to the record after the deleted one. If it did not, "ÉCRAN" would be skipped or the
    // loop would throw.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString name = rs.field(QStringLiteral("Materiale")).toString();
        seen << name;
        if (name == QStringLiteral("Perchè"))
            rs.deleteCurrent();
    }
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Zinco"), QStringLiteral("Perchè"), QStringLiteral("ÉCRAN")}));
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(DaoTest, FailedWriteLeavesNothingHalfWritten) {
    // A trigger writes a second table and then aborts: neither change may stay.
    runSql(path,
           {
               QStringLiteral("CREATE TABLE Registro (Nome TEXT)"),
               QStringLiteral(
                   "CREATE TRIGGER rifiuta AFTER INSERT ON Modulo_A1 WHEN new.Materiale = 'Rotto' "
                   "BEGIN INSERT INTO Registro VALUES (new.Materiale); SELECT RAISE(ABORT, 'refused'); END"),
           });
    Database db = Database::open(path, OpenMode::ReadWrite);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    rs.addNew();
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("Rotto"));
    try {
        // The insert reaches the table before the AFTER trigger runs, so the refusal comes when
        // both tables have already been changed within the statement.
        rs.update();
        FAIL() << "the write did not fail";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.table(), QStringLiteral("Modulo_A1"));
    }
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rowCount(), 3);
    // The row that the trigger wrote before aborting has to be gone as well, not only the one that
    // the Recordset was adding.
    EXPECT_EQ(rowCount(QStringLiteral("Registro")), 0);

    // A duplicate key (other case) is refused by the unique index, and the
    // connection stays usable afterwards.
    rs.addNew();
    // The refused "Rotto" was not cancelled: addNew starts a new record over one that is still
    // pending.
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("ZINCO"));
    EXPECT_THROW(rs.update(), DaoError);
    // The same for a case that only an accented letter shows, by a new record or a rename.
    rs.addNew();
    // The NOCASE index would let this through, since it takes "È" and "è" for different letters.
    // The refusal has to come from a comparison in the dao layer that folds accented letters too.
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("PERCHÈ"));
    EXPECT_THROW(rs.update(), DaoError);
    rs.cancelUpdate(); // the refused record stays pending until dropped
    rs.setIndex(QStringLiteral("Materiale"));
    ASSERT_TRUE(rs.seek(QStringLiteral("Zinco")));
    rs.edit();
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("écran"));
    EXPECT_THROW(rs.update(), DaoError);
    // The refused rename left the row in the file under its old name.
    EXPECT_EQ(
        scalar(path, QStringLiteral("SELECT count(*) FROM Modulo_A1 WHERE Materiale = 'Zinco'")).toInt(), 1);
    rs.cancelUpdate();
    // A record may change the case of its own name.
    ASSERT_TRUE(rs.seek(QStringLiteral("perchè")));
    rs.edit();
    // The check for duplicates must leave out the record being edited, or "PERCHÈ" would clash
    // with its own former spelling "Perchè".
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("PERCHÈ"));
    rs.update();
    EXPECT_EQ(rs.field(QStringLiteral("Materiale")).toString(), QStringLiteral("PERCHÈ"));
    rs.addNew();
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("Rame"));
    rs.update();
    // Three rows plus "Rame": none of the refused records left a row, and the connection still
    // writes after four refusals.
    EXPECT_EQ(rowCount(), 4);
}

TEST_F(DaoTest, HostileTableNamesAreRefusedAndQuotedNamesWork) {
    Database db = Database::open(path, OpenMode::ReadWrite);
    // In turn: a name that closes the quotes and adds a statement, one that adds a condition,
    // SQLite's own schema table, something like a file path, and the empty name. None of them is
    // the name of a table that openTable offers, so they are refused as unknown.
    for (const char* name : {"Modulo_A1\"; DROP TABLE \"Modulo_A1\"; --", "Modulo_A1 WHERE 1=0",
                             "sqlite_master", "../Modulo_A1", ""}) {
        try {
            (void)db.openTable(QString::fromUtf8(name));
            FAIL() << "opened " << name;
        } catch (const DaoError& e) {
            EXPECT_EQ(e.file(), path);
            // The error repeats the name exactly as it was asked for, since there is no stored
            // spelling to give.
            EXPECT_EQ(e.table(), QString::fromUtf8(name));
        }
    }
    // The table named in the first two attempts still has its three rows.
    EXPECT_EQ(rowCount(), 3);
    // A real table whose name holds quotes is reached, quoted.
    Recordset rs = db.openTable(QStringLiteral("say \"HI\""));
    // Once opened, the table goes by its stored spelling, not by the one in the request.
    EXPECT_EQ(rs.tableName(), QStringLiteral("Say \"hi\""));
    EXPECT_EQ(rs.field(QStringLiteral("Nome")).toString(), QStringLiteral("quoted"));
}

TEST_F(DaoTest, MissingCorruptAndReadOnlyFilesGiveErrorsNamingTheFile) {
    const QString missing = dir.filePath(QStringLiteral("Assente.db"));
    // ReadWrite is the mode to test here, because SQLite can create a file that is missing when it
    // opens it for writing.
    try {
        (void)Database::open(missing, OpenMode::ReadWrite);
        FAIL();
    } catch (const DaoError& e) {
        EXPECT_EQ(e.file(), missing);
        EXPECT_TRUE(e.text().contains(missing));
    }
    EXPECT_FALSE(QFile::exists(missing)); // never created by an open

    const QString corrupt = dir.filePath(QStringLiteral("Rotto.db"));
    {
        // The block closes the QFile, so its bytes are on disk before the database is opened.
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A run of the letter x lacks the header that a SQLite file starts with, so this is not an
        // empty database but a file of another kind. SQLite may notice this only at the first
        // read, so the open has to read something in order to fail here.
        f.write(QByteArray(4096, 'x'));
    }
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        try {
            (void)Database::open(corrupt, mode);
            FAIL();
        } catch (const DaoError& e) {
            EXPECT_EQ(e.file(), corrupt);
        }
    }

    Database db = Database::open(path, OpenMode::ReadOnly);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    // Opened read-only, the Recordset refuses at the first step of a change, so nobody fills in a
    // whole record only to lose it at update.
    EXPECT_THROW(rs.addNew(), DaoError);
    EXPECT_THROW(rs.edit(), DaoError);
    EXPECT_THROW(rs.deleteCurrent(), DaoError);
    EXPECT_THROW(rs.setField(QStringLiteral("Materiale"), QStringLiteral("x")), DaoError);
}

TEST_F(DaoTest, LockedFileFailsTheWriteWithItsName) {
    const QString holder = QStringLiteral("lock-holder");
    {
        // A connection of its own plays the other program. Qt wants its QSqlDatabase and QSqlQuery
        // objects gone before removeDatabase, hence the block around them.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        // Another program in the middle of a write: readers pass, writers wait and give up.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Modulo_A1 (Materiale) VALUES ('Altrui')")));

        Database db = Database::open(path, OpenMode::ReadWrite);
        try {
            // Opening the table only reads, which the other connection's lock still allows. The
            // write is what has to fail.
            Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
            rs.addNew();
            rs.setField(QStringLiteral("Materiale"), QStringLiteral("Piombo"));
            rs.update();
            FAIL() << "wrote through an exclusive lock";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.file(), path);
        }
        // Ends the other write without keeping it, and finish and close let go of the file before
        // the connection is removed.
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(holder);
    // Neither "Altrui", rolled back, nor "Piombo", refused, is in the file.
    EXPECT_EQ(rowCount(), 3);

    // Held for a write that excludes readers too: the open says the file is
    // locked, not that it is no database.
    {
        // The name can be used again because the earlier connection was removed.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        // With SQLite's default rollback journal, an exclusive transaction keeps other connections
        // from reading too, so even a read-only open cannot look at the file.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            try {
                (void)Database::open(path, mode);
                FAIL() << "opened through an exclusive lock";
            } catch (const DaoError& e) {
                EXPECT_EQ(e.file(), path);
                EXPECT_TRUE(e.reason().contains(QStringLiteral("locked by another program")))
                    << e.text().toStdString();
                // A failed first read could be taken for a damaged file. The two causes need
                // different words, because a locked file only has to be tried again later.
                EXPECT_FALSE(e.reason().contains(QStringLiteral("not a readable database")));
            }
        }
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(holder);
}

TEST_F(DaoTest, AWriteOverARecordAnotherCopyChangedIsRefusedNotLost) {
    // Two editors on one file: A reads, B reads, A saves the description, B saves a note.
    Database a = Database::open(path, OpenMode::ReadWrite);
    Database b = Database::open(path, OpenMode::ReadWrite);
    Recordset ra = a.openTable(QStringLiteral("Modulo_A1"));
    Recordset rb = b.openTable(QStringLiteral("Modulo_A1"));
    ra.setIndex(QStringLiteral("Materiale"));
    rb.setIndex(QStringLiteral("Materiale"));
    ASSERT_TRUE(ra.seek(QStringLiteral("Zinco")));
    ASSERT_TRUE(rb.seek(QStringLiteral("Zinco")));
    // Both copies are taken before either side writes, so after A's save B's copy is out of date.
    const QVariantList letturaA = ra.currentRecord();
    const QVariantList letturaB = rb.currentRecord();
    // Passing an earlier reading to edit makes update compare the stored record with that reading,
    // not with whatever the table holds when the edit begins.
    ra.edit(letturaA);
    ra.setField(QStringLiteral("Parola chiave"), QStringLiteral("descrizione di A"));
    ra.update();
    rb.edit(letturaB);
    rb.setField(QStringLiteral("Nota \"breve\""), QStringLiteral("nota di B"));
    try {
        // B sets only the note and A changed only "Parola chiave". The write is refused all the
        // same, so the comparison covers the record as it was read, not just the fields being
        // written.
        rb.update();
        FAIL() << "B overwrote A's edit";
    } catch (const DaoError& e) {
        // The kind lets calling code tell this conflict from other failures without searching the
        // message text.
        EXPECT_EQ(e.kind(), Reason::Changed);
        EXPECT_TRUE(e.reason().contains(QStringLiteral("changed by another program")))
            << e.text().toStdString();
    }
    EXPECT_EQ(
        scalar(path, QStringLiteral("SELECT \"Parola chiave\" FROM Modulo_A1 WHERE Materiale = 'Zinco'")),
        QVariant(QStringLiteral("descrizione di A")));
    EXPECT_EQ(scalar(path, QStringLiteral(
                               "SELECT \"Nota \"\"breve\"\"\" FROM Modulo_A1 WHERE Materiale = 'Zinco'")),
              QVariant(QStringLiteral("a")));
    // Reloaded, B's note goes in over A's description, which stays.
    rb.cancelUpdate();
    // Without an argument, edit starts from the record as it is stored now, with A's description
    // in it, so the comparison at update finds no difference.
    rb.edit();
    rb.setField(QStringLiteral("Nota \"breve\""), QStringLiteral("nota di B"));
    rb.update();
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT \"Parola chiave\" || '/' || \"Nota \"\"breve\"\"\" FROM "
                                          "Modulo_A1 WHERE Materiale = 'Zinco'")),
              QVariant(QStringLiteral("descrizione di A/nota di B")));
    // A record deleted meanwhile is refused the same way.
    ASSERT_TRUE(ra.seek(QStringLiteral("ÉCRAN")));
    // Read before the row is deleted from outside, so the edit below starts from a record that no
    // longer exists.
    const QVariantList lettura = ra.currentRecord();
    runSql(path, {QStringLiteral("DELETE FROM Modulo_A1 WHERE Materiale = 'ÉCRAN'")});
    EXPECT_THROW(
        {
            ra.edit(lettura);
            ra.setField(QStringLiteral("s (mm)"), 7);
            ra.update();
        },
        DaoError);
    // Only the outside delete took effect: the refused edit did not bring "ÉCRAN" back.
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(DaoTest, AWriteToAReadOnlyFileSaysWhy) {
    Database db = Database::open(path, OpenMode::ReadWrite);
    // What SQLite answers for a file it cannot write (the permissions here would not stop root).
    QSqlQuery(db.sqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 1"));
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    // The Database was opened for writing, so edit and setField pass. The refusal comes from
    // SQLite, when update tries to write.
    rs.edit();
    rs.setField(QStringLiteral("s (mm)"), 2);
    try {
        rs.update();
        FAIL() << "wrote to a read-only file";
    } catch (const DaoError& e) {
        EXPECT_TRUE(e.reason().contains(QStringLiteral("the database file cannot be written")))
            << e.text().toStdString();
        // SQLite's own wording is kept beside the plain explanation, so the message gives both.
        EXPECT_TRUE(e.reason().contains(QStringLiteral("readonly"))) << e.text().toStdString();
    }
}

TEST_F(DaoTest, EveryOpenHasItsOwnConnectionRemovedAtClose) {
    // Qt keeps one list of connections for the whole process, so the test compares with what was
    // there before instead of expecting an empty list.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        Database a = Database::open(path, OpenMode::ReadOnly);
        Database b = Database::open(path, OpenMode::ReadWrite);
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before.size() + 2);
        a.close();
        EXPECT_FALSE(a.isOpen());
        // Closing one leaves the other working.
        Recordset rs = b.openTable(QStringLiteral("Modulo_A1"));
        EXPECT_EQ(rs.recordCount(), 3);
        b.close();
        // A Recordset can outlive the connection it reads from. After the close it must throw, not
        // answer from a record it had loaded.
        EXPECT_THROW((void)rs.field(QStringLiteral("Materiale")), DaoError);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
    {
        // Nothing calls close here: the connection has to disappear when the Database goes out of
        // scope.
        Database c = Database::open(path, OpenMode::ReadOnly);
        EXPECT_EQ(c.tableNames(), (QStringList{QStringLiteral("Modulo_A1"), QStringLiteral("Say \"hi\"")}));
        // findTable takes the name in any letter case and gives back the stored one. A table that
        // is not found would give an empty string here, and so fail the comparison.
        EXPECT_EQ(c.findTable(QStringLiteral("MODULO_A1")).value_or(QString()), QStringLiteral("Modulo_A1"));
    }
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
}

} // namespace

TEST_F(DaoTest, ReadAllGivesWhatTheWalkGivesInOneRead) {
    Database db = Database::open(path, OpenMode::ReadWrite);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    // The first pass runs in stored order and the second by index, and readAll must follow the
    // same order as the walk in both.
    for (const bool indice : {false, true}) {
        if (indice)
            rs.setIndex(QStringLiteral("Materiale"));
        std::vector<QVariantList> camminata;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QVariantList riga;
            for (const QString& c : rs.fieldNames())
                riga << rs.field(c);
            camminata.push_back(riga);
        }
        // Called while the walk stands at its end: readAll gives all the records, not only those
        // from the current position on.
        const std::vector<QVariantList> tutte = rs.readAll();
        // A fatal check, because the loops below use the same row number in both lists.
        ASSERT_EQ(tutte.size(), camminata.size()) << indice;
        for (std::size_t r = 0; r < tutte.size(); ++r)
            for (qsizetype c = 0; c < rs.fieldNames().size(); ++c) {
                EXPECT_EQ(tutte[r][c], camminata[r][c]) << indice << " " << r << " " << c;
                // Null is compared on its own as well, so a Null that one way of reading turns
                // into an empty value does not slip through.
                EXPECT_EQ(tutte[r][c].isNull(), camminata[r][c].isNull()) << indice << " " << r << " " << c;
            }
    }
    // The stored order: "Zinco", "Perchè", "ÉCRAN"; after a delete, the two that are left.
    Recordset memorizzato = db.openTable(QStringLiteral("Modulo_A1"));
    memorizzato.moveFirst();
    memorizzato.deleteCurrent();
    // There is no current record after the delete, and readAll must work without one and leave out
    // the deleted row.
    const auto dopo = memorizzato.readAll();
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_EQ(dopo[0][0].toString(), QStringLiteral("Perchè"));
    // Column 5 is "Sigma_a 10^12 (Kg/msPa)", which is Null for "Perchè".
    EXPECT_TRUE(dopo[0][5].isNull());
    EXPECT_EQ(dopo[1][0].toString(), QStringLiteral("ÉCRAN"));
    // Some fields only, in the order asked, in any letter case; a field the table lacks reads Null.
    const auto alcune = memorizzato.readColumns(
        {QStringLiteral("s (mm)"), QStringLiteral("MATERIALE"), QStringLiteral("Non c'è")});
    ASSERT_EQ(alcune.size(), 2u);
    for (std::size_t r = 0; r < alcune.size(); ++r) {
        // A field that the table lacks still takes its place in the row, so the positions match
        // the list of names asked for.
        ASSERT_EQ(alcune[r].size(), 3);
        EXPECT_EQ(alcune[r][1], dopo[r][0]);
        EXPECT_EQ(
            alcune[r][0],
            dopo[r][static_cast<qsizetype>(memorizzato.fieldNames().indexOf(QStringLiteral("s (mm)")))]);
        EXPECT_TRUE(alcune[r][2].isNull());
    }

    // A table whose only record is deleted gives an empty list, not an error.
    Recordset vuota = db.openTable(QStringLiteral("Say \"hi\""));
    vuota.moveFirst();
    vuota.deleteCurrent();
    EXPECT_TRUE(vuota.readAll().empty());
}

TEST_F(DaoTest, RefusedUpdateKeepsThePendingEditForARetry) {
    Database db = Database::open(path, OpenMode::ReadWrite);
    Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    rs.setIndex(QStringLiteral("Materiale"));
    ASSERT_TRUE(rs.seek(QStringLiteral("Zinco")));
    rs.edit();
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("écran")); // taken by another record
    rs.setField(QStringLiteral("s (mm)"), 2.5);
    EXPECT_THROW(rs.update(), DaoError);
    // Nothing written, and the edit is still there to mend.
    EXPECT_EQ(
        scalar(path, QStringLiteral("SELECT \"s (mm)\" FROM Modulo_A1 WHERE Materiale = 'Zinco'")).toDouble(),
        1.0);
    // While an edit is pending, field gives the value set in it, not the one in the file, which is
    // still "Zinco".
    EXPECT_EQ(rs.field(QStringLiteral("Materiale")).toString(), QStringLiteral("écran"));
    EXPECT_EQ(rs.field(QStringLiteral("s (mm)")).toDouble(), 2.5);
    // Only the name is mended. The 2.5 for "s (mm)" was set before the refusal and must be written
    // along with it.
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("Zinco titanio"));
    rs.update();
    EXPECT_EQ(
        scalar(path, QStringLiteral("SELECT \"s (mm)\" FROM Modulo_A1 WHERE Materiale = 'Zinco titanio'"))
            .toDouble(),
        2.5);

    // The same for a new record refused by the database itself.
    runSql(path,
           {QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON Modulo_A1 WHEN new.Materiale = 'Rotto' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    // The trigger is in the file before this second Database opens it. It refuses in SQLite
    // itself, while the clash above is a name already in use.
    Database db2 = Database::open(path, OpenMode::ReadWrite);
    Recordset added = db2.openTable(QStringLiteral("Modulo_A1"));
    added.addNew();
    added.setField(QStringLiteral("Materiale"), QStringLiteral("Rotto"));
    added.setField(QStringLiteral("Densità (kg/m³)"), 1200);
    EXPECT_THROW(added.update(), DaoError);
    EXPECT_EQ(added.field(QStringLiteral("Densità (kg/m³)")).toInt(), 1200);
    added.setField(QStringLiteral("Materiale"), QStringLiteral("Gomma"));
    added.update();
    // Three rows plus "Gomma"; "Zinco" was renamed, so it does not change the count.
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(
        scalar(path, QStringLiteral("SELECT \"Densità (kg/m³)\" FROM Modulo_A1 WHERE Materiale = 'Gomma'"))
            .toInt(),
        1200);
}

// SQLite lets a table name a column "rowid", "_rowid_" or "oid"; such a column
// must never be taken for the row's address.
TEST(DaoRowIdTest, ColumnsNamedLikeTheRowIdNeverAddressRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ombra.db"));
    // SQLite matches these names in any letter case. "Uno" leaves _rowid_ and oid free as the
    // row's address, "Due" leaves only oid, and "Tre" leaves none. The columns repeat one value in
    // all rows, so using such a column as the address would hit three rows at once.
    runSql(path,
           {
               QStringLiteral("CREATE TABLE Uno (RowId INTEGER, Nome TEXT)"),
               QStringLiteral("CREATE TABLE Due (rowid TEXT, _ROWID_ TEXT, Nome TEXT)"),
               QStringLiteral("CREATE TABLE Tre (rowid INTEGER, _rowid_ INTEGER, OID INTEGER, Nome TEXT)"),
               QStringLiteral("INSERT INTO Uno VALUES (1, 'a'), (1, 'b'), (1, 'c')"),
               QStringLiteral("INSERT INTO Due VALUES ('x', 'x', 'a'), ('x', 'x', 'b'), ('x', 'x', 'c')"),
               QStringLiteral("INSERT INTO Tre VALUES (1, 1, 1, 'a')"),
           });
    Database db = Database::open(path, OpenMode::ReadWrite);
    for (const char* table : {"Uno", "Due"}) {
        SCOPED_TRACE(table);
        Recordset rs = db.openTable(QString::fromLatin1(table));
        QStringList names;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            names << rs.field(QStringLiteral("Nome")).toString();
        EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

        // The bulk read maps each row by the same address.
        QStringList bulk;
        // The position is looked up because it differs: 1 in "Uno" and 2 in "Due".
        const qsizetype nome = rs.fieldNames().indexOf(QStringLiteral("Nome"));
        for (const QVariantList& row : rs.readAll())
            bulk << row.value(nome).toString();
        EXPECT_EQ(bulk, names);

        // Editing and deleting the second record touch that record alone.
        rs.moveFirst();
        rs.moveNext();
        rs.edit();
        rs.setField(QStringLiteral("Nome"), QStringLiteral("B"));
        rs.update();
        // The record is still current after update, so this deletes the one just renamed to "B".
        rs.deleteCurrent();
        const QString sql =
            QStringLiteral("SELECT group_concat(Nome, ',') FROM ") + QString::fromLatin1(table);
        // If rows were addressed by the column, where all three hold the same value, "a" and "c"
        // would have been changed or deleted too.
        EXPECT_EQ(scalar(path, sql).toString(), QStringLiteral("a,c"));
        EXPECT_EQ(rs.recordCount(), 2);
    }
    // With no name left to address a row, the table is refused when it is opened, before any
    // record could be mistaken for another.
    try {
        (void)db.openTable(QStringLiteral("Tre"));
        FAIL() << "a table with every row-id name taken was opened";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.table(), QStringLiteral("Tre"));
        EXPECT_TRUE(e.reason().contains(QStringLiteral("rowid, _rowid_ and oid"))) << e.text().toStdString();
    }
}
