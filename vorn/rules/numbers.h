#pragma once
// Number texts of the rules in the user's locale (QLocale()), without any window.

#include "platform/runtime/numbers.h"

#include <QString>

#include <expected>
#include <optional>
#include <string_view>

namespace vorn::rules::services {

// The one number parser (both separators, sign, exponent); nothing when the text is
// empty or not a number. Surrounding blanks are ignored.
[[nodiscard]] std::optional<double> parseNumber(const QString& text);
// Default number-to-text form in the user's locale: Single (digits <= 7) or Double.
[[nodiscard]] QString formatGeneral(double value, int digits = 15);

} // namespace vorn::rules::services

namespace vorn::rules {

// The text exactly as typed (no trimming), as the runtime reads it.
[[nodiscard]] std::expected<double, runtime::ParseError> readNumber(const QString& text);
[[nodiscard]] std::expected<float, runtime::ParseError> readSingle(const QString& text);
// Format(value, pattern) in the user's locale.
[[nodiscard]] QString formatNumber(double value, std::string_view pattern);

} // namespace vorn::rules
