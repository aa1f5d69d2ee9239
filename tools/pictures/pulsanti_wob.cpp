/*
 * Draws the small button tiles with QPainter, each picked by a name from a fixed list. The picture
 * table takes its names from that list and later hands each one back to the drawing function, so a
 * name added to the list also needs its branch there. Three names give an index symbol set as
 * text; the others give drawings in fixed pixel coordinates.
 */
#include "tools/pictures/pulsanti_wob.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace immagini {

namespace {

const QColor kBluWob(22, 37, 75);
const QColor kViola(169, 3, 132);

// Centres the symbol and its subscript as one unit: each width is measured in its own font and the
// rest of the tile is halved. The max makes a pair wider than the tile start at its left edge.
void simbolo(QPainter& g, const QString& testo, const QString& pedice) {
    QFont f(QStringLiteral("Sans"));
    f.setBold(true);
    f.setPixelSize(14);
    g.setFont(f);
    g.setPen(kBluWob);
    const int w = g.fontMetrics().horizontalAdvance(testo);
    QFont fp = f;
    // A subscript of more than three characters gets the smaller font: "n,w" keeps 9 pixels,
    // "2m,nT,w" drops to 7.
    fp.setPixelSize(pedice.size() > 3 ? 7 : 9);
    const int wp = QFontMetrics(fp).horizontalAdvance(pedice);
    const int x = std::max(0, (kPulsanteWob.width() - w - wp) / 2);
    g.drawText(x, 20, testo);
    g.setFont(fp);
    g.drawText(x + w, 25, pedice);
}

} // namespace

const QStringList& wobButtonNames() {
    static const QStringList nomi = {QStringLiteral("Aereo"),     QStringLiteral("Calpestio"),
                                     QStringLiteral("Facciata"),  QStringLiteral("Calcolo"),
                                     QStringLiteral("Risultati"), QStringLiteral("Excel"),
                                     QStringLiteral("Copia")};
    return nomi;
}

bool drawWobButton(QPainter& g, const QString& nome) {
    g.setRenderHint(QPainter::Antialiasing);
    if (nome == QStringLiteral("Aereo")) {
        simbolo(g, QStringLiteral("R'"), QStringLiteral("w"));
        return true;
    }
    if (nome == QStringLiteral("Calpestio")) {
        simbolo(g, QStringLiteral("L'"), QStringLiteral("n,w"));
        return true;
    }
    if (nome == QStringLiteral("Facciata")) {
        simbolo(g, QStringLiteral("D"), QStringLiteral("2m,nT,w"));
        return true;
    }
    // The drawings are 32 pixels wide, centred on the tile.
    g.translate((kPulsanteWob.width() - 32) / 2.0, 0);
    if (nome == QStringLiteral("Calcolo")) {
        g.setPen(QPen(kBluWob, 2));
        g.setBrush(QColor(230, 236, 245));
        g.drawRoundedRect(6, 3, 20, 26, 3, 3);
        g.fillRect(9, 6, 14, 6, kViola);
        // Nine keys, with columns at x = 9, 14, 19 and rows at y = 15, 19, 23.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.fillRect(9 + c * 5, 15 + r * 4, 3, 2, kBluWob);
        return true;
    }
    if (nome == QStringLiteral("Risultati") || nome == QStringLiteral("Copia")) {
        g.setPen(QPen(kBluWob, 1));
        g.drawLine(4, 4, 4, 28);
        g.drawLine(4, 28, 29, 28);
        g.setPen(QPen(kViola, 2));
        g.drawPolyline(QPolygon({QPoint(6, 22), QPoint(12, 14), QPoint(18, 18), QPoint(27, 7)}));
        // The copy button shares the chart above and lays two white sheets over its lower right
        // part.
        if (nome == QStringLiteral("Copia")) {
            g.setPen(QPen(kBluWob, 1));
            g.setBrush(Qt::white);
            g.drawRect(17, 17, 12, 12);
            g.drawRect(20, 20, 8, 8);
        }
        return true;
    }
    if (nome == QStringLiteral("Excel")) {
        g.setPen(QPen(QColor(16, 110, 60), 1));
        g.setBrush(Qt::white);
        g.drawRect(5, 4, 22, 24);
        for (int y = 10; y < 28; y += 6)
            g.drawLine(5, y, 27, y);
        g.drawLine(14, 4, 14, 28);
        g.fillRect(5, 4, 9, 6, QColor(16, 110, 60));
        return true;
    }
    return false;
}

} // namespace immagini
