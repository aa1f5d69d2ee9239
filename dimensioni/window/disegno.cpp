/*
 * Turns the computed geometry of a room view or of the common wall into calls on a canvas painter.
 * Shapes are painted back to front, because a later fill covers what lies under it: pictures and
 * grey walls first, then highlights or openings, with outlines on top. Rectangles and pictures
 * pass through one range check that drops a shape when a coordinate does not fit a float. The
 * painter keeps its draw width between calls, so the width is set again before outlines that need
 * a thin line.
 */
#include "dimensioni/window/disegno.h"

#include "dimensioni/core/parete.h"

#include <QPolygonF>

#include <cmath>

namespace dimensioni {

namespace {

// Coordinates reach the drawing as Singles. Values past that range (rooms of
// absurd size) are left out rather than drawn as garbage.
bool Singola(double v, float& out) {
    out = static_cast<float>(v);
    // Refuses NaN as well as infinity.
    return std::isfinite(out);
}

void Riquadro(ui::CanvasPainter& p, const Rettangolo& r, const QColor& colore, bool pieno) {
    float x1, y1, x2, y2;
    if (Singola(r.a.x, x1) && Singola(r.a.y, y1) && Singola(r.b.x, x2) && Singola(r.b.y, y2))
        p.box(x1, y1, x2, y2, colore, pieno);
}

constexpr int kLatoIcona = 32; // pixels of the empty box shown for a missing picture

} // namespace

void DisegnaIcona(ui::CanvasPainter& p, const QImage& immagine, const Punto& angolo) {
    float x, y;
    if (!Singola(angolo.x, x) || !Singola(angolo.y, y))
        return;
    // The picture extends to the right and down the screen; y grows upwards.
    if (immagine.isNull()) {
        p.setDrawWidth(1);
        // Pixel counts are scaled to user units: at 0.5 units per pixel the box is 16 units wide.
        p.box(x, y, x + kLatoIcona * p.pixelWidth(), y - kLatoIcona * p.pixelHeight(), p.foreColor(), false);
        return;
    }
    p.paintPicture(immagine, x, y, immagine.width() * p.pixelWidth(), -immagine.height() * p.pixelHeight());
}

void DisegnaVista(ui::CanvasPainter& p, const DisegnoVista& vista, const QImage& sorgente,
                  const QImage& ricevitore) {
    DisegnaIcona(p, sorgente, vista.iconaSorgente);
    DisegnaIcona(p, ricevitore, vista.iconaRicevitore);
    for (const Rettangolo& parete : vista.pareti)
        Riquadro(p, parete, kGrigioParete, true);
    for (const Rettangolo& rosso : vista.evidenziati)
        Riquadro(p, rosso, kRossoEvidenza, true);

    p.setDrawWidth(1);
    QPolygonF contorno;
    float x, y;
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 1}) {
        // Points are collected before any line is drawn, so one unusable corner drops the whole
        // outline, and the two inner boxes with it.
        if (!Singola(vista.P[k].x, x) || !Singola(vista.P[k].y, y))
            return;
        contorno << QPointF(x, y);
    }
    for (int k = 1; k < contorno.size(); ++k)
        p.line(contorno[k - 1].x(), contorno[k - 1].y(), contorno[k].x(), contorno[k].y());
    // Each inner box is given by two corners, so points 10, 12, 14 and 16 are not read here.
    Riquadro(p, {vista.P[9], vista.P[11]}, p.foreColor(), false);
    Riquadro(p, {vista.P[13], vista.P[15]}, p.foreColor(), false);
}

void DisegnaParete(ui::CanvasPainter& p, const StatoProgramma& stato, const QImage& frecciaX,
                   const QImage& frecciaY) {
    const Rettangolo parete =
        wallRectangle(stato.ScalaParete, stato.LarghezzaDivisorio, stato.AltezzaDivisorio);
    p.setDrawWidth(1);
    Riquadro(p, parete, kGrigioParete, true);
    Riquadro(p, parete, p.foreColor(), false);
    p.setDrawWidth(2);
    p.line(0, 0, kFineAsseX.x, kFineAsseX.y);
    p.line(0, 0, kFineAsseY.x, kFineAsseY.y);
    DisegnaIcona(p, frecciaY, kAngoloFrecciaY);
    DisegnaIcona(p, frecciaX, kAngoloFrecciaX);
    p.setDrawWidth(7);
    p.pset(kOrigine.x, kOrigine.y, p.foreColor());

    // Slots count from 1 and include NumeroAperture; zero openings leave the bare wall.
    for (int slot = 1; slot <= stato.NumeroAperture; ++slot) {
        const Rettangolo apertura = openingRectangle(stato, slot);
        // The origin dot leaves the width at 7, which would thicken the frames.
        p.setDrawWidth(1);
        Riquadro(p, apertura, Qt::white, true);
        Riquadro(p, apertura, p.foreColor(), false);
    }
}

} // namespace dimensioni
