#include "vorn/rules/db_table.h"

#include "platform/dao/dao.h"
#include "platform/dao/stored_values.h"

namespace vorn::rules::services {

const DbRecord* DbTable::seek(const QString& keyColumn, const QString& key) const {
    for (const auto& row : rows) {
        auto it = row.find(keyColumn);
        if (it == row.end() || it->second.isNull())
            continue;
        if (it->second.toString().compare(key, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

DbResult readTable(const QString& databasePath, const QString& tableName) {
    return readTables(databasePath, {tableName}).front();
}

std::vector<DbResult> readTables(const QString& databasePath, const QStringList& tableNames) {
    std::vector<DbResult> results(static_cast<std::size_t>(tableNames.size()));
    std::optional<dao::Database> db;
    try {
        db.emplace(dao::Database::open(databasePath, dao::OpenMode::ReadOnly));
    } catch (const dao::DaoError& e) {
        for (DbResult& r : results)
            r = std::unexpected(e.text());
        return results;
    }
    for (qsizetype k = 0; k < tableNames.size(); ++k) {
        DbResult& result = results[static_cast<std::size_t>(k)];
        try {
            dao::Recordset rs = db->openTable(tableNames[k]);
            DbTable table;
            table.columns = rs.fieldNames();
            // The whole table in one read.
            const auto key = table.columns.contains(QStringLiteral("Materiale"))
                                 ? table.columns.indexOf(QStringLiteral("Materiale"))
                                 : table.columns.indexOf(QStringLiteral("Nome"));
            for (const QVariantList& values : rs.readAll()) {
                // A stored number the models cannot use is named here, before it reaches a model.
                const QString record = key >= 0 ? values[key].toString() : QString();
                if (auto damage =
                        dao::firstDamaged(databasePath, tableNames[k], record, table.columns, values))
                    throw *damage;
                DbRecord row;
                for (qsizetype i = 0; i < table.columns.size(); ++i)
                    row[table.columns[i]] = values[i];
                table.rows.push_back(std::move(row));
            }
            result = std::move(table);
        } catch (const dao::DaoError& e) {
            result = std::unexpected(e.text());
        }
    }
    return results;
}

} // namespace vorn::rules::services
