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

} // namespace ui
