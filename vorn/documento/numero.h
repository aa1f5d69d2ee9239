#pragma once
// A quantity of the document: the number a box holds, read once where it is typed or a
// project is read; nothing while the box is empty or holds no number.

#include "platform/runtime/numbers.h"

#include <QString>

#include <optional>

namespace vorn::documento {

using Numero = std::optional<double>;

// What a box or a file line holds, as a number.
[[nodiscard]] inline Numero numeroDelTesto(const QString& testo) {
    const auto v = runtime::parseNumber(testo.trimmed().toStdString());
    return v ? Numero(*v) : std::nullopt;
}

// The number as a box shows it in the window's language: its shortest text, no digit groups;
// empty for no number.
[[nodiscard]] inline QString testoDelNumero(const Numero& n, runtime::NumberLanguage lingua) {
    return n ? QString::fromStdString(runtime::numberToText(*n, runtime::localeOf(lingua))) : QString();
}

// The number as the project file writes a box: "." whatever the language.
[[nodiscard]] inline QString testoFile(const Numero& n) {
    return n ? QString::fromStdString(runtime::numberToText(*n, runtime::NumberLocale::file())) : QString();
}

} // namespace vorn::documento
