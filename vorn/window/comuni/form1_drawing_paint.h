#pragma once
// Painting of the element's cross-section: the picture to scale, the strip of
// numbered callouts and the dimension line, on any paint device.

#include "vorn/window/comuni/form1_drawing_layout.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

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

// The parts of the drawing, for reports that place them apart.
enum class Parte { Figura, Striscia, Quota, Didascalia };
// Some parts only, packed in their order along the stacking axis (down for
// walls, across for floors) and keeping their place along the other one.
struct ImmagineParti {
    QImage immagine; // white background, its resolution set
    QSizeF twips;    // its size at the drawing's own scale
    QRectF figura;   // the picture's place in it, fractions of the image
};
[[nodiscard]] ImmagineParti immagineParti(const Quadro& quadro, const std::vector<Parte>& parti, double dpi);

} // namespace vorn::window::disegno
