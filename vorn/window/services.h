#pragma once
// What the window uses of the shared layers, in the forms its code needs: the
// common services, numbers as optional values, twips, the critical message box and
// whole material tables read through the DAO.

#include "common/zumarocommonmodule.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vorn::window::services {

// ---- configuration and paths ----
using ZumaroCommonModule::EsisteFile;
using ZumaroCommonModule::LeggiLingua;
using ZumaroCommonModule::PercorsoMateriali;
using ZumaroCommonModule::PercorsoMessaggi;
using ZumaroCommonModule::PercorsoTeorico;
using ZumaroCommonModule::TestoAvviso;

// ---- numbers (runtime) ----

// The one number parser (both separators, sign, exponent); nothing when the text is
// empty or not a number.
[[nodiscard]] std::optional<double> parseNumber(const QString& text);
// Default number-to-text form in the user's locale: Single (digits <= 7) or Double.
[[nodiscard]] QString formatGeneral(double value, int digits = 15);

// ---- geometry ----
[[nodiscard]] constexpr int twips(int value) {
    return ui::twipsToPixels(value);
}

// ---- message box (ui) ----
void showCritical(const QString& text);

// ---- database (dao) ----

// One record: column name -> value; a null QVariant is a Null field.
using DbRecord = std::map<QString, QVariant>;

struct DbTable {
    QStringList columns;
    std::vector<DbRecord> rows; // in the table's own order
    // Index seek on "Materiale"/"Nome": case-insensitive, like the original engine.
    [[nodiscard]] const DbRecord* seek(const QString& keyColumn, const QString& key) const;
};

// Reads a whole table; an error text when the file or the table cannot be read.
struct DbResult {
    std::optional<DbTable> table;
    QString error;
};
[[nodiscard]] DbResult readTable(const QString& databasePath, const QString& tableName);

} // namespace vorn::window::services
