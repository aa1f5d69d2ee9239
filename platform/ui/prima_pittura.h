#pragma once
// Work a start can leave until its window is on the screen: what the first
// window does not show need not keep the user waiting for it.

#include <functional>

class QWidget;

namespace ui {

// Runs `azione` once, as soon as `finestra` has been painted and shown on the
// screen (after the paint, not within it). Nothing runs when the window goes
// first. A window painted before it is mapped (as under X11) waits for its map.
void dopoLaPrimaPittura(QWidget* finestra, std::function<void()> azione);

} // namespace ui
