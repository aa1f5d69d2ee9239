#include "platform/ui/colors.h"

#include <QApplication>
#include <QPalette>

namespace ui {

QColor systemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 0:
        return palette.color(QPalette::Mid); // scroll bar
    case 1:
        return palette.color(QPalette::Dark); // desktop
    case 2:
    case 13:
        return palette.color(QPalette::Highlight); // active caption, highlight
    case 3:
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 4:
        return palette.color(QPalette::Window); // menu
    case 5:
        return palette.color(QPalette::Base); // window
    case 6:
    case 21:
        return palette.color(QPalette::Shadow); // window frame, dark 3D shadow
    case 7:
        return palette.color(QPalette::WindowText); // menu text
    case 8:
        return palette.color(QPalette::Text); // window text
    case 9:
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 10:
    case 11:
        return palette.color(QPalette::Window); // borders
    case 12:
        return palette.color(QPalette::Mid); // application workspace
    case 15:
        return palette.color(QPalette::Button); // button face
    case 16:
        return palette.color(QPalette::Dark); // button shadow
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return palette.color(QPalette::ButtonText);
    case 19:
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20:
        return palette.color(QPalette::Light); // button highlight
    case 22:
        return palette.color(QPalette::Midlight); // 3D light
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

QColor colorFromVb(std::uint32_t value) {
    if (value & kSystemColorFlag)
        return systemColor(static_cast<int>(value & 0x7FFFFFFFu));
    return colorFromBgr(value & 0xFFFFFFu);
}

} // namespace ui
