#pragma once
// The toolbar buttons of the index calculator: index symbols and small drawings
// on a 44 x 32 tile, drawn when the program folder is built so that the
// program's start loads pictures instead of laying out text.

#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

namespace immagini {

inline constexpr QSize kPulsanteWob(44, 32);

// The buttons' names, as their files are named.
[[nodiscard]] const QStringList& wobButtonNames();

// Draws the button `nome` on a transparent tile of kPulsanteWob; false when the name is unknown.
bool drawWobButton(QPainter& g, const QString& nome);

} // namespace immagini
