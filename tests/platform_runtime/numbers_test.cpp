/*
 * Pins down how numbers turn into text and back, using tables of hand-worked values that a loop
 * feeds to one runtime function at a time. Three output styles are covered: fixed patterns,
 * shortest form and a plain count of decimals. On the input side there is a strict parser that
 * refuses bad text and a lenient one that reads as far as it can. The locale constants are the
 * only shared state and are const, so the tests can run in any order. Where two functions treat
 * the same input differently, each difference is expected and has its own row.
 */
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using runtime::NumberLocale;
using runtime::ParseError;

// Comma for decimals and point for groups; kEn swaps the two, so 1234567.89 in the grouped pattern
// is 1.234.567,9 here and 1,234,567.9 there.
const NumberLocale kIt = NumberLocale::italian();
const NumberLocale kEn = NumberLocale::english();

// One value and pattern drive both expectations, so the locale may change the separators but not
// the digits. Rounding can carry through the whole number: 99.96 at one decimal gives 100,0, and
// 999.95 grouped gives 1.000,0, where the carry also brings in a group separator.
TEST(FormatNumber, PatternsInBothLocales) {
    struct Case {
        double value;
        std::string_view pattern;
        const char* italian;
        const char* english;
    };
    // Expected texts worked out by hand: the digit after the last shown one
    // decides, halves go away from zero on the 15-digit decimal form.
    const Case cases[] = {
        {1234.56, runtime::kOneDecimal, "1234,6", "1234.6"},
        {0.05, runtime::kOneDecimal, "0,1", "0.1"},
        {0.15, runtime::kOneDecimal, "0,2", "0.2"}, // 0.1499999... in binary, 0.15 in 15 digits
        {0.25, runtime::kOneDecimal, "0,3", "0.3"}, // away from zero, not to even
        {99.96, runtime::kOneDecimal, "100,0", "100.0"},
        {-12.25, runtime::kOneDecimal, "-12,3", "-12.3"},
        {0, runtime::kOneDecimal, "0,0", "0.0"},
        {7, runtime::kOneDecimal, "7,0", "7.0"},
        {2.675, runtime::kThreeDecimals, "2,675", "2.675"},
        {1.0005, runtime::kThreeDecimals, "1,001", "1.001"},
        {0.0004, runtime::kThreeDecimals, "0,000", "0.000"},
        {0.0005, runtime::kThreeDecimals, "0,001", "0.001"},
        {452.661, runtime::kThreeDecimals, "452,661", "452.661"},
        {2.5, runtime::kWhole, "3", "3"},
        {-2.5, runtime::kWhole, "-3", "-3"},
        {0.4, runtime::kWhole, "0", "0"},
        {52.49, runtime::kWhole, "52", "52"},
        {1e20, runtime::kWhole, "100000000000000000000", "100000000000000000000"},
        {1234567.89, runtime::kGroupedOneDecimal, "1.234.567,9", "1,234,567.9"},
        {999.95, runtime::kGroupedOneDecimal, "1.000,0", "1,000.0"},
        {12.3, runtime::kGroupedOneDecimal, "12,3", "12.3"},
        {-1500, runtime::kGroupedOneDecimal, "-1.500,0", "-1,500.0"},
        {0, runtime::kGroupedOneDecimal, "0,0", "0.0"},
    };
    // A failed row does not stop the loop. Value and pattern go into the message because several
    // rows share the same expected text.
    for (const auto& c : cases) {
        EXPECT_EQ(runtime::formatNumber(c.value, c.pattern, kIt), c.italian) << c.value << " " << c.pattern;
        EXPECT_EQ(runtime::formatNumber(c.value, c.pattern, kEn), c.english) << c.value << " " << c.pattern;
    }
}

// The sign is kept here on purpose: formatValue, tested further down, shows the same -0.04 as 0,0.
TEST(FormatNumber, NegativeValueShownAsZeroKeepsItsSign) {
    // The formatter writes the sign of the value, not of the shown digits.
    EXPECT_EQ(runtime::formatNumber(-0.04, runtime::kOneDecimal, kIt), "-0,0");
    // Minus zero is not below zero, so it gets no sign, unlike -0.04, which is below zero and
    // merely shown as zero.
    EXPECT_EQ(runtime::formatNumber(-0.0, runtime::kOneDecimal, kIt), "0,0");
}

// A float argument is rounded from 7 significant digits and a double from 15, so the argument's
// type alone can change the digit shown.
TEST(FormatNumber, SingleRoundsOnItsSevenDigitForm) {
    // 45.35 as a Single is 45.349998474...; its 7-digit form 45.35000 rounds
    // half away to 45.4 (python3: '%.7g' % float32(45.35)). Widened to a
    // Double it would read 45.3499984741211 and show 45.3.
    EXPECT_EQ(runtime::formatNumber(45.35f, runtime::kOneDecimal, kIt), "45,4");
    EXPECT_EQ(runtime::formatNumber(45.35f, runtime::kOneDecimal, kEn), "45.4");
    // The cast is the only difference from the line above, yet the result drops to 45.3. A caller
    // that stores a Single in a double before formatting gets this answer.
    EXPECT_EQ(runtime::formatNumber(static_cast<double>(45.35f), runtime::kOneDecimal, kEn), "45.3");
    // 1234.45 as a Single is 1234.449951171875: 7 digits 1234.450 -> 1.234,5.
    EXPECT_EQ(runtime::formatNumber(1234.45f, runtime::kGroupedOneDecimal, kIt), "1.234,5");
    EXPECT_EQ(runtime::formatNumber(1234.45f, runtime::kGroupedOneDecimal, kEn), "1,234.5");
    // 0.0005 as a Single is 0.000500000024: 7 digits 0.0005000000 -> 0.001.
    EXPECT_EQ(runtime::formatNumber(0.0005f, runtime::kThreeDecimals, kIt), "0,001");
    // 2.5 is exact in binary, so this checks the tie rule alone: away from zero for Singles too,
    // on the negative side as well.
    EXPECT_EQ(runtime::formatNumber(-2.5f, runtime::kWhole, kEn), "-3");
}

// No pattern here: the text has as many digits as the value needs, up to 15, with no trailing
// zeros.
TEST(NumberToText, DoubleShortestFormUpToFifteenDigits) {
    struct Case {
        double value;
        const char* italian;
    };
    // The rows sit on both sides of each switch to exponent form. 123456789012345 has 15 digits
    // and stays plain, while 1e15 needs 16 and becomes 1E+15; 0.0001 stays plain, while 0.00001
    // becomes 1E-05. The exponent carries a sign and at least two digits.
    const Case cases[] = {
        {2.7, "2,7"},
        {1250, "1250"},
        {-2, "-2"},
        {0.01, "0,01"},
        {45.5, "45,5"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"}, // 0.30000000000000004 has 17 digits; 15 show 0.3
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e16, "1,5E+16"},
        {1e100, "1E+100"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1,5E-07"},
        {-0.0, "0"},
        {0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::numberToText(c.value, kIt), c.italian) << c.value;
    // The locale reaches the exponent form too, but changes only the decimal separator.
    EXPECT_EQ(runtime::numberToText(2.7, kEn), "2.7");
    EXPECT_EQ(runtime::numberToText(1.5e16, kEn), "1.5E+16");
}

// Same rules as for Doubles with the limit at 7 digits: 1234567 stays plain, 12345678 needs 8 and
// is rounded to 1,234568E+07.
TEST(NumberToText, SingleShortestFormUpToSevenDigits) {
    struct Case {
        float value;
        const char* italian;
    };
    const Case cases[] = {
        {72.5f, "72,5"},        {70.f, "70"},
        {0.1f, "0,1"},          {1.f / 3.f, "0,3333333"},
        {1234567.f, "1234567"}, {12345678.f, "1,234568E+07"},
        {2.7f, "2,7"},          {-0.05f, "-0,05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::singleToText(c.value, kIt), c.italian) << c.value;
    // A Single widened to Double shows its binary tail; kept as Single it does not.
    EXPECT_EQ(runtime::numberToText(static_cast<double>(2.7f), kEn), "2.70000004768372");
    EXPECT_EQ(runtime::singleToText(2.7f, kEn), "2.7");
}

// The first character is the sign's place: a blank for 4, a minus for -2. The zero before the
// point is dropped, so 0.5 reads " .5". No locale is passed, and the separator is a point.
TEST(NumberToText, ClassicFormHasPointAndSignPlace) {
    EXPECT_EQ(runtime::classicNumberText(4), " 4");
    EXPECT_EQ(runtime::classicNumberText(0.5), " .5");
    EXPECT_EQ(runtime::classicNumberText(-0.5), "-.5");
    EXPECT_EQ(runtime::classicNumberText(2.5), " 2.5");
    EXPECT_EQ(runtime::classicNumberText(-2), "-2");
}

TEST(ParseNumber, BothSeparatorsSignAndExponent) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2,7", 2.7},      {"2.7", 2.7}, {" -12.5 ", -12.5}, {"+3", 3},     {"1E3", 1000},
        {"1,5e-2", 0.015}, {".5", 0.5},  {"5.", 5},          {"-,5", -0.5}, {"1e+2", 100},
        {"0", 0},          {"007", 7},   {"\t42\r\n", 42},   {"1e-999", 0}, // below the smallest Double:
                                                                            // zero, as the runtime gave
    };
    for (const auto& c : cases) {
        // The check for a value must come before the dereference below, which is undefined on a
        // refused text; hence ASSERT, which ends the test, and not EXPECT.
        const auto parsed = runtime::parseNumber(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*parsed, c.value) << c.text;
    }
}

// The whole text must be one number. Since a separator can only be decimal, "1.234,5" is refused:
// text written with the grouped pattern does not read back. Too large a value is an error, while
// one too small, such as 1e-999 above, reads as zero.
TEST(ParseNumber, GarbageRefused) {
    struct Case {
        const char* text;
        ParseError error;
    };
    const Case cases[] = {
        {"", ParseError::Empty},
        {"   ", ParseError::Empty},
        {"abc", ParseError::NotANumber},
        {"1,2,3", ParseError::NotANumber},
        {"1.234,5", ParseError::NotANumber},
        {"12a", ParseError::NotANumber},
        {"-", ParseError::NotANumber},
        {"E5", ParseError::NotANumber},
        {"1E", ParseError::NotANumber},
        {"1E+", ParseError::NotANumber},
        {"--1", ParseError::NotANumber},
        {"1 2", ParseError::NotANumber},
        {"0x10", ParseError::NotANumber},
        {"inf", ParseError::NotANumber},
        {"nan", ParseError::NotANumber},
        {",", ParseError::NotANumber},
        {"1e999", ParseError::OutOfRange},
    };
    for (const auto& c : cases) {
        const auto parsed = runtime::parseNumber(c.text);
        ASSERT_FALSE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed.error(), c.error) << c.text;
    }
}

TEST(ParseNumber, SingleRangeAndRoundTrip) {
    EXPECT_EQ(runtime::parseSingle("2,5").value(), 2.5f);
    // 1e39 fits a Double but is beyond the largest Single, about 3.4e38, so the refusal comes from
    // the Single's own range.
    EXPECT_EQ(runtime::parseSingle("1e39").error(), ParseError::OutOfRange);
    EXPECT_EQ(runtime::parseSingle("x").error(), ParseError::NotANumber);
    // Text written by the suite reads back to the same value in either locale.
    for (double v : {0.1, 1.0 / 3.0, 452.661, -1.5e-7, 1e15, 123456.789}) {
        // Near and not equal, because 15 digits do not hold every Double: 1/3 is written
        // 0,333333333333333 and comes back about 3.3e-16 lower, within the 3.3e-15 allowed.
        EXPECT_NEAR(runtime::parseNumber(runtime::numberToText(v, kIt)).value(), v, std::abs(v) * 1e-14);
        EXPECT_NEAR(runtime::parseNumber(runtime::numberToText(v, kEn)).value(), v, std::abs(v) * 1e-14);
    }
}

} // namespace

namespace {

// The lenient reader reports no error: text it cannot use gives 0, so a caller cannot tell "abc"
// from "0". An exponent without digits is left out, so "3e+" is 3. &H reads base 16 (1F is 16 + 15
// = 31) and &O base 8 (17 is 8 + 7 = 15); in "&o9" the 9 is no octal digit, so nothing is read.
TEST(LeadingNumber, ReadsAsFarAsTheNumberGoes) {
    struct Case {
        const char* text;
        double value;
    };
    // Values worked out by hand from the reading rule: the longest leading
    // number, blanks skipped anywhere, either separator, 0 when none.
    const Case cases[] = {
        {"2,5", 2.5},   {"2.5", 2.5},    {"1,5,3", 1.5}, {"1.5.3", 1.5}, {"2,5m", 2.5},    {"1abc", 1},
        {"abc", 0},     {"", 0},         {"   ", 0},     {"-", 0},       {"+.", 0},        {",5", 0.5},
        {"5,", 5},      {" 1 2 ", 12},   {"\t-3\n", -3}, {"+4", 4},      {"-0,25", -0.25}, {"1e3", 1000},
        {"1E-2", 0.01}, {"2,5e+1x", 25}, {"3e", 3},      {"3e+", 3},     {"3ex", 3},       {"1e-400", 0},
        {"&H1F", 31},   {"&hff", 255},   {"&O17", 15},   {"&o9", 0},     {"&H", 0},        {"&X5", 0},
        {"0", 0},       {"00,50", 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(runtime::leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// parseNumber refuses such values as out of range; here they become infinity with the sign kept,
// so callers must expect a result that is not finite. 1.7e308 lies just under the largest Double,
// about 1.797e308.
TEST(LeadingNumber, BeyondTheDoubleRangeIsInfinite) {
    EXPECT_EQ(runtime::leadingNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(runtime::leadingNumber("-2e999 m"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isfinite(runtime::leadingNumber("1.7e308")));
}

TEST(LeadingNumber, LongTextIsReadInOnePass) {
    // A pasted page of digits must not take quadratic time or throw.
    const std::string digits(100000, '9');
    // Long digits try the number itself, the next line a long tail after a short number.
    EXPECT_EQ(runtime::leadingNumber(digits), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(runtime::leadingNumber("7" + std::string(100000, 'x')), 7);
}

} // namespace

namespace {

// Worked by hand: decimal comma or point by the language alone, no digit
// groups, half away from zero on the decimal form, no "-0".
TEST(FormatValue, OneRuleInBothLanguages) {
    using runtime::NumberLanguage;
    struct Case {
        double value;
        int decimals;
        const char* italian;
        const char* english;
    };
    // Unlike formatNumber, the caller gives a count of decimals, thousands are not grouped and
    // -0.04 loses its sign. 2.675 is slightly less than that in binary, but its decimal form ends
    // in 5, so it goes up to 2,68.
    const Case cases[] = {
        {1800.0, 1, "1800,0", "1800.0"},
        {1234567.891, 2, "1234567,89", "1234567.89"},
        {315.0, 2, "315,00", "315.00"},
        {2.675, 2, "2,68", "2.68"},
        {0.125, 2, "0,13", "0.13"},
        {-0.25, 1, "-0,3", "-0.3"},
        {-0.04, 1, "0,0", "0.0"},
        {55.5, 0, "56", "56"},
        {54.5, 0, "55", "55"},
        {35.7040596008301, 1, "35,7", "35.7"},
        {0.0, 0, "0", "0"},
        {12.5, 3, "12,500", "12.500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::formatValue(c.value, c.decimals, NumberLanguage::Italian), c.italian) << c.value;
        EXPECT_EQ(runtime::formatValue(c.value, c.decimals, NumberLanguage::English), c.english) << c.value;
    }
    // Values that are not finite show as a dash, not as a word or a number.
    EXPECT_EQ(runtime::formatValue(std::nan(""), 1, NumberLanguage::English), "-");
    EXPECT_EQ(runtime::formatValue(-std::numeric_limits<double>::infinity(), 1, NumberLanguage::Italian),
              "-");
}

// Upper or lower case makes no difference for English; a name that is not known, or none at all,
// falls back to Italian.
TEST(FormatValue, LanguageFromTheMessageTableName) {
    using runtime::NumberLanguage;
    EXPECT_EQ(runtime::numberLanguageOf("English"), NumberLanguage::English);
    EXPECT_EQ(runtime::numberLanguageOf("ENGLISH"), NumberLanguage::English);
    EXPECT_EQ(runtime::numberLanguageOf("Italiano"), NumberLanguage::Italian);
    EXPECT_EQ(runtime::numberLanguageOf("Deutsch"), NumberLanguage::Italian);
    EXPECT_EQ(runtime::numberLanguageOf(""), NumberLanguage::Italian);
}

} // namespace
