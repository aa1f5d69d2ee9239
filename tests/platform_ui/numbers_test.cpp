/*
 * Checks that user-facing number formatting follows Qt's default locale and that "12.5" parses as
 * 12.5 under English. Each block sets the default through a scoped guard, so its expectations have
 * to stay inside the braces.
 */
#include "platform/runtime/numbers.h"
#include "platform/ui/numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class WithLocale {
public:
    explicit WithLocale(QLocale::Language language) : saved_(QLocale()) {
        // saved_ must copy the old default before this line replaces it, or the destructor would
        // restore the new one.
        QLocale::setDefault(QLocale(language));
    }
    ~WithLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

TEST(UserLocaleNumbers, SeparatorsFollowTheLocale) {
    {
        WithLocale italian(QLocale::Italian);
        EXPECT_EQ(ui::userNumberLocale(), runtime::NumberLocale::italian());
        EXPECT_EQ(ui::formatNumber(1234.56, runtime::kGroupedOneDecimal), "1.234,6");
        EXPECT_EQ(ui::numberText(2.5), "2,5");
        EXPECT_EQ(ui::singleText(72.5f), "72,5");
    }
    {
        WithLocale english(QLocale::English);
        EXPECT_EQ(ui::userNumberLocale(), runtime::NumberLocale::english());
        EXPECT_EQ(ui::formatNumber(1234.56, runtime::kGroupedOneDecimal), "1,234.6");
        // "12.5" stays 12.5 on a "." locale (no "." to "," swap).
        EXPECT_DOUBLE_EQ(runtime::parseNumber("12.5").value(), 12.5);
        EXPECT_DOUBLE_EQ(runtime::parseNumber("12.5").value(), 12.5);
    }
    EXPECT_FALSE(runtime::parseNumber(QString::fromUtf8("12 kg").toStdString()).has_value());
}

} // namespace
