/*
 * Works out the dB scale of the result chart and paints its background, grid and curves.
 * CalcolaScala comes first and its result goes to disegna with the same data, so that the values
 * drawn fit the grid. The canvas is expected to use the coordinates of scalaPicture1, with band
 * indices across and 0 to 90 upwards. The background has to be painted before the curves, as it
 * fills the whole target.
 */
#include "vorn/window/comuni/result_chart.h"

#include "vorn/reports/print/colori_curve.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorn::window::grafico {

namespace {

const QColor kGrigliaVerticale(224, 224, 224);
const QColor kGrigliaOrizzontale(233, 233, 233);
using namespace colori;

double riferimento(const DatiGrafico& d, int j) {
    return d.CurvaRiferimento[static_cast<std::size_t>(j)] + d.TraslazioneRiferimento;
}

// Zero marks a band without a value; infinities and NaN are left out too, so they can reach
// neither the scale nor the painter.
bool conValore(double v) {
    return v != 0 && std::isfinite(v);
}

// Segments between consecutive bands with a value (runs of zeros bridged), then the points.
void curva(ui::CanvasPainter& p, const models::Spectrum21& v, int prima, int ultima, const ScalaGrafico& s,
           const QColor& colore, int larghezza) {
    p.setDrawWidth(larghezza);
    // Stays at -1 until a first value is found. With 40, 0 and 44 in bands 3 to 5, a single
    // segment joins 3 to 5.
    int precedente = -1;
    for (int i = prima; i <= ultima; ++i) {
        if (!conValore(v[i]))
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
        if (conValore(v[i]))
            q.drawEllipse(p.toDevice(i, s.y(v[i])), 3 * pixel, 3 * pixel);
    q.restore();
}

} // namespace

ScalaGrafico CalcolaScala(const DatiGrafico& d) {
    // Every value drawn: the curves' bands with a value and the whole reference.
    std::vector<double> v;
    auto aggiungi = [&](const models::Spectrum21& c) {
        for (int i = d.prima; i <= d.ultima; ++i)
            if (conValore(c[i]))
                v.push_back(c[i]);
    };
    aggiungi(d.SpettroRisultato);
    for (const auto* c : {&d.base, &d.laboratorio, &d.inOpera})
        if (*c)
            aggiungi(**c);
    for (int j = 0; j < models::kRatedBandCount; ++j)
        v.push_back(riferimento(d, j));
    // A single value outside the range, such as 81, is enough to leave the default scale.
    if (!d.autoscala && std::all_of(v.begin(), v.end(), [](double x) { return x >= 10 && x <= 80; }))
        return {};
    return stampa::scalaValori(v, d.autoscala ? 5 : 10);
}

ui::UserScale scalaPicture1() {
    return ui::UserScale{-kMargineBande, 90, 20 + 2 * kMargineBande, -90};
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
    for (int x = 0; x <= 20; ++x)
        p.line(x, 0, x, 90, kGrigliaVerticale);
    // The grid lines stay at fixed heights; s.y maps each dB value onto them, so a change of scale
    // alters only the labels and curves.
    for (int y = 10; y <= 80; y += 10)
        p.line(-kMargineBande, y, 20 + kMargineBande, y, kGrigliaOrizzontale);
    // Reference band j stands at x = j + 3, so the first one lies on band 3 of the data curves.
    for (int j = 0; j + 1 < models::kRatedBandCount; ++j)
        p.line(j + 3, s.y(riferimento(d, j)), j + 4, s.y(riferimento(d, j + 1)), kRiferimento);
    if (d.base)
        curva(p, *d.base, d.prima, d.ultima, s, kBase, 2);
    curva(p, d.SpettroRisultato, d.prima, d.ultima, s, kRisultato, 2);
    // The measured records are drawn thinner than the calculation they are set against.
    if (d.laboratorio)
        curva(p, *d.laboratorio, d.prima, d.ultima, s, kLaboratorio, 1);
    if (d.inOpera)
        curva(p, *d.inOpera, d.prima, d.ultima, s, kInOpera, 1);
}

} // namespace vorn::window::grafico
