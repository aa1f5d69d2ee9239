#pragma once
// What the window uses of the shared layers, in the forms its code needs: the
// common services, numbers as optional values, twips, the critical message box and
// whole material tables read through the DAO.

#include "common/zumarocommonmodule.h"
#include "platform/ui/twips.h"
#include "vorn/rules/db_table.h"
#include "vorn/rules/numbers.h"
#include "vorn/window/comuni/rules_names.h"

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
using vorn::rules::services::formatGeneral;

// ---- material tables ----
using vorn::rules::services::DbRecord;
using vorn::rules::services::DbResult;
using vorn::rules::services::DbTable;
using vorn::rules::services::readTable;
using vorn::rules::services::readTables;

// ---- geometry ----
[[nodiscard]] constexpr int twips(int value) {
    return ui::twipsToPixels(value);
}

// ---- message box (ui) ----
void showCritical(const QString& text);

// ---- database (dao) ----

// DbRecord, DbTable, DbResult and readTable: vorn/rules/db_table.h.

} // namespace vorn::window::services
