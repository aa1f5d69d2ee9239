#include "vorn/window/services.h"

#include "platform/dao/dao.h"
#include "platform/ui/messagebox.h"

namespace vorn::window::services {

void showCritical(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::OkOnly, ui::MsgIcon::Critical);
}

DbResult readTable(const QString& databasePath, const QString& tableName) {
    try {
        dao::Database db = dao::Database::open(databasePath, dao::OpenMode::ReadOnly);
        dao::Recordset rs = db.openTable(tableName);
        DbTable table;
        table.columns = rs.fieldNames();
        // The whole table in one read.
        for (const QVariantList& values : rs.readAll()) {
            DbRecord row;
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                row[table.columns[i]] = values[i];
            table.rows.push_back(std::move(row));
        }
        return table;
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
}

} // namespace vorn::window::services
