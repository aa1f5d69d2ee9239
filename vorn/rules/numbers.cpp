#include "vorn/rules/numbers.h"

#include <QLocale>

namespace vorn::rules {

namespace {
runtime::NumberLocale userLocale() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
} // namespace

QString formatNumber(double value, std::string_view pattern) {
    return QString::fromStdString(runtime::formatNumber(value, pattern, userLocale()));
}

namespace services {

QString formatGeneral(double value, int digits) {
    return QString::fromStdString(digits <= 7 ? runtime::singleToText(static_cast<float>(value), userLocale())
                                              : runtime::numberToText(value, userLocale()));
}

} // namespace services

} // namespace vorn::rules
