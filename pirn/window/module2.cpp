/*
 * Turns the band levels of SpettroGrafico into plain geometry and then paints it. CalcolaGrafico
 * settles the level range first, because the heights of the reference and the spectrum both go
 * through Grafico::y, which depends on it. DisegnaGrafico joins the two halves: it computes once,
 * sets the captions and hands the canvas a callback that owns the result.
 */
#include "pirn/window/module2.h"

#include "acoustics/rating.h"
#include "platform/ui/numbers.h"

#include <QLabel>

namespace pirn::window::Module2 {

namespace {

// ISO 717-1 and ISO 717-2 reference values minus their own 500 Hz value.
template <typename Tabella> std::array<int, acoustics::kRatedBandCount> relativaA500(const Tabella& t) {
    std::array<int, acoustics::kRatedBandCount> r{};
    // Index 7 is 500 Hz, so the curve is 0 there and adding a rating shifts it into place.
    for (std::size_t j = 0; j < r.size(); ++j)
        r[j] = t[j] - t[7];
    return r;
}

} // namespace

Grafico CalcolaGrafico(const engine::StatoCalcolo& s, bool principale) {
    const auto& v = s.SpettroGrafico;
    const int prima = principale ? 3 : 0;
    const int ultima = principale ? 18 : 20;
    Grafico g;
    g.larghezzaPunti = principale ? 6 : 3;
    double massimo = v[10], minimo = v[10];
    for (int i = prima; i <= ultima; ++i) {
        if (v[i] > massimo)
            massimo = v[i]; // a band without a value takes part here
        if (v[i] != 0 && v[i] < minimo)
            minimo = v[i];
    }
    // A flat spectrum would make Grafico::y divide by zero. With all levels at 50 the range
    // becomes 50 to 51, and the points sit at y = 80 - 70 * 1 = 10.
    if (minimo == massimo)
        massimo += 1;
    g.massimo = massimo;
    g.minimo = minimo;
    g.testoMassimo = ui::formatNumber(massimo, "###,#0");
    g.testoMinimo = ui::formatNumber(minimo, "###,#0");

    if (principale) {
        static const auto aereo = relativaA500(acoustics::kRiferimentoAereo);
        static const auto calpestio = relativaA500(acoustics::kRiferimentoCalpestio);
        const bool perAria =
            s.ModoCalcolo == engine::Modo::Ambienti || s.ModoCalcolo == engine::Modo::Facciata;
        const double spostamento = s.ModoCalcolo == engine::Modo::Ambienti   ? s.RwPrimo
                                   : s.ModoCalcolo == engine::Modo::Facciata ? s.D2mnTw
                                                                             : s.LnwPrimo;
        const auto& t = perAria ? aereo : calpestio;
        // Fifteen segments join the sixteen rated bands, x = 3 to 18. The curve takes no part in
        // the range, so it may run outside y = 10..80.
        for (int j = 0; j < 15; ++j)
            g.riferimento.emplace_back(j + 3, g.y(spostamento + t[j]), j + 4, g.y(spostamento + t[j + 1]));
    }
    int precedente = -1;
    for (int i = prima; i <= ultima; ++i) {
        // A zero band gets no point and the line bridges it: with levels at 4 and 6 but none at 5,
        // one segment runs from 4 to 6.
        if (v[i] == 0)
            continue;
        if (precedente >= 0)
            g.spettro.emplace_back(precedente, g.y(v[precedente]), i, g.y(v[i]));
        g.punti.emplace_back(i, g.y(v[i]));
        precedente = i;
    }
    return g;
}

void Disegna(ui::CanvasPainter& p, const Grafico& g) {
    p.setDrawWidth(1);
    p.setDrawStyle(ui::DrawStyle::Solid);
    for (int x : {1, 4, 7, 10, 13, 16, 19})
        p.line(x, 0, x, 100, QColor(0xE0, 0xE0, 0xE0));
    for (int y : {10, 45, 80})
        p.line(0, y, 20, y, QColor(0xE9, 0xE9, 0xE9));
    for (const QLineF& l : g.riferimento)
        p.line(l.x1(), l.y1(), l.x2(), l.y2(), Qt::black);
    const QColor viola(0xA9, 0x03, 0x84);
    for (const QLineF& l : g.spettro)
        p.line(l.x1(), l.y1(), l.x2(), l.y2(), viola);
    p.setDrawWidth(g.larghezzaPunti);
    for (const QPointF& q : g.punti)
        p.pset(q.x(), q.y(), viola);
}

void DisegnaGrafico(ui::Canvas& Picture1, QLabel& massimo, QLabel& minimo, const engine::StatoCalcolo& s,
                    bool principale) {
    Grafico g = CalcolaGrafico(s, principale);
    // The captions are read before g is moved into the callback.
    massimo.setText(g.testoMassimo);
    minimo.setText(g.testoMinimo);
    Picture1.setScale(kScalaGrafico);
    Picture1.setDrawing([g = std::move(g)](ui::CanvasPainter& p) { Disegna(p, g); });
}

} // namespace pirn::window::Module2
