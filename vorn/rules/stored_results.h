#pragma once
// The stored results browser (Form7) on plain values: its three set-ups, the
// destination of a pick, the grid's column order and the clipboard text of a
// stored element.

#include "vorn/rules/db_table.h"
#include "vorn/rules/message_table.h"

#include <QString>
#include <QStringList>

namespace vorn::rules {

// What the browser was opened for; the opener sets it beside the caption, so a
// translated caption never changes where a pick goes.
struct Form7Setup {
    enum class Kind { Browse, BaseElement, Component };
    Kind kind = Kind::Browse;
    int component = 0; // 1..9 for Kind::Component

    [[nodiscard]] static Form7Setup browse() { return {}; }
    [[nodiscard]] static Form7Setup baseElement() { return {Kind::BaseElement, 0}; }
    [[nodiscard]] static Form7Setup forComponent(int k) { return {Kind::Component, k}; }
};

// The controls a set-up leaves usable.
struct Form7Controls {
    bool floorsEnabled = true;   // Option1(0)
    bool airborneEnabled = true; // Option1(1)
    bool selectEnabled = false;  // seleziona and Command2
    bool modal = false;
};
[[nodiscard]] Form7Controls form7Controls(const Form7Setup& setup);

enum class StoredTable { Floors, Airborne }; // Option1(0), Option1(1)

[[nodiscard]] QString storedTableName(StoredTable t); // "Livello_calpestio" / "Potere_fonoisolante"

// Where Seleziona puts the chosen name.
struct PickDestination {
    enum class Kind { None, BaseElement, Component };
    Kind kind = Kind::None;
    int component = 0; // 1..9
    bool operator==(const PickDestination&) const = default;
};

// Seleziona: the base element only with the airborne table shown and at least
// one name in the base element's list; component k with the airborne table.
[[nodiscard]] PickDestination pickDestination(const Form7Setup& setup, StoredTable shown, int baseListCount);

// Grid columns: "Nome" and "Descrizione" first, then the others in table order.
[[nodiscard]] QStringList gridColumns(const QStringList& tableColumns);

// The value of a field as text: text unchanged, numbers in the user's
// locale without a pattern, Null and a missing field empty.
[[nodiscard]] QString fieldText(const services::DbRecord& record, const QString& field);

// The 28 lines of a stored element, two tab-separated columns, joined by a
// line feed with none after the last line.
[[nodiscard]] QString clipboardText(const services::DbRecord& record, StoredTable table,
                                    const MessageTable& messaggi);

// "R - 50Hz (dB)": prefix, " - ", band centre, "Hz (dB)".
[[nodiscard]] QString bandField(const QString& prefix, int band);

} // namespace vorn::rules
