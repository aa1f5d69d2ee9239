// The window tests' data folder has the shipped databases' tables and columns,
// in the shipped order (the material window reads some columns by position).

#include "fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace vorn::window;

// "table: column type, ..." for every table of the file, in the file's order.
QStringList layout(const QString& path) {
    QStringList out;
    const QString name = QUuid::createUuid().toString();
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open()) << path.toStdString();
        QSqlQuery tables(db);
        EXPECT_TRUE(
            tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")));
        while (tables.next()) {
            QStringList columns;
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
            q.addBindValue(tables.value(0));
            EXPECT_TRUE(q.exec());
            while (q.next())
                columns << q.value(0).toString() + u' ' + q.value(1).toString();
            out << tables.value(0).toString() + QStringLiteral(": ") + columns.join(QStringLiteral(", "));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

TEST(Fixture, DatabasesHaveTheShippedLayout) {
    fixture::app();
    const fixture::DataFolder data;
    const QString shipped = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/");
    const QString built = data.path() + QStringLiteral("/Databases/");
    for (const char* file : {"Database/Database.db", "Database/Database_teorico.db"}) {
        const QStringList expected = layout(shipped + QLatin1String(file));
        ASSERT_FALSE(expected.isEmpty()) << file;
        EXPECT_EQ(layout(built + QLatin1String(file)), expected) << file;
    }
    // The messages: Vorn's table alone, as shipped.
    const QStringList messages = layout(built + QStringLiteral("InterfMess.db"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("VORN: ")));
    EXPECT_TRUE(layout(shipped + QStringLiteral("InterfMess.db")).contains(messages[0]));
}

} // namespace
