#pragma once
// Small symbols shared by the icons and the larger drawings.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace immagini {

inline const QColor kBlu(22, 37, 75); // the suite's text and axis colour

void drawLoudspeaker(QPainter& p, const QRectF& r);
void drawMicrophone(QPainter& p, const QRectF& r);
void drawTappingMachine(QPainter& p, const QRectF& r);
// A toolbar glyph by name; false when the name is unknown.
bool drawButtonSymbol(QPainter& p, const QRectF& r, const QString& nome);

} // namespace immagini
