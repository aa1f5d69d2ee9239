#pragma once
// What the stored results browser asks of the desktop: the run of its pop-up
// menu. Its creator hands one in; the main window's services are one.

class QMenu;
class QPoint;

namespace vorn::window {

class Form7Services {
public:
    Form7Services() = default;
    Form7Services(const Form7Services&) = delete;
    Form7Services& operator=(const Form7Services&) = delete;
    virtual ~Form7Services() = default;

    // Runs `menu` at `globalPos` until an item is chosen or it is dismissed.
    virtual void popupMenu(QMenu& menu, const QPoint& globalPos) = 0;
};

} // namespace vorn::window
