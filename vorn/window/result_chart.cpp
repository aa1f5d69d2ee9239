#include "vorn/window/result_chart.h"

#include "platform/runtime/rounding.h"
#include "vorn/reports/print/colori_curve.h"

#include <QLinearGradient>
#include <QPainter>

namespace vorn::window::grafico {

namespace {

const QColor kGrigliaVerticale(224, 224, 224);
const QColor kGrigliaOrizzontale(233, 233, 233);
using namespace colori;

double riferimento(const DatiGrafico& d, int j) {
    return d.CurvaRiferimento[static_cast<std::size_t>(j)] + d.TraslazioneRiferimento;
}

// Segments between consecutive bands with a value (runs of zeros bridged), then the points.
void curva(ui::CanvasPainter& p, const models::Spectrum21& v, int prima, int ultima, const ScalaGrafico& s,
           const QColor& colore, int larghezza) {
    p.setDrawWidth(larghezza);
    int precedente = -1;
    for (int i = prima; i <= ultima; ++i) {
        if (v[i] == 0)
            continue;
        if (precedente >= 0)
            p.line(precedente, s.y(v[precedente]), i, s.y(v[i]), colore);
        precedente = i;
    }
    // Points of width 6: round dots 6 pixels across.
    const double pixel = (p.toDevice(1, 0).x() - p.toDevice(0, 0).x()) * p.pixelWidth();
    QPainter& q = p.painter();
    q.save();
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    q.setBrush(colore);
    for (int i = prima; i <= ultima; ++i)
        if (v[i] != 0)
            q.drawEllipse(p.toDevice(i, s.y(v[i])), 3 * pixel, 3 * pixel);
    q.restore();
}

} // namespace

ScalaGrafico CalcolaScala(const DatiGrafico& d) {
    ScalaGrafico s;
    double max = d.SpettroRisultato[models::Hz500];
    double min = max;
    auto considera = [&](double v) {
        if (v > max)
            max = v;
        if (v != 0 && v < min)
            min = v;
    };
    for (int i = d.prima + 1; i <= d.ultima; ++i) {
        if (d.base) {
            // Result then base, each against max, then each against min.
            const double r = d.SpettroRisultato[i], b = (*d.base)[i];
            if (r > max)
                max = r;
            if (b > max)
                max = b;
            if (r != 0 && r < min)
                min = r;
            if (b != 0 && b < min)
                min = b;
        } else {
            considera(d.SpettroRisultato[i]);
        }
    }
    if (riferimento(d, 0) > max)
        max = riferimento(d, 0);
    if (riferimento(d, 14) < min)
        min = riferimento(d, 14);
    if (!d.autoscala) {
        max = 80;
        min = 10;
    }
    if (max == min)
        max = min + 1;
    s.max = max;
    s.min = min;
    for (int m = 0; m < 8; ++m)
        s.etichette[static_cast<std::size_t>(m)] =
            static_cast<int>(runtime::roundHalfEven(min + (max - min) * m / 7.0));
    s.k = 70.0 / (max - min);
    s.offset = 80.0 - s.k * max;
    return s;
}

ui::UserScale scalaPicture1() {
    return ui::UserScale{0, 90, 20, -90};
}

void disegnaSfondo(ui::CanvasPainter& p) {
    const QRectF r = p.target();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(241, 243, 255));
    p.painter().fillRect(r, g);
}

void disegna(ui::CanvasPainter& p, const DatiGrafico& d, const ScalaGrafico& s) {
    p.setDrawWidth(1);
    for (int x = 1; x <= 19; ++x)
        p.line(x, 0, x, 90, kGrigliaVerticale);
    for (int y = 10; y <= 80; y += 10)
        p.line(0, y, 20, y, kGrigliaOrizzontale);
    for (int j = 0; j < 15; ++j)
        p.line(j + 3, s.y(riferimento(d, j)), j + 4, s.y(riferimento(d, j + 1)), kRiferimento);
    if (d.base)
        curva(p, *d.base, d.prima, d.ultima, s, kBase, 2);
    curva(p, d.SpettroRisultato, d.prima, d.ultima, s, kRisultato, 2);
}

} // namespace vorn::window::grafico
