#pragma once
// A quantity of the document: the number a box holds, read once where it is typed or a
// project is read; nothing while the box is empty or holds no number.

#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"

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
    // Nothing was typed: a box that may mean the model's default.
    [[nodiscard]] bool vuoto() const { return !has_value() && !nonNumero_; }
    friend bool operator==(const Numero& a, const Numero& b) {
        return static_cast<const std::optional<double>&>(a) == static_cast<const std::optional<double>&>(b) &&
               a.nonNumero() == b.nonNumero();
    }

private:
    bool nonNumero_ = false;
};

// A count typed in a box (rows, sheets, components): the number as typed, so that the run
// refuses "1,5" by name, and the whole number every reader takes, rounded as the box was
// always read; nothing for no number or one beyond a whole's range.
class Conteggio {
public:
    Conteggio() = default;
    explicit Conteggio(Numero n) : numero_(n) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a whole count is a count.
    Conteggio(int n) : numero_(static_cast<double>(n)) {}
    // What a count's box or file line holds.
    [[nodiscard]] static Conteggio delTesto(const QString& testo);
    [[nodiscard]] const Numero& numero() const { return numero_; }
    [[nodiscard]] std::optional<int> intero() const {
        if (!numero_)
            return std::nullopt;
        const auto n = runtime::toInt16(*numero_);
        return n ? std::optional<int>(*n) : std::nullopt;
    }
    friend bool operator==(const Conteggio&, const Conteggio&) = default;

private:
    Numero numero_;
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

inline Conteggio Conteggio::delTesto(const QString& testo) {
    return Conteggio(numeroDelTesto(testo));
}

[[nodiscard]] inline QString testoFile(const Conteggio& n) {
    return testoFile(n.numero());
}

} // namespace vorn::documento
