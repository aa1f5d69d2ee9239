#pragma once
// Reads fuzzer bytes as typed values; past the end every read gives zeros.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    int below(int n) { return n <= 0 ? 0 : byte() % n; }

    // Any value a REAL column can hold: a typical material value or, as often,
    // any bit pattern (NaN, infinities, subnormals, the largest magnitudes).
    double real() {
        static constexpr double typical[] = {
            0,  1, -1,    0.2,  0.01, 2.7,   4,    12.5, 25,   100,    250,   800,     2300,  7800,
            30, 3, 1e-13, 1e-5, 1e9,  1e300, -0.5, 0.99, 6000, 5e-324, 2.1e9, 0.00001, 65535, 32768};
        const std::uint8_t how = byte();
        if (how < 128)
            return typical[how % (sizeof typical / sizeof typical[0])];
        double v = 0;
        std::uint8_t raw[sizeof v] = {};
        for (auto& b : raw)
            b = byte();
        std::memcpy(&v, raw, sizeof v);
        return v;
    }

    // Up to `max` bytes as text.
    std::string text(std::size_t max) {
        const std::size_t wanted = byte() % (max + 1);
        const std::size_t n = std::min(wanted, size_ - pos_);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    std::string_view rest() const { return {reinterpret_cast<const char*>(data_ + pos_), size_ - pos_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Splits at the first NUL bytes: "a\0b\0rest" gives a, b and rest.
inline std::string_view nextPart(std::string_view& s) {
    const auto cut = s.find('\0');
    const std::string_view part = s.substr(0, cut);
    s = cut == std::string_view::npos ? std::string_view() : s.substr(cut + 1);
    return part;
}
