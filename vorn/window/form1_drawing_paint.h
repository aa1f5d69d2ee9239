#pragma once
// Painting of the element's cross-section: the picture to scale, the strip of
// numbered callouts and the dimension line, on any paint device.

#include "vorn/window/form1_drawing_layout.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace vorn::window::disegno {

struct Quadro {
    Forma forma = Forma::Nessuna;
    std::optional<Schema> schema; // nothing: the empty picture only
    QString didascalia;           // total caption; drawn under or beside the picture when not empty
};

// Size of the whole drawing (picture, strip, dimension line) in twips.
[[nodiscard]] QSizeF dimensioni(Forma forma, bool conDidascalia);
// Paints `quadro` fitted and centred in `area` (device coordinates of `painter`).
void disegnaSezione(QPainter& painter, const QRectF& area, const Quadro& quadro);

} // namespace vorn::window::disegno
