#include "platform/runtime/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace runtime {

namespace {

// A finite non-negative value as its significant digits and decimal exponent:
// value = 0.digits x 10^(exponent + 1), i.e. the first digit stands for 10^exponent.
struct Decimal {
    std::string digits; // exactly `precision` digits, first one non-zero unless the value is 0
    int exponent = 0;
};

template <class Real> Decimal toDecimal(Real magnitude, int precision) {
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    Decimal d;
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    d.exponent = std::stoi(std::string(text.substr(e + 1)));
    return d;
}

std::string groupDigits(const std::string& integer, const std::string& separator) {
    std::string out;
    const auto n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += integer[i];
    }
    return out;
}

// General form of a decimal of `precision` digits.
std::string generalText(bool negative, Decimal d, int precision, const std::string& separator) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        return "0"; // zero, also a negative zero
    std::string out = negative ? "-" : "";
    if (d.exponent >= precision || d.exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += separator + d.digits.substr(1);
        const int e = d.exponent;
        out += e < 0 ? "E-" : "E+";
        const std::string mag = std::to_string(e < 0 ? -e : e);
        out += (mag.size() < 2 ? "0" : "") + mag;
        return out;
    }
    if (d.exponent < 0) {
        out += "0" + separator + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
        return out;
    }
    const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= intDigits)
        return out + d.digits + std::string(intDigits - d.digits.size(), '0');
    return out + d.digits.substr(0, intDigits) + separator + d.digits.substr(intDigits);
}

struct Pattern {
    int decimals = 0;
    int minIntegerDigits = 0;
    bool grouped = false;
};

Pattern readPattern(std::string_view pattern) {
    Pattern p;
    const auto point = pattern.find('.');
    const auto integer = pattern.substr(0, point);
    for (char c : integer) {
        if (c == '0')
            ++p.minIntegerDigits;
        else if (c == ',')
            p.grouped = true;
    }
    if (point != std::string_view::npos)
        for (char c : pattern.substr(point + 1))
            if (c == '0')
                ++p.decimals;
    return p;
}

// Format on the value's decimal form of `precision` significant digits (15
// for a Double, 7 for a Single), as the runtime's own conversion to text.
template <class Real>
std::string formatReal(Real value, std::string_view pattern, const NumberLocale& locale, int precision) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    const Pattern p = readPattern(pattern);
    const bool negative = std::signbit(value);
    const Decimal d = toDecimal(std::abs(value), precision);

    // Digits of the value scaled by 10^decimals, as an integer string, rounded
    // half away from zero on the first dropped digit.
    std::string scaled;
    const int keep = d.exponent + 1 + p.decimals; // digits of 0.digits that stay
    bool roundUp = false;
    if (d.digits.find_first_not_of('0') == std::string::npos || keep < 0) {
        scaled = "0";
    } else {
        if (keep >= static_cast<int>(d.digits.size())) {
            scaled = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
        } else {
            scaled = d.digits.substr(0, static_cast<std::size_t>(keep));
            roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
        }
        if (scaled.empty())
            scaled = "0";
        if (roundUp) {
            int i = static_cast<int>(scaled.size()) - 1;
            for (; i >= 0 && scaled[static_cast<std::size_t>(i)] == '9'; --i)
                scaled[static_cast<std::size_t>(i)] = '0';
            if (i < 0)
                scaled.insert(scaled.begin(), '1');
            else
                ++scaled[static_cast<std::size_t>(i)];
        }
    }
    // Split into integer and decimal digits.
    if (static_cast<int>(scaled.size()) <= p.decimals)
        scaled = std::string(static_cast<std::size_t>(p.decimals) + 1 - scaled.size(), '0') + scaled;
    std::string integer = scaled.substr(0, scaled.size() - static_cast<std::size_t>(p.decimals));
    const std::string fraction = scaled.substr(scaled.size() - static_cast<std::size_t>(p.decimals));
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "" : integer.substr(firstNonZero);
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer = std::string(static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0') + integer;

    std::string out = negative && value != 0.0 ? "-" : "";
    out += p.grouped ? groupDigits(integer, locale.thousands) : integer;
    if (p.decimals > 0)
        out += locale.decimal + fraction;
    return out;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern, const NumberLocale& locale) {
    return formatReal(value, pattern, locale, 15);
}

std::string formatNumber(float value, std::string_view pattern, const NumberLocale& locale) {
    return formatReal(value, pattern, locale, 7);
}

NumberLanguage numberLanguageOf(std::string_view languageName) {
    constexpr std::string_view english = "english";
    if (languageName.size() != english.size())
        return NumberLanguage::Italian;
    for (std::size_t i = 0; i < english.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(languageName[i])) != english[i])
            return NumberLanguage::Italian;
    return NumberLanguage::English;
}

NumberLocale localeOf(NumberLanguage language) {
    return language == NumberLanguage::English ? NumberLocale{".", ""} : NumberLocale{",", ""};
}

std::string formatValue(double value, int decimals, NumberLanguage language) {
    if (!std::isfinite(value))
        return "-";
    decimals = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
    const std::string pattern =
        decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    std::string text = formatReal(value, pattern, localeOf(language), 15);
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string numberToText(double value, const NumberLocale& locale) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    return generalText(value < 0, toDecimal(std::abs(value), 15), 15, locale.decimal);
}

std::string singleToText(float value, const NumberLocale& locale) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    return generalText(value < 0, toDecimal(std::abs(value), 7), 7, locale.decimal);
}

std::string classicNumberText(double value) {
    std::string text = numberToText(value, NumberLocale::file());
    if (text.starts_with("-0."))
        text.erase(1, 1);
    else if (text.starts_with("0.") && text.size() > 1)
        text.erase(0, 1);
    return text.starts_with('-') ? text : " " + text;
}

std::expected<double, ParseError> parseNumber(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::unexpected(ParseError::Empty);

    std::string normal;
    normal.reserve(text.size());
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    int mantissaDigits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            normal += c;
            ++mantissaDigits;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            normal += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::unexpected(ParseError::NotANumber);
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        int exponentDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits)
            normal += text[i];
        if (exponentDigits == 0)
            return std::unexpected(ParseError::NotANumber);
    }
    if (i != text.size())
        return std::unexpected(ParseError::NotANumber);

    double value = 0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is an error.
        const auto e = normal.find('e');
        if (e == std::string::npos || normal[e + 1] != '-')
            return std::unexpected(ParseError::OutOfRange);
        value = 0;
    } else if (res.ec != std::errc() || res.ptr != normal.data() + normal.size()) {
        return std::unexpected(ParseError::NotANumber);
    }
    if (!std::isfinite(value))
        return std::unexpected(ParseError::OutOfRange);
    return negative ? -value : value;
}

double leadingNumber(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            packed += c;

    if (packed.size() >= 2 && packed[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(packed[1])));
        if (kind == 'H' || kind == 'O') {
            const int base = kind == 'H' ? 16 : 8;
            double value = 0;
            for (std::size_t i = 2; i < packed.size(); ++i) {
                const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(packed[i])));
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                if (digit < 0 || digit >= base)
                    break;
                value = value * base + digit;
            }
            return value;
        }
    }

    // The longest leading text of the form sign, digits with one separator,
    // exponent; an exponent without digits is left out.
    std::size_t end = 0;
    if (end < packed.size() && (packed[end] == '+' || packed[end] == '-'))
        ++end;
    int digits = 0;
    bool separator = false;
    for (; end < packed.size(); ++end) {
        const char c = packed[end];
        if (c >= '0' && c <= '9')
            ++digits;
        else if ((c == '.' || c == ',') && !separator)
            separator = true;
        else
            break;
    }
    if (digits == 0)
        return 0;
    if (end < packed.size() && (packed[end] == 'E' || packed[end] == 'e')) {
        std::size_t e = end + 1;
        if (e < packed.size() && (packed[e] == '+' || packed[e] == '-'))
            ++e;
        const std::size_t firstDigit = e;
        while (e < packed.size() && packed[e] >= '0' && packed[e] <= '9')
            ++e;
        if (e > firstDigit)
            end = e;
    }
    const std::string_view number(packed.data(), end);
    const auto value = parseNumber(number);
    if (value)
        return *value;
    // Only the range can fail on a text of this form.
    return number.front() == '-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
}

std::expected<float, ParseError> parseSingle(std::string_view text) {
    const auto value = parseNumber(text);
    if (!value)
        return std::unexpected(value.error());
    if (std::abs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::unexpected(ParseError::OutOfRange);
    return static_cast<float>(*value);
}

} // namespace runtime
