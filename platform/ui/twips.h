#pragma once
// Window geometry is laid out in twips; the screen works in pixels.
// 15 twips = 1 pixel at 96 dpi, converted once here.

#include "platform/ui/colors.h"

#include <QRect>

class QWidget;

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel; halves go up so adjacent controls keep their spacing.
[[nodiscard]] constexpr int twipsToPixels(double twips) {
    const double shifted = twips / kTwipsPerPixel + 0.5;
    int whole = static_cast<int>(shifted);
    if (whole > shifted)
        --whole; // floor, for negative positions too
    return whole;
}

[[nodiscard]] constexpr double pixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}

// A control's rectangle from its Left, Top, Width, Height in twips.
[[nodiscard]] QRect twipsRect(double left, double top, double width, double height);

// Moves and sizes a control as its twips geometry says.
void placeTwips(QWidget* widget, double left, double top, double width, double height);

// Sizes a window's client area from twips.
void resizeTwips(QWidget* widget, double width, double height);

} // namespace ui
