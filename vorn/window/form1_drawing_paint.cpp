// Painting of the element's cross-section.

#include "vorn/window/form1_drawing_paint.h"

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
        const double sinistra = kQuota + (conDidascalia ? kDidascaliaLarga : 0);
        const double top = (kStripLatoAlto - kAltezza) / 2;
        a.figura = {sinistra, top, kLarghezza, kAltezza};
        a.striscia = {sinistra + kLarghezza, 0, kStripLatoLargo, kStripLatoAlto};
        a.quota = {sinistra - kQuota, top, kQuota, kAltezza};
        a.didascalia = {0, top, sinistra - kQuota, kAltezza};
    } else {
        const double sinistra = (kStripLungo - kLarghezza) / 2;
        a.figura = {sinistra, 0, kLarghezza, kAltezza};
        a.striscia = {0, kAltezza, kStripLungo, kStripSottoAlto};
        a.quota = {sinistra, kAltezza + kStripSottoAlto, kLarghezza, kQuota};
        a.didascalia = {sinistra, a.quota.bottom(), kLarghezza, conDidascalia ? kDidascaliaAlta : 0};
    }
    return a;
}

void disegnaFigura(ui::CanvasPainter& c, const Quadro& q) {
    if (!q.schema)
        return;
    const bool oriz = orizzontale(q.forma);
    for (const BandaDisegnata& b : q.schema->bande) {
        // Walls: x along the thickness, y 10..1000; floors: y along it, x 10..1000.
        const double x1 = oriz ? 10 : b.inizio, y1 = oriz ? b.inizio : 10;
        const double x2 = oriz ? 1000 : b.fine, y2 = oriz ? b.fine : 1000;
        if (b.riempimento != colore::Nessuno)
            c.box(x1, y1, x2, y2, bgr(b.riempimento), true);
        c.box(x1, y1, x2, y2, Qt::black, false);
    }
}

void disegnaStriscia(ui::CanvasPainter& c, const Quadro& q) {
    if (!q.schema)
        return;
    const bool sotto = !orizzontale(q.forma);
    c.setFont(fontRichiami());
    c.setForeColor(bgr(colore::Testo));
    for (const BandaDisegnata& b : q.schema->bande) {
        const double w = c.textWidth(b.numero), h = c.textHeight(b.numero);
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
    const Aree a = aree(forma, conDidascalia);
    return a.figura.united(a.striscia).united(a.quota).united(a.didascalia).size();
}

void disegnaSezione(QPainter& painter, const QRectF& area, const Quadro& q) {
    const bool conDidascalia = !q.didascalia.isEmpty();
    const QSizeF tutto = dimensioni(q.forma, conDidascalia);
    const double f = std::min(area.width() / tutto.width(), area.height() / tutto.height());
    const QPointF origine = area.center() - QPointF(tutto.width() * f / 2, tutto.height() * f / 2);
    const Aree a = aree(q.forma, conDidascalia);
    auto inArea = [&](const QRectF& r) { return QRectF(origine + r.topLeft() * f, r.size() * f); };
    const bool oriz = orizzontale(q.forma);
    const ui::UserScale scalaFigura =
        oriz ? ui::UserScale{1000, 0, -1000, 1000} : ui::UserScale{0, 1000, 1000, -1000};
    const QRectF figura = inArea(a.figura);
    ui::paintCanvas(painter, figura, scalaFigura, bgr(colore::Sfondo),
                    [&](ui::CanvasPainter& c) { disegnaFigura(c, q); });
    painter.save();
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(figura);
    painter.restore();
    ui::paintCanvas(painter, inArea(a.striscia), ui::UserScale{0, 0, 1000, 1000}, QColor(),
                    [&](ui::CanvasPainter& c) { disegnaStriscia(c, q); });
    if (q.schema)
        ui::paintCanvas(painter, inArea(a.quota), ui::UserScale{0, 0, 1000, 1000}, QColor(),
                        [&](ui::CanvasPainter& c) { disegnaQuota(c, oriz); });
    if (conDidascalia) {
        painter.save();
        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(9);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(bgr(colore::Testo));
        painter.drawText(inArea(a.didascalia), Qt::AlignCenter, q.didascalia);
        painter.restore();
    }
}

} // namespace vorn::window::disegno
