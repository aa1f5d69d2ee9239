#pragma once
// Drawing of the room views and of the common wall in a view's user units.

#include "dimensioni/core/module2.h"
#include "dimensioni/core/stato.h"

#include "platform/ui/canvas.h"

#include <QColor>
#include <QImage>

namespace dimensioni {

inline const QColor kGrigioParete(192, 192, 192);
inline const QColor kRossoEvidenza(255, 0, 0);

// A picture at its own size with its top-left corner at (x, y); an empty box
// of icon size where the picture could not be read.
void DisegnaIcona(ui::CanvasPainter& p, const QImage& immagine, const Punto& angolo);

// One room view: icons, walls, highlight, outline and insides.
void DisegnaVista(ui::CanvasPainter& p, const DisegnoVista& vista, const QImage& sorgente,
                  const QImage& ricevitore);

// The common wall with its axes and arrows, then the stored openings.
void DisegnaParete(ui::CanvasPainter& p, const StatoProgramma& stato, const QImage& frecciaX,
                   const QImage& frecciaY);

} // namespace dimensioni
