#pragma once
// The element window's side of the material database: the rows of each slot,
// the copy of a chosen material into a layer row, and the material lists,
// keyword lists and tree brought up to date after an edit of the database.

#include "vorn/rules/material_editor.h"
#include "vorn/window/rules_names.h"

#include <QString>

#include <optional>
#include <vector>

class QLineEdit;

namespace ui {
class LegacyCombo;
}

namespace vorn::window {

class Form1;

namespace materiali {

// One layer row of a slot: its material combo and thickness box.
struct RigaSlot {
    ui::LegacyCombo* combo = nullptr;
    QLineEdit* spessore = nullptr;
};

// Row `r` (from 0) of the slot's control arrays; nothing outside them.
[[nodiscard]] std::optional<RigaSlot> rigaDelSlot(Form1& f, const QString& slot, int r);

// Copies `record` into layer r + 1 of the slot's set and writes the row's
// combo (name and tool tip) and thickness box (`spessore`, or the record's
// "s (mm)" for the cavity fill); false when the slot or the row is unknown.
bool copiaNelloStrato(Form1& f, const QString& slot, int r, const DbRecord& record, const QString& spessore);

// After an add (vecchio empty), a change (both set) or a delete (nuovo empty):
// the family's row lists and keyword lists are read again from the database,
// rows that showed the old name show the new one (or nothing after a delete),
// and the material tree follows.
void aggiornaListe(Form1& f, Famiglia famiglia, const QString& vecchio, const std::optional<QString>& nuovo);

// The family's table of the material catalogue, read on its first need; a
// table that cannot be read is shown to the user and gives nullptr.
[[nodiscard]] const rules::services::DbTable* tabellaCatalogo(Form1& f, Famiglia famiglia);
// Refusal texts from the message table: a name the family's table does not
// hold, and a database that could not be read or written.
[[nodiscard]] QString testoNonTrovato(const Form1& f, const QString& nome, Famiglia famiglia);
[[nodiscard]] QString testoErroreDatabase(const Form1& f, const QString& errore);

} // namespace materiali
} // namespace vorn::window
