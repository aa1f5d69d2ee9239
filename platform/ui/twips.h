#pragma once
// Window geometry is laid out in twips; the screen works in pixels.
// 15 twips = 1 pixel at 96 dpi, converted once here.

#include <QColor>
#include <QRect>

#include <cstdint>

class QWidget;

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel; halves go up so adjacent controls keep their spacing.
[[nodiscard]] constexpr int twipsToPixels(double twips) {
    const double shifted = twips / kTwipsPerPixel + 0.5;
    int whole = static_cast<int>(shifted);
    if (whole > shifted) --whole; // floor, for negative positions too
    return whole;
}

[[nodiscard]] constexpr double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// A control's rectangle from its Left, Top, Width, Height in twips.
[[nodiscard]] QRect twipsRect(double left, double top, double width, double height);

// Moves and sizes a control as its twips geometry says.
void placeTwips(QWidget* widget, double left, double top, double width, double height);

// Sizes a window's client area from twips.
void resizeTwips(QWidget* widget, double width, double height);

// A colour written as 0xBBGGRR (red in the low byte), as the window system stores it.
[[nodiscard]] constexpr QRgb rgbFromBgr(std::uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
[[nodiscard]] inline QColor colorFromBgr(std::uint32_t bgr) { return QColor(rgbFromBgr(bgr)); }

// The inverse, for values stored in files or compared with the original constants.
[[nodiscard]] inline std::uint32_t bgrFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

} // namespace ui
