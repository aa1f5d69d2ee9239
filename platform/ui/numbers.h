#pragma once
// The runtime's number texts with the user's locale, for windows.
// The locale is QLocale() (the system's, or what QLocale::setDefault chose).

#include "platform/runtime/numbers.h"

#include <QString>

#include <expected>

namespace ui {

// Decimal and digit-group separators of the user's locale (GetSeparatori).
[[nodiscard]] runtime::NumberLocale userNumberLocale();

// Format(value, pattern) in the user's locale.
[[nodiscard]] QString formatNumber(double value, std::string_view pattern);
[[nodiscard]] QString formatNumber(float value, std::string_view pattern);
// A value shown with one decimal: rounded half to even, then "###0.0"
// (45.25 -> "45.2", 45.35 -> "45.4").
[[nodiscard]] QString valueText(double value);
// The one formatter of shown results (runtime::formatValue): the window's or
// the report's language decides the separator, never the system's locale.
[[nodiscard]] QString formatValue(double value, int decimals, runtime::NumberLanguage language);
// Default conversion of a Double / a Single in the user's locale.
[[nodiscard]] QString numberText(double value);
[[nodiscard]] QString singleText(float value);

} // namespace ui
