#pragma once
// The windows' side of the material database: each family's table as the
// catalogue holds it, and the refusal texts of a name or a file that failed.
// The layer rows and lists that show the materials are the main window's own.

#include "vorn/rules/material_editor.h"
#include "vorn/window/comuni/rules_names.h"

#include <QString>

namespace vorn::window {

class FinestraPrincipale;

namespace materiali {

// The family's table of the material catalogue, read on its first need; a
// table that cannot be read is shown to the user and gives nullptr.
[[nodiscard]] const rules::services::DbTable* tabellaCatalogo(FinestraPrincipale& f, Famiglia famiglia);
// Refusal texts from the message table: a name the family's table does not
// hold, and a database that could not be read or written.
[[nodiscard]] QString testoNonTrovato(const MessageTable& m, const QString& nome, Famiglia famiglia);
[[nodiscard]] QString testoErroreDatabase(const MessageTable& m, const QString& errore);

} // namespace materiali
} // namespace vorn::window
