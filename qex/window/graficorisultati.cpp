/*
 * Draws three band curves from stored copies, so the widget can repaint at any time without its
 * caller. Disegna stores the curves and their common scale, Pulisci lowers a flag, and both
 * request a repaint. paintEvent then draws background, grid and curves, later ones on top.
 */
#include "qex/window/graficorisultati.h"

#include <QLinearGradient>
#include <QPainter>

#include <vector>

namespace qex::window {

GraficoRisultati::GraficoRisultati(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
}

void GraficoRisultati::Disegna(const qex::CurvaGrafico& L1, const qex::CurvaGrafico& L2,
                               const qex::CurvaGrafico& L2Fondo) {
    curve_[0] = L1;
    curve_[1] = L2;
    curve_[2] = L2Fondo;
    scala_ = qex::ScalaRisultati(L1, L2, L2Fondo);
    disegnato_ = true;
    update();
}

// Curves and scale stay stored and readable; only the drawing stops.
void GraficoRisultati::Pulisci() {
    disegnato_ = false;
    update();
}

void GraficoRisultati::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient sfondo(0, 0, 0, height());
    sfondo.setColorAt(0, QColor(232, 240, 252));
    sfondo.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(rect(), sfondo);
    if (!disegnato_)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    // User scale: x 0..20 (bands), y 0 at the bottom to 90 at the top.
    const double sx = width() / 20.0, sy = height() / 90.0;
    // Flips y, since pixels count downwards: at a height of 180, y = 45 lands on pixel 90.
    auto punto = [&](double x, double y) { return QPointF(x * sx, height() - y * sy); };
    p.setPen(QPen(QColor(224, 224, 224), 1));
    for (int x : {1, 4, 7, 10, 13, 16, 19})
        p.drawLine(punto(x, 0), punto(x, 100));
    p.setPen(QPen(QColor(233, 233, 233), 1));
    for (int y : {10, 45, 80})
        p.drawLine(punto(0, y), punto(20, y));
    const QColor colori[3] = {ColoreL1, ColoreL2, ColoreFondo};
    for (int c = 0; c < 3; ++c) {
        const auto& v = curve_[c].valori;
        p.setPen(QPen(colori[c], 1));
        // The bands with a value, where the curve joins them.
        std::vector<QPointF> punti;
        // Bands without a value are skipped, not drawn as zero: values at bands 3 and 5 alone give
        // one segment joining them.
        for (std::size_t b = 0; b < 21; ++b)
            if (const auto& valore = v[b])
                punti.push_back(punto(static_cast<double>(b), scala_.y(*valore)));
        // A single value gives no segment, only its dot below.
        for (std::size_t i = 1; i < punti.size(); ++i)
            p.drawLine(punti[i - 1], punti[i]);
        p.setPen(QPen(colori[c], 3, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF& q : punti)
            p.drawPoint(q);
    }
}

} // namespace qex::window
