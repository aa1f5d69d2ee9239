#pragma once
// Numbers as text, the way the suite's files and windows write and read them.
// Pure C++: the separators of the user's locale come in a NumberLocale
// (the window layer fills one from the system locale).

#include <expected>
#include <string>
#include <string_view>

namespace runtime {

struct NumberLocale {
    std::string decimal = ".";   // decimal separator
    std::string thousands = ","; // digit-group separator

    [[nodiscard]] static NumberLocale italian() { return {",", "."}; }
    [[nodiscard]] static NumberLocale english() { return {".", ","}; }
    // The suite's own files: "." whatever the user's locale.
    [[nodiscard]] static NumberLocale file() { return {".", ","}; }
    bool operator==(const NumberLocale&) const = default;
};

// The patterns the programs use.
inline constexpr std::string_view kOneDecimal = "###0.0";
inline constexpr std::string_view kThreeDecimals = "###0.000";
inline constexpr std::string_view kWhole = "###0";
inline constexpr std::string_view kGroupedOneDecimal = "###,#0.0";

// Format(value, pattern): fixed decimals as many as the pattern's "0"s after
// its ".", at least as many integer digits as its "0"s before, digit groups of
// three when the integer part holds ",". The shown digit is rounded half away
// from zero on the value's 15-digit decimal form (2.675 -> "2.68"), as the
// suite's one formatter does; callers that must round half to even do it first.
// Patterns may hold only '#', '0', ',' and '.'.
[[nodiscard]] std::string formatNumber(double value, std::string_view pattern, const NumberLocale& locale);
// The same for a Single, rounded on its 7-digit decimal form (45.35 stored as
// a Single shows "45.4" with one decimal, not the "45.3" of its binary value).
[[nodiscard]] std::string formatNumber(float value, std::string_view pattern, const NumberLocale& locale);

// The default number-to-text conversion (CStr): the shortest text of the value
// with up to 15 significant digits, the locale's decimal separator, no digit
// groups, no decimals for a whole value, "0" before the separator, and the
// exponent form (1E+15, 1.5E-05) from 1E+15 up and below 1E-04.
[[nodiscard]] std::string numberToText(double value, const NumberLocale& locale);

// The same for a Single: 7 significant digits, exponent form from 1E+07 up.
[[nodiscard]] std::string singleToText(float value, const NumberLocale& locale);

// The classic Str form: "." always, one blank in place of the sign of a value
// that is not negative, no "0" before the point (" .5", "-2.5", " 4").
[[nodiscard]] std::string classicNumberText(double value);

// The language a window's results or a report are written in: it alone sets
// how a shown number is written, never the system's number locale.
enum class NumberLanguage { Italian, English };

// The language of a message-table language name: "English" (any case) is
// English, every other name Italian, as the tables fall back to Italian.
[[nodiscard]] NumberLanguage numberLanguageOf(std::string_view languageName);

// The separators of that language, with no digit groups.
[[nodiscard]] NumberLocale localeOf(NumberLanguage language);

// The one formatter of every number a window's results or a report show:
// `decimals` fixed decimals (0 to 15), a decimal comma in Italian and a point
// in English, never a digit group. Rounded half away from zero on the value's
// 15-digit decimal form (2.675 -> "2.68", -0.25 -> "-0.3"); a value that
// rounds to zero shows no sign. A value that is not finite shows "-": a
// result is checked before it is shown, so this only keeps "NaN" off a page.
[[nodiscard]] std::string formatValue(double value, int decimals, NumberLanguage language);

enum class ParseError { Empty, NotANumber, OutOfRange };

// The one number reader for typed text and files: blanks around are ignored;
// an optional sign, digits with at most one decimal separator ("," or "."),
// and an optional exponent ("E" or "e", optional sign, digits). Anything else
// (digit groups, two separators, letters, a bare sign) is refused.
[[nodiscard]] std::expected<double, ParseError> parseNumber(std::string_view text);

// The leading number of a typed text, for boxes whose text is read as far as
// it goes ("2,5 m" is 2.5, "1,5,3" is 1.5, "abc" and "" are 0): blanks, tabs
// and line feeds anywhere are skipped, "," and "." both mark the decimals, an
// optional sign and exponent follow the usual form, "&H" and "&O" start
// hexadecimal and octal digits. The number itself goes through parseNumber.
// A number beyond the Double range gives +/- infinity, which callers refuse.
[[nodiscard]] double leadingNumber(std::string_view text);

// The same, stored as a Single; values beyond the Single range are refused.
[[nodiscard]] std::expected<float, ParseError> parseSingle(std::string_view text);

} // namespace runtime
