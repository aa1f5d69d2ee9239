/*
 * Tests loading interface texts from a SQLite table, one language column at a time. SetUp writes a
 * small table through runSql on a connection that is closed and removed before loadMessages opens
 * the same path. The tests then look texts up by row number, check the fallback to Italian, or
 * check the kind and wording of an error. Row numbers start at 1 and follow the INSERT order in
 * SetUp, so a row added in the middle shifts the expected texts.
 */
#include "fixture.h"
#include "platform/dao/messages.h"

#include <QtCore/QFile>

using namespace dao;

namespace {

// GoogleTest builds a new object for each test, so a table added by one test is not there in the
// next.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here or inside runSql makes GoogleTest skip the test body, so no test
        // runs on a half-built table.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("InterfMess.db"));
        runSql(path, {
                         QStringLiteral("CREATE TABLE VORN (Italiano TEXT, English TEXT)"),
                         QStringLiteral("INSERT INTO VORN VALUES ('Materiali', 'Materials')"),
                         QStringLiteral("INSERT INTO VORN VALUES ('Solo italiano', NULL)"),
                         QStringLiteral("INSERT INTO VORN VALUES (NULL, 'Only English')"),
                         QStringLiteral("INSERT INTO VORN VALUES ('Città', 'Town')"),
                         QStringLiteral("INSERT INTO VORN VALUES ('Nuovo', '')"),
                     });
    }

    // Deletes the folder and the databases in it when the test object is destroyed.
    QTemporaryDir dir;
    QString path;
};

TEST_F(MessagesTest, ReadsTheConfiguredLanguageRowByRow) {
    const auto m = loadMessages(path, QStringLiteral("VORN"), QStringLiteral("English"));
    ASSERT_TRUE(m.has_value()) << m.error().text.toStdString();
    EXPECT_EQ(m->language(), QStringLiteral("English"));
    // No minimum size is asked for here, so the table is as long as its five rows.
    EXPECT_EQ(m->size(), 5);
    EXPECT_EQ((*m)(1), QStringLiteral("Materials"));
    EXPECT_EQ((*m)(3), QStringLiteral("Only English"));
    EXPECT_EQ((*m)(4), QStringLiteral("Town"));
}

// Fault mended: a row not yet translated showed a blank caption; it now shows
// its own row's Italian text (not the row above), whether Null or empty.
TEST_F(MessagesTest, UntranslatedRowFallsBackToItsItalianText) {
    const auto m = loadMessages(path, QStringLiteral("VORN"), QStringLiteral("English"));
    ASSERT_TRUE(m.has_value());
    // Row 2 holds NULL and row 5 an empty string. SQLite keeps these apart, yet both must lead to
    // the fallback.
    EXPECT_EQ((*m)(2), QStringLiteral("Solo italiano"));
    EXPECT_EQ((*m)(5), QStringLiteral("Nuovo"));
    const auto it = loadMessages(path, QStringLiteral("VORN"), QStringLiteral("Italiano"));
    EXPECT_EQ((*it)(3), QString()); // the Italian column itself has nothing to fall back on
}

TEST_F(MessagesTest, LanguageIsCheckedAgainstTheTableColumns) {
    // The configured language and the column that must be read for it.
    const struct {
        const char* asked;
        const char* read;
    } cases[] = {
        {"english", "English"},                   // case does not matter
        {"Klingon", "Italiano"},                  // unknown column
        {"", "Italiano"},                         // nothing configured
        {"Italiano\" FROM VORN; --", "Italiano"}, // never pasted into SQL
    };
    for (const auto& c : cases) {
        // The table was created as VORN, so the lower-case name also shows that its case does not
        // matter.
        const auto m = loadMessages(path, QStringLiteral("vorn"), QString::fromUtf8(c.asked));
        ASSERT_TRUE(m.has_value()) << c.asked;
        // The name reported is the column's own spelling: "english" comes back as "English".
        EXPECT_EQ(m->language(), QString::fromUtf8(c.read)) << c.asked;
    }
    // The fallback works one way only: row 3 has English text but stays empty when Italian is
    // read.
    const auto it = loadMessages(path, QStringLiteral("VORN"), QStringLiteral("Klingon"));
    EXPECT_EQ((*it)(3), QString());
    EXPECT_EQ((*it)(4), QStringLiteral("Città"));
}

TEST_F(MessagesTest, TableHasAtLeastTheAskedRowsAndOutOfRangeIsEmpty) {
    const auto m = loadMessages(path, QStringLiteral("VORN"), QStringLiteral("Italiano"), 419);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->size(), 419);
    EXPECT_EQ((*m)(1), QStringLiteral("Materiali"));
    // 6 is the first padded row and 419 the last; 0, -1, 420 and 100000 lie outside the table.
    for (int n : {0, -1, 6, 419, 420, 100000})
        EXPECT_EQ((*m)(n), QString()) << n;

    // A table made without a file has the same shape, all rows empty.
    const MessageTable blank(419);
    EXPECT_EQ(blank.size(), 419);
    EXPECT_EQ(blank(325), QString());
}

TEST_F(MessagesTest, MissingFileGivesTheCriticalErrorText) {
    const auto m = loadMessages(dir.filePath(QStringLiteral("nessuno.db")), QStringLiteral("VORN"),
                                QStringLiteral("Italiano"));
    ASSERT_FALSE(m.has_value());
    EXPECT_EQ(m.error().kind, MessageError::Kind::MissingFile);
    EXPECT_EQ(m.error().text, QStringLiteral("Critical error: unable to locate messages file"));
    // SQLite creates a database that it opens for writing, so this checks that the failed load
    // left no new file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nessuno.db"))));
}

TEST_F(MessagesTest, UnreadableDatabaseOrTableNamesTheFile) {
    const QString corrupt = dir.filePath(QStringLiteral("InterfMess_QEX.db"));
    {
        // The inner scope closes the file, which writes out its buffer before the loader reads it.
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just some text that is long enough to fill a header....");
    }
    const auto bad = loadMessages(corrupt, QStringLiteral("QEX"), QStringLiteral("Italiano"));
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().kind, MessageError::Kind::Unreadable);
    EXPECT_TRUE(bad.error().text.contains(corrupt));

    // The file is sound but lacks the table, so the message must name both.
    const auto noTable = loadMessages(path, QStringLiteral("PIRN"), QStringLiteral("Italiano"));
    ASSERT_FALSE(noTable.has_value());
    EXPECT_EQ(noTable.error().kind, MessageError::Kind::Unreadable);
    EXPECT_TRUE(noTable.error().text.contains(path));
    EXPECT_TRUE(noTable.error().text.contains(QStringLiteral("PIRN")));

    // Deutsch is unknown and the Italian column that would replace it is absent too, so the load
    // must fail.
    runSql(path, {QStringLiteral("CREATE TABLE WOB (English TEXT)")});
    const auto noItalian = loadMessages(path, QStringLiteral("WOB"), QStringLiteral("Deutsch"));
    ASSERT_FALSE(noItalian.has_value());
    EXPECT_TRUE(noItalian.error().text.contains(QStringLiteral("WOB")));
}

} // namespace
