#pragma once
// Windows laid out for one design size stay usable at any size: below it they
// scroll, nothing is cut off.

#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace ui {

// Makes `content` the window's central widget inside a scroll area. The content
// keeps its own minimum (or fixed) size and takes any extra room.
QScrollArea* setScrolledCentralWidget(QMainWindow* window, QWidget* content);

// For a window whose controls are placed in pixels from its corner: moves them onto
// a page inside a scroll area that fills the window. The page is never smaller than
// `design`, so a smaller window scrolls; it takes any extra room. Returns the page.
QWidget* scrollPlacedControls(QWidget* window, QSize design);

// The size a main window opens at on a screen whose free area is `available`: the size its
// content asks for where the screen has the room, the screen's free area where it has not
// (the window then scrolls). Room is kept for the title bar and frame.
[[nodiscard]] QSize openingSize(const QWidget* window, QSize available);

// Resizes `window` to its opening size on the screen it is on, before it is first shown.
void openAtContentSize(QWidget* window);

// After its content grew (a mode that shows more), the size at which `window` shows it whole
// where the screen's free area `available` has the room: never smaller than the window is.
[[nodiscard]] QSize grownSize(QWidget* window, QSize available);

// Grows a shown `window` on its screen to `grownSize`; a hidden one is left to its opening.
void growToContent(QWidget* window);

} // namespace ui
