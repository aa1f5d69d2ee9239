#include "platform/ui/twips.h"

#include <QWidget>

namespace ui {

QRect twipsRect(double left, double top, double width, double height) {
    // Edges are converted, not the size, so that controls that touch in twips
    // still touch in pixels.
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return {x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y};
}

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

void resizeTwips(QWidget* widget, double width, double height) {
    widget->resize(twipsToPixels(width), twipsToPixels(height));
}

} // namespace ui
