#pragma once
// A quantity of the document: the number a box holds, read once where it is typed or a
// project is read; nothing while the box is empty or holds no number.

#include "platform/runtime/numbers.h"

#include <QString>

#include <optional>
#include <utility>

namespace vorn::documento {

// Used as a std::optional<double>. A box that holds text but no number ("1,2,3") holds no
// number either, and says so: the run refuses it, where an empty box may mean a default.
class Numero : public std::optional<double> {
public:
    using std::optional<double>::optional;
    Numero() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): read as the optional it is.
    Numero(std::optional<double> v) : std::optional<double>(v) {}
    [[nodiscard]] static Numero testoNonNumerico() {
        Numero n;
        n.nonNumero_ = true;
        return n;
    }
    // Text was typed, and it is no number.
    [[nodiscard]] bool nonNumero() const { return !has_value() && nonNumero_; }
    friend bool operator==(const Numero& a, const Numero& b) {
        return static_cast<const std::optional<double>&>(a) == static_cast<const std::optional<double>&>(b) &&
               a.nonNumero() == b.nonNumero();
    }

private:
    bool nonNumero_ = false;
};

// What a box or a file line holds, as a number.
[[nodiscard]] inline Numero numeroDelTesto(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return {};
    const auto v = runtime::parseNumber(t.toStdString());
    return v ? Numero(*v) : Numero::testoNonNumerico();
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
