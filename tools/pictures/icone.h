#pragma once
// Small symbols shared by the icons and the larger drawings.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace immagini {

inline const QColor kBlu(22, 37, 75); // the suite's text and axis colour

void SimboloAltoparlante(QPainter& p, const QRectF& r);
void SimboloMicrofono(QPainter& p, const QRectF& r);
void SimboloMacchinaCalpestio(QPainter& p, const QRectF& r);
// A toolbar glyph by name; false when the name is unknown.
bool SimboloPulsante(QPainter& p, const QRectF& r, const QString& nome);

} // namespace immagini
