#pragma once
// The numbers a stored element, layer or material holds, checked where a
// program reads them: a field the models use holds a number of its kind's
// range, or nothing. A text that is no number, an infinity or a value no
// building gives is named as damaged (record and field) and reaches no view
// nor calculation.

#include "platform/dao/dao.h"
#include "platform/runtime/quantities.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <optional>

namespace dao {

// The kind of quantity a stored field holds, by its name ("m' (kg/m²)",
// "R - 125Hz (dB)", ...); none for a field of text or one no model reads.
[[nodiscard]] std::optional<runtime::Quantity> storedQuantity(const QString& field);

// Whether a stored value of `field` cannot be used: Null, an empty text and
// the 0 the tables write for a value not given are no damage.
[[nodiscard]] bool isDamaged(const QString& field, const QVariant& value);

// Reason::Damaged naming the record, the field, the value and its range.
[[nodiscard]] DaoError damagedValue(const QString& file, const QString& table, const QString& record,
                                    const QString& field, const QVariant& value);

// The first damaged field of a record read as `fields` and `values`, as an error to show.
[[nodiscard]] std::optional<DaoError> firstDamaged(const QString& file, const QString& table,
                                                   const QString& record, const QStringList& fields,
                                                   const QVariantList& values);

} // namespace dao
