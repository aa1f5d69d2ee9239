#pragma once
// A window's controls by their control names. A window owns its widgets
// privately and gives each its name where it is made (`nameControl`), so a
// behaviour traces back to its control and a test finds a control without a
// public member.

#include <QString>
#include <QWidget>

#include <string_view>

namespace ui {

// The name a widget carries: "Text5" or, for index i of an indexed control, "Text5(i)".
[[nodiscard]] inline QString controlName(std::string_view name, int index = -1) {
    const auto base = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

// Gives `w` its control name and returns it, for use where the widget is made.
template <class W> W* nameControl(W* w, std::string_view name, int index = -1) {
    w->setObjectName(controlName(name, index));
    return w;
}

// The control of `window` (not of a window it opened) with that name; nullptr when there is none.
template <class T> [[nodiscard]] T* findControl(const QWidget& window, const QString& name) {
    for (T* w : window.findChildren<T*>(name))
        if (w->window() == &window)
            return w;
    return nullptr;
}

} // namespace ui
