#pragma once
// Colours as the project files store them: 0xBBGGRR values, or system colours
// (high bit set, the low bits naming the colour), here taken from the palette.

#include <QColor>

#include <cstdint>

namespace ui {

// A colour written as 0xBBGGRR (red in the low byte), as the window system stores it.
[[nodiscard]] constexpr QRgb rgbFromBgr(std::uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
[[nodiscard]] inline QColor colorFromBgr(std::uint32_t bgr) {
    return QColor(rgbFromBgr(bgr));
}

// The inverse, for values stored in files or compared with the stored constants.
[[nodiscard]] inline std::uint32_t bgrFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

inline constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
inline constexpr std::uint32_t kButtonFace = kSystemColorFlag | 15;      // &H8000000F&
inline constexpr std::uint32_t kWindowBackground = kSystemColorFlag | 5; // &H80000005&

// The current colour of a system colour index (button face 15, window 5, ...).
[[nodiscard]] QColor systemColor(int index);

// An RGB value or a system colour (high bit set), resolved now.
[[nodiscard]] QColor colorFromVb(std::uint32_t value);

} // namespace ui
