#include "vorn/rules/numbers.h"

#include <QLocale>

namespace vorn::rules {

namespace {
runtime::NumberLocale userLocale() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
} // namespace

std::expected<double, runtime::ParseError> readNumber(const QString& text) {
    return runtime::parseNumber(text.toStdString());
}

std::expected<float, runtime::ParseError> readSingle(const QString& text) {
    return runtime::parseSingle(text.toStdString());
}

QString formatNumber(double value, std::string_view pattern) {
    return QString::fromStdString(runtime::formatNumber(value, pattern, userLocale()));
}

namespace services {

std::optional<double> parseNumber(const QString& text) {
    const auto v = rules::readNumber(text.trimmed());
    if (!v)
        return std::nullopt;
    return *v;
}

QString formatGeneral(double value, int digits) {
    return QString::fromStdString(digits <= 7 ? runtime::singleToText(static_cast<float>(value), userLocale())
                                              : runtime::numberToText(value, userLocale()));
}

} // namespace services

} // namespace vorn::rules
