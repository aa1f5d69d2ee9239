#pragma once
// Interim stand-ins for services that platform/ui, platform/dao, platform/runtime
// and common/ provide to every program. Kept in this one file so that the window
// switches to the shared layers by replacing it.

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

namespace vorn::window::interim {

// ---- configuration and paths (common services) ----

// Language column of the message tables ("Lingua", default "Italiano").
[[nodiscard]] QString LeggiLingua();
// Data folder followed by "Databases".
[[nodiscard]] QString PercorsoDatabases();
[[nodiscard]] QString PercorsoMessaggi();
[[nodiscard]] QString PercorsoMateriali();
[[nodiscard]] QString PercorsoTeorico();
[[nodiscard]] bool EsisteFile(const QString& path);
[[nodiscard]] QString TestoAvviso();
// Forgets the cached configuration (tests point the program at fixture folders).
void resetConfigurationCache();
// Points the data folder somewhere else for the rest of the run (tests).
void setDataFolder(const QString& folder);

// ---- numbers (runtime) ----

// The one number parser (both separators, sign, exponent); nothing when the text is
// empty or not a number.
[[nodiscard]] std::optional<double> parseNumber(const QString& text);
// Default number-to-text form in the user's locale: Single (digits <= 7) or Double.
[[nodiscard]] QString formatGeneral(double value, int digits = 15);

// ---- geometry ----
[[nodiscard]] constexpr int twips(int value) { return ui::twipsToPixels(value); }

// ---- message box (ui) ----
void showCritical(const QString& text);

// ---- database (dao) ----

// One record: column name -> value; a null QVariant is a Null field.
using DbRecord = std::map<QString, QVariant>;

struct DbTable {
    QStringList columns;
    std::vector<DbRecord> rows;  // in the table's own order
    // Index seek on "Materiale"/"Nome": case-insensitive, like the original engine.
    [[nodiscard]] const DbRecord* seek(const QString& keyColumn, const QString& key) const;
};

// Reads a whole table; an error text when the file or the table cannot be read.
struct DbResult {
    std::optional<DbTable> table;
    QString error;
};
[[nodiscard]] DbResult readTable(const QString& databasePath, const QString& tableName);

}  // namespace vorn::window::interim
