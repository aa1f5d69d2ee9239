#pragma once
// A material table read whole into memory: rows of column name -> value.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <expected>
#include <map>
#include <optional>
#include <vector>

namespace vorn::rules::services {

// One record: column name -> value; a null QVariant is a Null field.
using DbRecord = std::map<QString, QVariant>;

struct DbTable {
    QStringList columns;
    std::vector<DbRecord> rows; // in the table's own order
    // Index seek on "Materiale"/"Nome": case-insensitive, as the stored data expect.
    [[nodiscard]] const DbRecord* seek(const QString& keyColumn, const QString& key) const;
};

// A whole table read, or the error text (file and table named) when the file
// or the table cannot be read. Every caller reports the error or says why not.
using DbResult = std::expected<DbTable, QString>;

// Reads a whole table of the database file at `databasePath`.
[[nodiscard]] DbResult readTable(const QString& databasePath, const QString& tableName);
// Reads whole tables through one opening of the file, one result per name.
[[nodiscard]] std::vector<DbResult> readTables(const QString& databasePath, const QStringList& tableNames);

} // namespace vorn::rules::services
