#include "platform/ui/numbers.h"

#include "platform/runtime/rounding.h"

#include <QLocale>

namespace ui {

runtime::NumberLocale userNumberLocale() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

QString formatNumber(double value, std::string_view pattern) {
    return QString::fromStdString(runtime::formatNumber(value, pattern, userNumberLocale()));
}

QString formatNumber(float value, std::string_view pattern) {
    return QString::fromStdString(runtime::formatNumber(value, pattern, userNumberLocale()));
}

QString valueText(double value) {
    return formatNumber(runtime::roundHalfEven(value, 1), runtime::kOneDecimal);
}

QString formatValue(double value, int decimals, runtime::NumberLanguage language) {
    return QString::fromStdString(runtime::formatValue(value, decimals, language));
}

QString numberText(double value) {
    return QString::fromStdString(runtime::numberToText(value, userNumberLocale()));
}

QString singleText(float value) {
    return QString::fromStdString(runtime::singleToText(value, userNumberLocale()));
}

} // namespace ui
