/*
 * Turns the texts of layer input boxes into counts and thicknesses and reports corrections as
 * return values, leaving the writing to the caller. Texts are trimmed and parsed first, then
 * narrowed to 16 bits or to single precision. No state is kept between calls, so their order does
 * not matter.
 */
#include "vorn/rules/layer_rules.h"

#include "platform/runtime/rounding.h"
#include "vorn/rules/numbers.h"

#include <cmath>

namespace vorn::rules {

std::optional<int> wholeNumber(const QString& text) {
    const auto v = runtime::parseNumber(text.trimmed().toStdString());
    if (!v)
        return std::nullopt;
    const auto n = runtime::toInt16(*v);
    if (!n)
        return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<QString> rowCountCorrection(const QString& text, int maximum) {
    if (text.isEmpty())
        return QStringLiteral("1");
    const auto n = wholeNumber(text);
    // Only the upper limit is enforced: with a maximum of 4, "7" gives "4", while "0" or a text
    // that is no number gives no correction.
    if (n && *n > maximum)
        return QString::number(maximum);
    return std::nullopt;
}

ThicknessStep thicknessChange(const QString& text) {
    const auto v = runtime::parseNumber(text.trimmed().toStdString());
    return thicknessChange(v ? std::optional<double>(*v) : std::nullopt);
}

ThicknessStep thicknessChange(std::optional<double> v) {
    ThicknessStep step;
    // The constant is the largest finite float; a larger double must not reach the cast below.
    if (!v || std::abs(*v) > 3.4028234663852886e38)
        return step;
    const float single = static_cast<float>(*v);
    // Tested after narrowing, so 1e-50, which becomes 0 as a float, clears too; the negated form
    // also catches NaN.
    if (!(single > 0.0f))
        return step;
    step.kind = ThicknessStep::Kind::Store;
    step.value = static_cast<double>(single);
    return step;
}

std::optional<double> cavityThickness(const QString& text, bool& failed) {
    failed = false;
    if (text.isEmpty() || text == u"," || text == u".")
        return std::nullopt;
    const auto v = runtime::parseNumber(text.trimmed().toStdString());
    if (!v) {
        failed = true;
        return std::nullopt;
    }
    return static_cast<double>(static_cast<float>(*v));
}

float filledThicknessSingle(const std::vector<std::pair<int, double>>& rows) {
    float sum = 0.0f;
    for (const auto& [count, thickness] : rows)
        sum = static_cast<float>(sum + count * thickness);
    return sum;
}

double filledThicknessDouble(const std::vector<std::pair<int, double>>& rows) {
    double sum = 0.0;
    for (const auto& [count, thickness] : rows)
        sum += count * thickness;
    return sum;
}

std::optional<double> depthFloor(double depth, double bound) {
    if (depth < bound)
        return bound;
    return std::nullopt;
}

} // namespace vorn::rules
