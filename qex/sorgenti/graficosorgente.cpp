#include "qex/sorgenti/graficosorgente.h"

#include <cmath>

GraficoSorgente CalcolaGraficoSorgente(const std::array<float, 21>& v) {
    GraficoSorgente g;
    g.max = g.min = v[10];
    for (std::size_t k = 1; k <= 20; ++k) {
        if (v[k] > g.max) g.max = v[k];
        if (v[k] != 0 && v[k] < g.min) g.min = v[k];
    }
    if (g.max == g.min) g.max += 1;
    double r = 70.0 / (static_cast<double>(g.max) - g.min);
    if (!std::isfinite(r)) r = 0; // levels too large for a 1 dB step: a flat line
    for (int k = 0; k <= 20; ++k) {
        const float L = v[static_cast<std::size_t>(k)];
        if (L != 0) g.punti.push_back({k, 80.0 + (static_cast<double>(L) - g.max) * r});
    }
    return g;
}
