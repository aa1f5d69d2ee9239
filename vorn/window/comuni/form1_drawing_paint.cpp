// Painting of the element's cross-section.

#include "vorn/window/comuni/form1_drawing_paint.h"

#include "platform/ui/canvas.h"
#include "platform/ui/colors.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace vorn::window::disegno {

namespace {

// Design sizes, twips: the picture, its callout strip (the picture covers the
// middle 58.3 % of the bottom strip and 50.1 % of the side strip), the room of
// the dimension line and of the caption.
constexpr double kLarghezza = 3855, kAltezza = 3015;
constexpr double kStripLungo = 6615, kStripSottoAlto = 735;
constexpr double kStripLatoLargo = 735, kStripLatoAlto = 6015;
constexpr double kQuota = 300, kDidascaliaAlta = 300, kDidascaliaLarga = 1500;

// Red is in the low byte, so 0x4B2516 gives red 0x16, green 0x25 and blue 0x4B. colore::Nessuno
// has to be filtered out by the caller, because the cast turns -1 into 0xFFFFFFFF.
QColor bgr(int value) {
    return ui::colorFromBgr(static_cast<std::uint32_t>(value));
}

QFont fontRichiami() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

struct Aree {
    QRectF figura, striscia, quota, didascalia;
};

// Places of the parts in twips from the top-left corner of the drawing.
Aree aree(Forma forma, bool conDidascalia) {
    Aree a;
    if (orizzontale(forma)) {
        // The dimension line stands at the left of the picture and the caption at the left of
        // that. Without a caption the picture starts at x = 300 and the strip at 4155; with one,
        // both move right by 1500.
        const double sinistra = kQuota + (conDidascalia ? kDidascaliaLarga : 0);
        const double top = (kStripLatoAlto - kAltezza) / 2;
        a.figura = {sinistra, top, kLarghezza, kAltezza};
        a.striscia = {sinistra + kLarghezza, 0, kStripLatoLargo, kStripLatoAlto};
        a.quota = {sinistra - kQuota, top, kQuota, kAltezza};
        // The width is what remains left of the dimension line: 1500 with a caption and 0 without,
        // which makes the rectangle empty.
        a.didascalia = {0, top, sinistra - kQuota, kAltezza};
    } else {
        // Centres the picture over the longer strip: (6615 - 3855) / 2 = 1380. Below it come the
        // strip at y = 3015, the dimension line at 3750 and the caption at 4050.
        const double sinistra = (kStripLungo - kLarghezza) / 2;
        a.figura = {sinistra, 0, kLarghezza, kAltezza};
        a.striscia = {0, kAltezza, kStripLungo, kStripSottoAlto};
        a.quota = {sinistra, kAltezza + kStripSottoAlto, kLarghezza, kQuota};
        a.didascalia = {sinistra, a.quota.bottom(), kLarghezza, conDidascalia ? kDidascaliaAlta : 0};
    }
    return a;
}

// The drafting mark of a thickness not drawn to scale: two break lines across the
// thickness axis near the band's middle, each with its zigzag half way along.
void segnoDiInterruzione(ui::CanvasPainter& c, const BandaDisegnata& b, bool oriz) {
    // For a band from 200 to 400, w is 200 and m is 300, so the two lines run at 280 and 320 and
    // each zigzag swings about 17 to either side.
    const double w = b.fine - b.inizio, m = (b.inizio + b.fine) / 2.0;
    for (double t : {m - w / 10, m + w / 10}) {
        // (along the thickness, across it), the zigzag between 460 and 540 across.
        const double punti[][2] = {{t, 10},           {t, 460}, {t - w / 12, 485},
                                   {t + w / 12, 515}, {t, 540}, {t, 1000}};
        // The six points give five segments; the loop stops one short because each step also reads
        // the next point.
        for (std::size_t i = 0; i + 1 < std::size(punti); ++i) {
            const auto& p = punti[i];
            const auto& q = punti[i + 1];
            if (oriz)
                c.line(p[1], p[0], q[1], q[0], Qt::black);
            else
                c.line(p[0], p[1], q[0], q[1], Qt::black);
        }
    }
}

void disegnaFigura(ui::CanvasPainter& c, const Quadro& q) {
    if (!q.schema)
        return;
    const bool oriz = orizzontale(q.forma);
    for (const BandaDisegnata& b : q.schema->bande) {
        // Walls: x along the thickness, y 10..1000; floors: y along it, x 10..1000.
        const double x1 = oriz ? 10 : b.inizio, y1 = oriz ? b.inizio : 10;
        const double x2 = oriz ? 1000 : b.fine, y2 = oriz ? b.fine : 1000;
        // The fill goes first, so that the black outline and the break mark drawn after it stay
        // visible. A band without a fill gets the outline alone.
        if (b.riempimento != colore::Nessuno)
            c.box(x1, y1, x2, y2, bgr(b.riempimento), true);
        c.box(x1, y1, x2, y2, Qt::black, false);
        if (b.fuoriScala)
            segnoDiInterruzione(c, b, oriz);
    }
}

void disegnaStriscia(ui::CanvasPainter& c, const Quadro& q) {
    if (!q.schema)
        return;
    const bool sotto = !orizzontale(q.forma);
    // The font has to be set before the loop, since the measured width and height of each number
    // decide where calcolaRichiamo puts it.
    c.setFont(fontRichiami());
    c.setForeColor(bgr(colore::Testo));
    for (const BandaDisegnata& b : q.schema->bande) {
        const double w = c.textWidth(b.numero), h = c.textHeight(b.numero);
        // The text goes to the middle of the band's slot in the strip while the leader ends at the
        // band's real middle, so numbers of thin neighbouring bands can stand apart and still
        // point to the right place.
        const Richiamo r = calcolaRichiamo(sotto, b.posizioneTesto, b.medio, w, h);
        c.currentX = r.testoX;
        c.currentY = r.testoY;
        c.print(b.numero, false);
        c.line(r.x1, r.y1, r.x2, r.y2, bgr(colore::Richiamo));
        c.line(r.x2, r.y2, r.x3, r.y3, bgr(colore::Richiamo));
    }
}

// Dimension line along the thickness axis with its two end ticks.
void disegnaQuota(ui::CanvasPainter& c, bool oriz) {
    const QColor col = bgr(0x4B2513);
    // The area of the dimension line has the same start and length as the picture along the
    // thickness, so 0 and 1000 here fall on the picture's two edges.
    if (oriz) {
        c.line(500, 0, 500, 1000, col);
        c.line(200, 0, 800, 0, col);
        c.line(200, 1000, 800, 1000, col);
    } else {
        c.line(0, 500, 1000, 500, col);
        c.line(0, 200, 0, 800, col);
        c.line(1000, 200, 1000, 800, col);
    }
}

} // namespace

QSizeF dimensioni(Forma forma, bool conDidascalia) {
    // Parts that stand side by side are joined into one bounding box. A wall takes 6615 x 4050
    // twips, or 6615 x 4350 with a caption; a floor takes 4890 x 6015, or 6390 x 6015.
    const Aree a = aree(forma, conDidascalia);
    return a.figura.united(a.striscia).united(a.quota).united(a.didascalia).size();
}

namespace {

QRectF areaDi(const Aree& a, Parte parte) {
    switch (parte) {
    case Parte::Figura:
        return a.figura;
    case Parte::Striscia:
        return a.striscia;
    case Parte::Quota:
        return a.quota;
    case Parte::Didascalia:
        return a.didascalia;
    }
    return {};
}

// One part painted into `r` (device coordinates).
void disegnaParte(QPainter& painter, const QRectF& r, const Quadro& q, Parte parte) {
    const bool oriz = orizzontale(q.forma);
    switch (parte) {
    case Parte::Figura: {
        // The fields are left, top, width and height, and a negative extent reverses an axis. For
        // floors x falls from 1000 at the left to 0 at the right; for walls y falls from 1000 at
        // the top to 0 at the bottom. The boxes start at 10, so the narrow gap they leave is at
        // the right or at the bottom.
        const ui::UserScale scalaFigura =
            oriz ? ui::UserScale{1000, 0, -1000, 1000} : ui::UserScale{0, 1000, 1000, -1000};
        ui::paintCanvas(painter, r, scalaFigura, bgr(colore::Sfondo),
                        [&](ui::CanvasPainter& c) { disegnaFigura(c, q); });
        // The frame is drawn straight in device coordinates after the canvas, so the bands cannot
        // cover it. Saving and restoring keeps its grey pen from reaching the next part.
        painter.save();
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(r);
        painter.restore();
        break;
    }
    case Parte::Striscia:
        ui::paintCanvas(painter, r, ui::UserScale{0, 0, 1000, 1000}, QColor(),
                        [&](ui::CanvasPainter& c) { disegnaStriscia(c, q); });
        break;
    case Parte::Quota:
        // Without a schema there is no thickness to measure, so the line is left out while the
        // empty picture is still painted.
        if (q.schema)
            ui::paintCanvas(painter, r, ui::UserScale{0, 0, 1000, 1000}, QColor(),
                            [&](ui::CanvasPainter& c) { disegnaQuota(c, oriz); });
        break;
    case Parte::Didascalia:
        if (!q.didascalia.isEmpty()) {
            painter.save();
            QFont font(QStringLiteral("Courier New"));
            font.setPointSizeF(9);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(bgr(colore::Testo));
            painter.drawText(r, Qt::AlignCenter, q.didascalia);
            painter.restore();
        }
        break;
    }
}

} // namespace

void disegnaSezione(QPainter& painter, const QRectF& area, const Quadro& q) {
    const bool conDidascalia = !q.didascalia.isEmpty();
    const QSizeF tutto = dimensioni(q.forma, conDidascalia);
    // The smaller ratio makes the whole drawing fit without distortion. A wall of 6615 x 4050 in
    // an area of 1323 x 1000 gives 0.2 and about 0.247; with 0.2 it takes 1323 x 810, leaving 95
    // above and below.
    const double f = std::min(area.width() / tutto.width(), area.height() / tutto.height());
    const QPointF origine = area.center() - QPointF(tutto.width() * f / 2, tutto.height() * f / 2);
    const Aree a = aree(q.forma, conDidascalia);
    // Turns twips into device coordinates. No offset needs subtracting, because in both layouts
    // the bounding box of the parts starts at (0, 0).
    auto inArea = [&](const QRectF& r) { return QRectF(origine + r.topLeft() * f, r.size() * f); };
    for (Parte p : {Parte::Figura, Parte::Striscia, Parte::Quota, Parte::Didascalia})
        if (p != Parte::Didascalia || conDidascalia)
            disegnaParte(painter, inArea(areaDi(a, p)), q, p);
}

ImmagineParti immagineParti(const Quadro& q, const std::vector<Parte>& parti, double dpi) {
    ImmagineParti out;
    // With no type chosen, or a composite wall, there is no section to draw and the caller gets a
    // null image.
    if (q.forma == Forma::Nessuna || q.forma == Forma::Composta)
        return out;
    const bool oriz = orizzontale(q.forma);
    const Aree a = aree(q.forma, !q.didascalia.isEmpty());
    // Places along the stacking axis, packed in the order given.
    std::vector<QRectF> posti;
    double lungo = 0;
    QRectF unione;
    for (Parte p : parti) {
        QRectF r = areaDi(a, p);
        // An empty caption takes no room. The painting loop below skips by the same test, which
        // keeps its index k in step with posti.
        if (r.isEmpty())
            continue;
        // Only the stacking axis is repacked. For a wall with picture and dimension line, the line
        // moves up from y = 3750 to 3015, and both keep x = 1380.
        if (oriz)
            r.moveLeft(lungo), lungo += r.width();
        else
            r.moveTop(lungo), lungo += r.height();
        posti.push_back(r);
        unione = unione.isNull() ? r : unione.united(r);
    }
    if (posti.empty())
        return out;
    // The kept coordinate may not start at 0, as with x = 1380 for a wall without its strip, so
    // this corner is subtracted from each place before painting.
    const QPointF origine = unione.topLeft();
    out.twips = unione.size();
    // There are 1440 twips to the inch: at 96 dpi a width of 3855 becomes 257 pixels.
    out.immagine = QImage(qRound(out.twips.width() / 1440.0 * dpi), qRound(out.twips.height() / 1440.0 * dpi),
                          QImage::Format_RGB32);
    // A size rounded to zero or a failed allocation gives a null image, on which no painter can be
    // opened.
    if (out.immagine.isNull())
        return out;
    // An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre. It is set before the painter
    // opens, because font sizes in points depend on the image's resolution.
    out.immagine.setDotsPerMeterX(qRound(dpi / 0.0254));
    out.immagine.setDotsPerMeterY(qRound(dpi / 0.0254));
    out.immagine.fill(Qt::white);
    // Taken from the rounded pixel width, so that the parts fill the image exactly across; the
    // same factor serves both axes to keep the proportions.
    const double f = out.immagine.width() / out.twips.width();
    QPainter painter(&out.immagine);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    std::size_t k = 0;
    for (Parte p : parti) {
        if (areaDi(a, p).isEmpty())
            continue;
        const QRectF r = posti[k++].translated(-origine);
        disegnaParte(painter, QRectF(r.topLeft() * f, r.size() * f), q, p);
        // Fractions let a report find the picture at whatever size it places the image. The
        // rectangle stays empty when the picture is not among the requested parts.
        if (p == Parte::Figura)
            out.figura = QRectF(r.left() / out.twips.width(), r.top() / out.twips.height(),
                                r.width() / out.twips.width(), r.height() / out.twips.height());
    }
    return out;
}

} // namespace vorn::window::disegno
