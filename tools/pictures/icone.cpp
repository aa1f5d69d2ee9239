/*
 * Draws small symbols with QPainter at whatever size the caller's rectangle asks for. The device
 * symbols are functions of their own, on grids of 32 by 32 or 32 by 16 units, while button symbols
 * are looked up by name in a table of lambdas that work on 24 by 24 units. Each public drawing
 * function saves the painter, moves the origin to the rectangle's corner, scales the grid to its
 * size and restores the painter at the end. The helpers used by the table leave their pen, brush
 * or font set, so the order of calls within a glyph matters.
 */
#include "tools/pictures/icone.h"

#include <QPainterPath>

#include <functional>
#include <map>

namespace immagini {

void drawLoudspeaker(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    // Scaling after the translation keeps the corner in the caller's units. Pen widths scale too:
    // in a 64-pixel square the 1.5 pen is 3 pixels wide. A rectangle that is not square stretches
    // the symbol.
    p.scale(r.width() / 32.0, r.height() / 32.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlu, 1.5));
    p.setBrush(QColor(60, 80, 130));
    QPainterPath cono;
    cono.moveTo(4, 12);
    cono.lineTo(10, 12);
    cono.lineTo(18, 5);
    cono.lineTo(18, 27);
    cono.lineTo(10, 20);
    cono.lineTo(4, 20);
    cono.closeSubpath();
    p.drawPath(cono);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 60, 40), 2));
    for (int k = 0; k < 2; ++k) {
        const double raggio = 5 + 5 * k;
        // Qt counts angles in sixteenths of a degree from three o'clock, so each arc spans 45
        // degrees either side of it. Both are centred on (18, 16), the middle of the cone's mouth,
        // and the larger, of radius 10, reaches x = 28.
        p.drawArc(QRectF(18 - raggio, 16 - raggio, 2 * raggio, 2 * raggio), -45 * 16, 90 * 16);
    }
    p.restore();
}

void drawMicrophone(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 32.0, r.height() / 32.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlu, 1.5));
    p.setBrush(QColor(40, 90, 170));
    p.drawRoundedRect(QRectF(11, 2, 10, 16), 5, 5);
    p.setBrush(Qt::NoBrush);
    // Starting at 180 degrees and sweeping 180 counter-clockwise gives the lower half of the
    // ellipse. Its lowest point is (16, 22), where the stem begins.
    p.drawArc(QRectF(7, 6, 18, 16), 180 * 16, 180 * 16);
    p.drawLine(QPointF(16, 22), QPointF(16, 28));
    p.drawLine(QPointF(10, 29), QPointF(22, 29));
    p.restore();
}

void drawTappingMachine(QPainter& p, const QRectF& r) {
    // A box on five hammers, seen from the side, resting on the rect's bottom.
    p.save();
    p.translate(r.topLeft());
    // The grid is twice as wide as high, so the rectangle should be too if the proportions are to
    // hold.
    p.scale(r.width() / 32.0, r.height() / 16.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlu, 1.2));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(QRectF(2, 1, 28, 8));
    p.setBrush(kBlu);
    for (int k = 0; k < 5; ++k) {
        // The hammers stand at 5, 10.5, 16, 21.5 and 27, symmetric about the middle of the box.
        // Their heads end at 15.5, just inside the bottom of the grid.
        const double x = 5 + 5.5 * k;
        p.drawLine(QPointF(x, 9), QPointF(x, 13));
        p.drawRect(QRectF(x - 1.5, 13, 3, 2.5));
    }
    p.restore();
}

namespace {

using Glyph = std::function<void(QPainter&)>;

// Sheet with its top right corner cut off. Coordinates end in .5 so that a pen one unit wide fills
// whole pixels when the symbol is drawn at 24 pixels. The white brush stays set for the caller.
void page(QPainter& p, const QColor& bordo = QColor(90, 90, 90)) {
    p.setPen(QPen(bordo, 1));
    p.setBrush(Qt::white);
    QPainterPath f;
    f.moveTo(5.5, 2.5);
    f.lineTo(15.5, 2.5);
    f.lineTo(19.5, 6.5);
    f.lineTo(19.5, 21.5);
    f.lineTo(5.5, 21.5);
    f.closeSubpath();
    p.drawPath(f);
}

// Lettered square over the lower left of the page, so it has to be drawn after it. The font size
// is in grid units and scales with the symbol.
void badge(QPainter& p, const QColor& colore, const QString& lettera) {
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawRoundedRect(QRectF(1, 9, 13, 13), 2, 2);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 9, 13, 13), Qt::AlignCenter, lettera);
}

// A wall or floor in section for the structure buttons.
void section(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // The pattern brush paints only its lines, so a solid grey goes underneath first. The hatched
    // brush stays set afterwards: a caller drawing its own filled shape next must choose a brush.
    p.setBrush(QColor(196, 196, 196));
    p.drawRect(r);
    p.setBrush(QBrush(QColor(110, 110, 110), Qt::BDiagPattern));
    p.drawRect(r);
}

// Replaces both pen and brush, and leaves them set for whatever the glyph draws next.
void insulation(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(190, 140, 30), 1));
    p.setBrush(QColor(250, 222, 120));
    p.drawRect(r);
}

// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid. Keys must match exactly, including case. A new symbol needs only
// an entry here, drawn on the 24-unit grid.
const std::map<QString, Glyph>& glyphs() {
    static const std::map<QString, Glyph> g{
        {QStringLiteral("Apri"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(150, 110, 20), 1));
             p.setBrush(QColor(240, 200, 90));
             p.drawRect(QRectF(2.5, 6.5, 18, 13));
             p.drawRect(QRectF(2.5, 4.5, 7, 2));
             // The front flap comes last to cover the folder's back; its top edge is shifted 4
             // units right of the bottom one, so it seems to lean open.
             p.setBrush(QColor(250, 222, 130));
             QPainterPath lembo;
             lembo.moveTo(2.5, 19.5);
             lembo.lineTo(6.5, 10.5);
             lembo.lineTo(22.5, 10.5);
             lembo.lineTo(18.5, 19.5);
             lembo.closeSubpath();
             p.drawPath(lembo);
         }},
        {QStringLiteral("Salva"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(20, 40, 90), 1));
             p.setBrush(QColor(50, 90, 170));
             p.drawRect(QRectF(3.5, 3.5, 17, 17));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6.5, 3.5, 11, 7));
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(7.5, 14.5, 9, 6));
         }},
        {QStringLiteral("SalvaDatabase"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(30, 60, 30), 1));
             p.setBrush(QColor(110, 170, 110));
             p.drawRect(QRectF(4.5, 6.5, 15, 12));
             // The cylinder depends on this order. The lower ellipse hides the bottom line of the
             // body, the patch without outline hides the ellipse's upper arc, and the lighter
             // ellipse at the top covers the body's upper edge.
             p.drawEllipse(QRectF(4.5, 15.5, 15, 5));
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(5, 14, 14, 4));
             p.setPen(QPen(QColor(30, 60, 30), 1));
             p.setBrush(QColor(170, 220, 170));
             p.drawEllipse(QRectF(4.5, 3.5, 15, 5));
             p.setPen(QPen(QColor(200, 60, 40), 2));
             p.drawLine(QPointF(12, 9), QPointF(12, 16));
             p.drawLine(QPointF(9, 13), QPointF(12, 16));
             p.drawLine(QPointF(15, 13), QPointF(12, 16));
         }},
        {QStringLiteral("Anteprima"),
         [](QPainter& p) {
             page(p);
             p.setPen(QPen(kBlu, 2));
             p.setBrush(QColor(220, 235, 250));
             p.drawEllipse(QRectF(9, 9, 8, 8));
             // The lens has centre (13, 13) and radius 4, so its edge on the diagonal is near 15.8
             // and the handle starts on the rim.
             p.drawLine(QPointF(16, 16), QPointF(21, 21));
         }},
        {QStringLiteral("Stampa"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6.5, 2.5, 11, 8));
             p.setBrush(QColor(150, 150, 150));
             p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
             // The printed sheet is drawn over the printer and sticks out 4 units below it, while
             // the printer hides the foot of the sheet behind.
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6.5, 14.5, 11, 7));
         }},
        {QStringLiteral("Word"),
         [](QPainter& p) {
             page(p);
             badge(p, QColor(43, 87, 154), QStringLiteral("W"));
         }},
        {QStringLiteral("Excel"),
         [](QPainter& p) {
             page(p);
             p.setPen(QPen(QColor(33, 115, 70), 1));
             // Gives lines at 8.5, 12.5, 16.5 and 20.5, running from the badge's right edge at 14
             // to just inside the page border.
             for (double y = 8.5; y < 21; y += 4)
                 p.drawLine(QPointF(14, y), QPointF(19, y));
             badge(p, QColor(33, 115, 70), QStringLiteral("X"));
         }},
        {QStringLiteral("Calcola"),
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 150, 70));
             p.drawEllipse(QRectF(2, 2, 20, 20));
             p.setBrush(Qt::white);
             QPainterPath t;
             // The corners average x = 11.8, close to the disc's centre at 12, so the triangle
             // looks centred although its box is not.
             t.moveTo(9, 6.5);
             t.lineTo(17.5, 12);
             t.lineTo(9, 17.5);
             t.closeSubpath();
             p.drawPath(t);
         }},
        {QStringLiteral("Tabella"),
         [](QPainter& p) {
             p.setPen(QPen(kBlu, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2.5, 4.5, 19, 15));
             // Starts half a unit inside the frame so that the outline stays visible. The rows
             // follow at 9.5, 13 and 16.5.
             p.fillRect(QRectF(3, 5, 18, 4), QColor(120, 150, 200));
             for (double y = 9.5; y < 19; y += 3.5)
                 p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
             p.drawLine(QPointF(9.5, 4.5), QPointF(9.5, 19.5));
         }},
        {QStringLiteral("Confronta"),
         [](QPainter& p) {
             p.setPen(QPen(kBlu, 1));
             p.drawLine(QPointF(3.5, 3), QPointF(3.5, 20.5));
             p.drawLine(QPointF(3.5, 20.5), QPointF(22, 20.5));
             p.setPen(QPen(QColor(200, 50, 40), 1.6));
             // Here y grows downwards, so falling values draw a rising curve. Both curves share
             // their x positions, and this one stays above the other at each of them.
             p.drawPolyline(QPolygonF({{5, 17}, {9, 13}, {13, 11}, {17, 7}, {21, 5}}));
             p.setPen(QPen(QColor(40, 90, 190), 1.6));
             p.drawPolyline(QPolygonF({{5, 18}, {9, 16}, {13, 12}, {17, 11}, {21, 8}}));
         }},
        {QStringLiteral("Dimensioni"),
         [](QPainter& p) {
             section(p, QRectF(3.5, 12.5, 17, 8));
             p.setPen(QPen(kBlu, 1.4));
             p.drawLine(QPointF(3, 7), QPointF(21, 7));
             p.drawLine(QPointF(3, 7), QPointF(6.5, 4));
             p.drawLine(QPointF(3, 7), QPointF(6.5, 10));
             p.drawLine(QPointF(21, 7), QPointF(17.5, 4));
             p.drawLine(QPointF(21, 7), QPointF(17.5, 10));
         }},
        {QStringLiteral("PareteSingola"), [](QPainter& p) { section(p, QRectF(8.5, 2.5, 7, 19)); }},
        {QStringLiteral("PareteDoppia"),
         [](QPainter& p) {
             // Drawn first because each leaf overlaps it by half a unit and hides its side
             // outlines.
             insulation(p, QRectF(8, 3, 8, 18));
             section(p, QRectF(3.5, 2.5, 5, 19));
             section(p, QRectF(15.5, 2.5, 5, 19));
         }},
        {QStringLiteral("Solaio"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.setBrush(QColor(230, 215, 190));
             // The layers share their edges: 7.5 + 3 = 10.5, 10.5 + 2 = 12.5. Changing one
             // thickness means moving those below it.
             p.drawRect(QRectF(2.5, 7.5, 19, 3));
             insulation(p, QRectF(2.5, 10.5, 19, 2));
             section(p, QRectF(2.5, 12.5, 19, 7));
         }},
        {QStringLiteral("Facciata"),
         [](QPainter& p) {
             section(p, QRectF(3.5, 2.5, 17, 19));
             p.setPen(QPen(kBlu, 1));
             // Without a new brush the window would be filled with the hatching left by section.
             p.setBrush(QColor(190, 220, 250));
             p.drawRect(QRectF(8.5, 7.5, 7, 9));
             p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
         }},
        {QStringLiteral("Controplaccaggio"),
         [](QPainter& p) {
             section(p, QRectF(3.5, 2.5, 8, 19));
             insulation(p, QRectF(12, 3, 5, 18));
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(17.5, 2.5, 3, 19));
         }},
        {QStringLiteral("Controsoffitto"),
         [](QPainter& p) {
             section(p, QRectF(2.5, 2.5, 19, 7));
             p.setPen(QPen(QColor(60, 60, 60), 1));
             // The hangers run down to 17, but the insulation drawn next covers them from 13, so
             // only the part in the cavity shows.
             p.drawLine(QPointF(7, 9.5), QPointF(7, 17));
             p.drawLine(QPointF(17, 9.5), QPointF(17, 17));
             insulation(p, QRectF(3, 13, 18, 4));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2.5, 17.5, 19, 3));
         }},
        {QStringLiteral("Esci"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(90, 60, 30), 1));
             p.setBrush(QColor(170, 120, 70));
             p.drawRect(QRectF(4.5, 2.5, 10, 19));
             p.setPen(QPen(QColor(200, 50, 40), 2));
             // The arrow starts inside the door, whose right edge is at 14.5, and ends outside it.
             p.drawLine(QPointF(11, 12), QPointF(21, 12));
             p.drawLine(QPointF(17, 8), QPointF(21, 12));
             p.drawLine(QPointF(17, 16), QPointF(21, 12));
         }},
        {QStringLiteral("Nuovo"),
         [](QPainter& p) {
             page(p);
             p.setPen(QPen(QColor(230, 160, 20), 2));
             p.drawLine(QPointF(12.5, 9), QPointF(12.5, 17));
             p.drawLine(QPointF(8.5, 13), QPointF(16.5, 13));
         }},
        {QStringLiteral("Modifica"),
         [](QPainter& p) {
             page(p);
             p.setPen(QPen(QColor(200, 140, 30), 3));
             p.drawLine(QPointF(9, 18), QPointF(18, 9));
             p.setPen(QPen(kBlu, 1));
             // The thin tip meets the thick stroke at (9, 18), where the pencil's body begins.
             p.drawLine(QPointF(7.5, 20), QPointF(9, 18));
         }},
        {QStringLiteral("Cancella"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(200, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
    };
    return g;
}

} // namespace

bool drawButtonSymbol(QPainter& p, const QRectF& r, const QString& nome) {
    const auto it = glyphs().find(nome);
    // An unknown name returns before the painter is touched, so the caller can draw something else
    // in its place.
    if (it == glyphs().end())
        return false;
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 24.0, r.height() / 24.0);
    p.setRenderHint(QPainter::Antialiasing);
    // Glyphs change pen, brush and font freely; the save and restore around this call keep that
    // from the caller.
    it->second(p);
    p.restore();
    return true;
}

} // namespace immagini
