#pragma once
// A smaller window's control by the name the design gives it, as the window
// names it: "Text1", or "Option1(0)" for index 0 of an indexed control.

#include "vorn/window/comuni/controlli_form1.h"

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string_view>

namespace vorn::window::fixture {

// A control the window does not have fails the test by its name instead of a crash.
template <class T> T* controlloDi(const QObject& finestra, std::string_view nome, int indice = -1) {
    const QString n = nomeControllo(nome, indice);
    T* c = finestra.findChild<T*>(n);
    if (c == nullptr)
        throw std::logic_error("no control " + n.toStdString() + " in " +
                               finestra.objectName().toStdString());
    return c;
}

} // namespace vorn::window::fixture
