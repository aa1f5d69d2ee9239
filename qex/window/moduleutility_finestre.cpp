#include "qex/window/moduleutility_finestre.h"

#include <QApplication>
#include <QWidget>

namespace ModuleUtility {

bool FormCaricato(const QWidget* finestra) {
    if (!finestra)
        return false;
    for (const QWidget* w : QApplication::allWidgets())
        if (w == finestra)
            return true;
    return false;
}

} // namespace ModuleUtility
