/*
 * Orders texts so that numbers inside them count as numbers. NaturalCompare walks both texts in
 * step, skipping spaces, and hands over to CompareDigitRuns wherever both stand at a digit;
 * NaturalSort is built on its result.
 */
#include "qex/core/modulesort.h"

namespace ModuleSort {
namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// The '\0' past the end closes a digit run and sorts below every other character, so a text that
// ends first comes first.
char at(std::string_view s, std::size_t p) {
    return p < s.size() ? s[p] : '\0';
}
} // namespace

// "12" against "9": the first digits set bias to -1, but then only x still has a digit, so the
// result is 1. "12" against "15" ends together and returns the bias, -1.
int CompareDigitRuns(std::string_view x, std::string_view y) {
    int bias = 0;
    for (std::size_t i = 0;; ++i) {
        const char a = at(x, i);
        const char b = at(y, i);
        if (!isDigit(a) && !isDigit(b))
            return bias;
        if (!isDigit(a))
            return -1;
        if (!isDigit(b))
            return 1;
        if (bias == 0 && a < b)
            bias = -1;
        if (bias == 0 && a > b)
            bias = 1;
    }
}

int NaturalCompare(std::string_view x, std::string_view y) {
    std::size_t p = 0, q = 0;
    for (;;) {
        while (p < x.size() && (x[p] == ' ' || x[p] == '\0'))
            ++p;
        while (q < y.size() && (y[q] == ' ' || y[q] == '\0'))
            ++q;
        // Both texts used up: equal (the walk would otherwise never end).
        if (p >= x.size() && q >= y.size())
            return 0;
        const char a = at(x, p);
        const char b = at(y, q);
        if (isDigit(a) && isDigit(b)) {
            if (const int r = CompareDigitRuns(x.substr(p), y.substr(q)); r != 0)
                return r;
        }
        // Bytes above 127 must sort after ASCII, which a signed char would turn round.
        const auto ua = static_cast<unsigned char>(a);
        const auto ub = static_cast<unsigned char>(b);
        if (ua < ub)
            return -1;
        if (ua > ub)
            return 1;
        ++p;
        ++q;
    }
}

void NaturalSort(std::vector<std::string>& a, bool, bool) {
    if (a.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        std::string s = a[i];
        std::size_t m = i;
        for (std::size_t j = i + 1; j < a.size(); ++j) {
            if (NaturalCompare(a[j], s) == -1) {
                s = a[j];
                m = j;
            }
        }
        a[m] = a[i];
        a[i] = s;
    }
}

} // namespace ModuleSort
