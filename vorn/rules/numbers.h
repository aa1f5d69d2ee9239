#pragma once
// Number texts of the rules in the user's locale (QLocale()), without any window; they
// read numbers with runtime::parseNumber.

#include "platform/runtime/numbers.h"

#include <QString>

#include <expected>
#include <optional>
#include <string_view>

namespace vorn::rules::services {

// Default number-to-text form in the user's locale: Single (digits <= 7) or Double.
[[nodiscard]] QString formatGeneral(double value, int digits = 15);

} // namespace vorn::rules::services

namespace vorn::rules {

// Format(value, pattern) in the user's locale.
[[nodiscard]] QString formatNumber(double value, std::string_view pattern);

} // namespace vorn::rules
