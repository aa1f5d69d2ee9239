/*
 * Paints finished room and facade geometry on a canvas, in an order that matters because later
 * paint covers earlier paint. The functions keep no state of their own: the geometry arrives
 * computed, and small helpers turn it into boxes, lines, icons and texts. A highlight paints over
 * a room view already on the canvas, so it shares the outline and text steps with the full view.
 * Coordinates are user units with y growing upward, as ScalaDisegno sets them up.
 */
#include "pirn/window/disegni_geometria.h"

#include "common/pictures.h"
#include "platform/ui/colors.h"
#include "platform/ui/numbers.h"

#include <QPainter>

namespace pirn::window {

using namespace geometria;

namespace {

void Riempi(ui::CanvasPainter& p, const Rettangolo& r, std::uint32_t colore) {
    p.box(r.a.x, r.a.y, r.b.x, r.b.y, ui::colorFromBgr(colore), true);
}

void Contorna(ui::CanvasPainter& p, const Rettangolo& r) {
    p.box(r.a.x, r.a.y, r.b.x, r.b.y, p.foreColor(), false);
}

// The picture at its natural size with its upper left corner at (x, y).
void DipingiFigura(ui::CanvasPainter& p, const QImage& img, double x, double y) {
    // An icon that could not be loaded is left out and the rest of the drawing still appears.
    if (img.isNull())
        return;
    // The height is negative because y grows upward while the picture hangs down from its upper
    // corner. At 15 units a pixel, a 32-pixel icon spans 480 units to the right of x and 480 below
    // y.
    p.paintPicture(img, x, y, img.width() * p.pixelWidth(), -img.height() * p.pixelHeight());
}

// P is read from index 1: points 1 to 8 form one closed line, while 9 with 11 and 13 with 15 are
// opposite corners of two boxes.
void Contorno(ui::CanvasPainter& p, const VistaAmbienti& v) {
    const auto& P = v.P;
    p.setDrawWidth(1);
    p.line(P[1].x, P[1].y, P[2].x, P[2].y);
    for (int k = 3; k <= 8; ++k)
        p.lineTo(P[k].x, P[k].y);
    p.lineTo(P[1].x, P[1].y);
    Contorna(p, {P[9], P[11]});
    Contorna(p, {P[13], P[15]});
}

// The measures and letters over the walls, so that no wall hides a part of one.
void Testi(ui::CanvasPainter& p, const VistaAmbienti& v) {
    for (const TestoVista& t : v.testi) {
        // A letter takes precedence; the value, with one decimal, is used when there is none.
        const QString testo =
            t.lettera.empty() ? ui::formatNumber(t.valore, "###0.0") : QString::fromStdString(t.lettera);
        // spostaLarghezza is a share of the text's own width: 0 starts the text at p.x, 0.5
        // centres it there and 1 ends it there. The width depends on the font, which must be set
        // before.
        p.currentX = t.p.x - t.spostaLarghezza * p.textWidth(testo);
        p.currentY = t.p.y;
        p.print(testo);
    }
}

} // namespace

// The negated height turns the y axis upward: with the top edge at 3300, a height of 3400 puts the
// bottom edge at -100.
ui::UserScale ScalaDisegno(double larghezzaTwips, double altezzaTwips) {
    const ScalaVista v = ScalaDaTwips(larghezzaTwips, altezzaTwips);
    return {kScalaLeft, kScalaTop, v.larghezza, -v.altezza};
}

QImage ImmagineDisegno(Figura figura) {
    const char* nome = figura == Figura::Altoparlante ? "icone/Altoparlante.ico"
                       : figura == Figura::Martello   ? "icone/Macchina_calpestio.ico"
                                                      : "icone/Microfono.ico";
    QImage img = ZumaroCommonModule::CaricaImmagine(QString::fromLatin1(nome)).toImage();
    // The proportions are kept, so a 64 x 32 icon becomes 32 x 16, not a square.
    if (!img.isNull() && img.size() != QSize(32, 32))
        img = img.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

void DipingiVistaAmbienti(ui::CanvasPainter& p, const VistaAmbienti& v, const OpzioniVista& o) {
    if (v.pareti.empty())
        return; // rooms of no size: nothing to draw
    p.setFont(o.font);
    // A step of zero would keep the loops below from ever ending.
    if (o.griglia && v.s > 0) {
        p.setDrawStyle(ui::DrawStyle::Dot);
        const QColor g = ui::colorFromBgr(kGriglia);
        for (double y = 0; y < o.altezzaTwips; y += v.s)
            p.line(-10000, y, 10000, y, g);
        for (double x = 0; x < o.larghezzaTwips; x += v.s)
            p.line(x, -10000, x, 10000, g);
        p.setDrawStyle(ui::DrawStyle::Solid);
        // The white boxes wipe the grid where it is unwanted; they come before the icons and
        // walls, which they would otherwise erase.
        for (const Rettangolo& r : v.sgombraGriglia)
            Riempi(p, r, kBianco);
    }
    for (const ImmagineVista& i : v.immagini)
        DipingiFigura(p, ImmagineDisegno(i.figura), i.angolo.x, i.angolo.y);
    for (const Rettangolo& r : v.pareti)
        Riempi(p, r, kGrigio);
    for (const Rettangolo& r : v.rossi)
        Riempi(p, r, kRosso);
    Contorno(p, v);
    Testi(p, v);
}

void DipingiEvidenziazione(ui::CanvasPainter& p, const VistaAmbienti& v,
                           const std::vector<Evidenziato>& bande, int vista) {
    if (v.pareti.empty())
        return;
    for (const Rettangolo& r : v.pareti)
        Riempi(p, r, kGrigio);
    // The bands of several views share one list, so those of other views are skipped.
    for (const Evidenziato& e : bande)
        if (e.vista == vista)
            Riempi(p, e.r, e.colore);
    // The grey and coloured fills have just covered the lines and measures, so both are drawn
    // again.
    Contorno(p, v);
    Testi(p, v);
}

void DipingiFacciataDialogo(ui::CanvasPainter& p, const DisegnoFacciata& d) {
    p.setDrawWidth(1);
    Riempi(p, d.parete.r, kGrigio);
    Contorna(p, d.parete.r);
    p.setDrawWidth(2);
    p.line(0, 0, 4200, 0);
    p.line(0, 0, 0, 3300);
    DipingiFigura(p, ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Freccia_Y.ico")).toImage(), -78,
                  3300);
    DipingiFigura(p, ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Freccia_X.ico")).toImage(),
                  4230, 400);
    p.setDrawWidth(7);
    p.pset(12, 16, p.foreColor());
    // Back to thin lines after the wide origin mark, or the openings would get borders 7 wide.
    p.setDrawWidth(1);
    for (const RettangoloColorato& a : d.aperture) {
        Riempi(p, a.r, a.colore);
        Contorna(p, a.r);
    }
}

void DipingiFacciataPrincipale(ui::CanvasPainter& p, const FacciataPrincipale& f) {
    p.setDrawWidth(1);
    Riempi(p, f.parete.r, f.parete.colore);
    Contorna(p, f.parete.r);
    for (const RettangoloColorato& a : f.aperture) {
        Riempi(p, a.r, a.colore);
        Contorna(p, a.r);
    }
    // The strips go last and so stay visible where they overlap the wall or an opening.
    for (const RettangoloColorato& s : f.strisce) {
        Riempi(p, s.r, s.colore);
        Contorna(p, s.r);
    }
}

} // namespace pirn::window
