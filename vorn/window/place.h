#pragma once
// Controls are laid out at their design geometry, given in twips.

#include "platform/ui/twips.h"

namespace vorn::window {

// Moves and sizes `w` (each of the four values converted on its own) and hands it back,
// so that a control is made and placed in one line.
template <typename W> W* place(W* w, int left, int top, int width, int height) {
    w->setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                   ui::twipsToPixels(height));
    return w;
}

} // namespace vorn::window
