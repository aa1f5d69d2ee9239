#include "vorn/window/comparison_chart.h"

#include "vorn/reports/print/colori_curve.h"

#include <QPainter>

namespace vorn::window::grafico {

namespace {

const QColor kGrigliaVerticale(224, 224, 224);
const QColor kGrigliaOrizzontale(233, 233, 233);
using namespace colori;

void linee(ui::CanvasPainter& p, const models::Spectrum21& v, int prima, int ultima,
           const rules::ComparisonScale& s, const QColor& colore, int larghezza, bool ancheNegativi) {
    p.setDrawWidth(larghezza);
    int precedente = -1;
    for (int i = prima; i <= ultima; ++i) {
        if (ancheNegativi ? v[i] == 0 : !(v[i] > 0))
            continue;
        if (precedente >= 0)
            p.line(precedente, s.y(v[precedente]), i, s.y(v[i]), colore);
        precedente = i;
    }
}

// Dots of width 6: round, six pixels across, as on the element's own chart.
void punti(ui::CanvasPainter& p, const models::Spectrum21& v, int prima, int ultima,
           const rules::ComparisonScale& s, const QColor& colore) {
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

void disegnaConfronto(ui::CanvasPainter& p, const rules::ComparisonInputs& in,
                      const rules::ComparisonScale& s) {
    p.setDrawWidth(1);
    for (int x = 1; x <= 19; ++x)
        p.line(x, 0, x, 90, kGrigliaVerticale);
    for (int y = 10; y <= 80; y += 10)
        p.line(0, y, 20, y, kGrigliaOrizzontale);
    for (int k = 0; k < 15; ++k) {
        const double a = in.CurvaRiferimento[static_cast<std::size_t>(k)] + in.TraslazioneRiferimento;
        const double b = in.CurvaRiferimento[static_cast<std::size_t>(k + 1)] + in.TraslazioneRiferimento;
        p.line(k + 3, s.y(a), k + 4, s.y(b), kRiferimento);
    }
    if (in.base) {
        linee(p, *in.base, in.prima, in.ultima, s, kBase, 2, true);
        punti(p, *in.base, in.prima, in.ultima, s, kBase);
    }
    linee(p, in.risultato, in.prima, in.ultima, s, kRisultato, 2, false);
    punti(p, in.risultato, in.prima, in.ultima, s, kRisultato);
    if (in.labTicked && in.labSelected) {
        linee(p, in.laboratorio, in.prima, in.ultima, s, kLaboratorio, 1, false);
        punti(p, in.laboratorio, in.prima, in.ultima, s, kLaboratorio);
    }
    if (in.inSituTicked && in.inSituSelected) {
        linee(p, in.inOpera, in.prima, in.ultima, s, kInOpera, 1, false);
        punti(p, in.inOpera, in.prima, in.ultima, s, kInOpera);
    }
}

} // namespace vorn::window::grafico
