#pragma once
// Painting of the room and facade drawings on a picture box's canvas; what
// is painted where comes from pirn/geometria.

#include "pirn/geometria/evidenziazione.h"
#include "platform/ui/canvas.h"

#include <QImage>

#include <functional>

namespace pirn::window {

// The user scale of the geometry pictures: left edge -100, top edge 3300,
// y upward, about one unit per twip of a picture of the given twips.
[[nodiscard]] ui::UserScale ScalaDisegno(double larghezzaTwips, double altezzaTwips);

// Picture `n` of the main window's image list (1 loudspeaker, 2 hammer,
// 3 microphone), 32 x 32 pixels.
[[nodiscard]] QImage ImmagineDisegno(geometria::Figura figura);

struct OpzioniVista {
    bool griglia = false;      // the main window's grid check box
    double larghezzaTwips = 0; // the picture's Width and Height,
    double altezzaTwips = 0;   // where the grid lines stop
    QFont font;
};

// One view of a room drawing: grid, pictures, texts, walls, highlight, outline.
void DipingiVistaAmbienti(ui::CanvasPainter& p, const geometria::VistaAmbienti& v, const OpzioniVista& o);

// The main window's highlight over a view: grey walls, the chosen bands,
// the outline again.
void DipingiEvidenziazione(ui::CanvasPainter& p, const geometria::VistaAmbienti& v,
                           const std::vector<geometria::Evidenziato>& bande, int vista);

// The facade dialog's picture: wall, axes, arrows, origin mark, openings.
void DipingiFacciataDialogo(ui::CanvasPainter& p, const geometria::DisegnoFacciata& d);

// The main window's facade: wall, openings and the four flanking strips.
void DipingiFacciataPrincipale(ui::CanvasPainter& p, const geometria::FacciataPrincipale& f);

} // namespace pirn::window
