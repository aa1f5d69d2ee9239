#pragma once
// A window's controls by their control names. A window owns its widgets
// privately, lists them in its table of names and gives each widget its name
// (`nomina`), so a behaviour traces back to its control and a test finds a
// control without a public member (`controlloDi`).

#include "platform/ui/controlarray.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace ui {

struct VoceControllo {
    std::string_view nome;     // "Text5"; an indexed control is "Text5(3)" on the widget
    int indici = 0;            // how many indexed controls share the name; 0 for a single one
    std::string_view pannello; // the class that owns it
};

// The name a widget carries: "Text5" or, for index i of an indexed control, "Text5(i)".
[[nodiscard]] inline QString nomeControllo(std::string_view nome, int indice = -1) {
    const auto base = QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
    return indice < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(indice);
}

// Gives `w` its control name and returns it, for use where the widget is made.
template <class W> W* nomina(W* w, std::string_view nome, int indice = -1) {
    w->setObjectName(nomeControllo(nome, indice));
    return w;
}

// Names every control of an array by its index.
template <class W> void nomina(const ControlArray<W>& controlli, std::string_view nome) {
    for (const auto& [indice, w] : controlli)
        nomina(w, nome, indice);
}

// The control of `finestra` named `nome` ("Text5", "Combo3(2)"); a window it
// owns may reuse the name for controls that are not this one's.
template <class T> [[nodiscard]] T* controlloDi(const QWidget& finestra, const QString& nome) {
    for (T* w : finestra.findChildren<T*>(nome))
        if (w->window() == &finestra)
            return w;
    return nullptr;
}

} // namespace ui
