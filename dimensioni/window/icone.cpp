/*
 * Paints the window and button icons in code and loads picture files from a folder. Each icon
 * function passes a lambda with its strokes to one helper, which supplies a transparent 32 x 32
 * pixmap and an antialiased painter and wraps the result as an icon. The two pencil icons share
 * one pencil routine, turned half round for the second.
 */
#include "dimensioni/window/icone.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace dimensioni {

namespace {

QIcon Disegna(const std::function<void(QPainter&)>& disegno) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    disegno(p);
    // Painting must be finished before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

// Drawn along the x axis from the tip at 0: point to 7, body to 23, end piece to 27. After the
// rotation the far end lies near (25, 7).
void Matita(QPainter& p) {
    // A pencil lying from the lower left to the upper right, tip at (6, 26).
    p.save();
    p.translate(6, 26);
    p.rotate(-45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 200, 40));
    p.drawRect(QRectF(7, -3, 16, 6));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(23, -3, 4, 6));
    p.setBrush(QColor(235, 210, 170));
    QPolygonF punta;
    punta << QPointF(0, 0) << QPointF(7, -3) << QPointF(7, 3);
    p.drawPolygon(punta);
    p.restore();
}

} // namespace

QIcon IconaRighello() {
    return Disegna([](QPainter& p) {
        p.translate(16, 16);
        p.rotate(-30);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(250, 215, 30));
        p.drawRect(QRectF(-15, -5, 30, 10));
        // Thirteen marks from -13 to 13, about 2.17 apart; even ones are 4 long, odd ones 2.
        for (int i = 0; i <= 12; ++i) {
            const double x = -13 + i * 26.0 / 12;
            p.drawLine(QPointF(x, -5), QPointF(x, i % 2 == 0 ? -1 : -3));
        }
    });
}

QIcon IconaMatitaDisegna() {
    return Disegna([](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 180), 2));
        p.drawLine(QPointF(2, 29), QPointF(30, 29));
        Matita(p);
    });
}

QIcon IconaMatitaCancella() {
    return Disegna([](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 180), 2, Qt::DotLine));
        p.drawLine(QPointF(2, 29), QPointF(30, 29));
        p.save();
        // Half a turn about the centre (16, 16): the tip moves from (6, 26) to (26, 6) and the
        // other end comes down near the dotted line.
        p.translate(16, 16);
        p.rotate(180);
        p.translate(-16, -16);
        Matita(p);
        p.restore();
    });
}

QIcon IconaFinestraPorta() {
    return Disegna([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1, 3, 30, 27));
        p.setBrush(QColor(150, 200, 240));
        p.drawRect(QRectF(4, 7, 11, 10));
        p.drawLine(QPointF(9.5, 7), QPointF(9.5, 17));
        p.drawLine(QPointF(4, 12), QPointF(15, 12));
        p.setBrush(QColor(150, 95, 50));
        // The door ends at y = 30, level with the bottom of the wall (3 + 27).
        p.drawRect(QRectF(19, 9, 9, 21));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(26, 20), 1, 1);
    });
}

QIcon IconaFrecciaIndietro() {
    return Disegna([](QPainter& p) {
        p.setPen(QPen(QColor(10, 40, 120), 1));
        p.setBrush(QColor(40, 100, 220));
        QPolygonF freccia;
        freccia << QPointF(2, 16) << QPointF(15, 4) << QPointF(15, 11) << QPointF(30, 11) << QPointF(30, 21)
                << QPointF(15, 21) << QPointF(15, 28);
        p.drawPolygon(freccia);
    });
}

QImage CaricaImmagine(const QString& cartellaProgramma, const QString& nome) {
    QImage immagine;
    if (!immagine.load(QDir(cartellaProgramma).filePath(nome)))
        return {};
    return immagine;
}

} // namespace dimensioni
