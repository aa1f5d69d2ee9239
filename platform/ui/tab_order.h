#pragma once
// Tab through a dialog in screen order: rows from top to bottom, each row
// from left to right, whatever order the controls were made in.

#include <QRect>

#include <vector>

class QWidget;

namespace ui {

// Two controls on one row of the screen (rectangles in the window's coordinates).
[[nodiscard]] bool stessaRiga(const QRect& a, const QRect& b);

// The controls of `window` that Tab can stop at, in screen order (hidden ones
// too: they keep their place for when they are shown).
[[nodiscard]] std::vector<QWidget*> ordineSchermo(QWidget* window);

// Sets the Tab chain of `window` to its screen order.
void ordinaTab(QWidget* window);

// For a window laid out in columns of fields: from now on its Tab chain runs down each
// column before the next one, frame by frame (columns are controls or frames whose
// spans across the window overlap; within a column, rows top to bottom).
void ordinaTabPerColonne(QWidget* window);

// From now on every dialog (every window but the main ones) of the program gets its Tab chain set from the
// controls' places each time it is shown, and again before each Tab when a
// control has moved since. Called once, after the application is made.
void ordinaTabDeiDialoghi();

} // namespace ui
