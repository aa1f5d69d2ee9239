#pragma once
// Numeric conversions the stored files rely on: every conversion of a computed
// value to a whole number, and every rounding to n decimals, goes half to even.

#include <cstdint>
#include <expected>
#include <string>

namespace runtime {

// Nearest whole number, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
[[nodiscard]] double roundHalfEven(double value);

// Rounded to `decimals` places, ties to even on the decimal digit.
[[nodiscard]] double roundHalfEven(double value, int decimals);

enum class ConversionError { Overflow, NotANumber };

// 16-bit conversion (CInt): half to even, error outside -32768..32767.
[[nodiscard]] std::expected<std::int16_t, ConversionError> toInt16(double value);

// 32-bit conversion (CLng): half to even, error outside the 32-bit range.
[[nodiscard]] std::expected<std::int32_t, ConversionError> toInt32(double value);

// Storage in a Single variable.
[[nodiscard]] inline float toSingle(double value) {
    return static_cast<float>(value);
}

} // namespace runtime
