/*
 * Rounds doubles half to even and narrows them to 16- or 32-bit integers. The decimal overload
 * scales the value, snaps near-ties and hands it to the whole-number overload; the integer
 * conversions round through that same overload before checking the range.
 */
#include "platform/runtime/rounding.h"

#include <cmath>
#include <limits>

namespace runtime {

double roundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    // An exact tie: for -2.5 lower is -3, fmod gives -1, not 0, so the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0)
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // A value like 2.675 is stored as 2.67499999...; the runtime rounds on the
    // decimal value that is shown, so nudge values within one ulp of a tie.
    const double nearestTie = std::floor(scaled) + 0.5;
    const double tolerance = std::abs(scaled) * 4 * std::numeric_limits<double>::epsilon();
    // With 2.675 and two decimals the target is 267.5, which goes to the even 268, giving 2.68.
    const double target = std::abs(scaled - nearestTie) <= tolerance ? nearestTie : scaled;
    return roundHalfEven(target) / scale;
}

template <typename Int> static std::expected<Int, ConversionError> toInteger(double value) {
    if (std::isnan(value))
        return std::unexpected(ConversionError::NotANumber);
    // Rounding precedes the range check, so for 16 bits 32767.4 fits but 32767.5 overflows;
    // infinity passes through unchanged and ends as Overflow.
    const double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::unexpected(ConversionError::Overflow);
    return static_cast<Int>(r);
}

std::expected<std::int16_t, ConversionError> toInt16(double value) {
    return toInteger<std::int16_t>(value);
}
std::expected<std::int32_t, ConversionError> toInt32(double value) {
    return toInteger<std::int32_t>(value);
}

} // namespace runtime
