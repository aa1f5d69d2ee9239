#include "platform/ui/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

namespace {
int g_depth = 0; // guards alive on the GUI thread
}

HourglassGuard::HourglassGuard() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++g_depth;
}

HourglassGuard::~HourglassGuard() {
    release();
}

void HourglassGuard::release() {
    if (!held_)
        return;
    held_ = false;
    --g_depth;
    QGuiApplication::restoreOverrideCursor();
}

bool HourglassGuard::active() {
    return g_depth > 0;
}

} // namespace ui
