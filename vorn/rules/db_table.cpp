#include "vorn/rules/db_table.h"

namespace vorn::window::services {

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

} // namespace vorn::window::services
