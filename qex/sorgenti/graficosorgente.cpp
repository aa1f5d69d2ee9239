#include "qex/sorgenti/graficosorgente.h"

#include <cmath>

GraficoSorgente CalcolaGraficoSorgente(const std::array<float, 21>& v) {
    GraficoSorgente g;
    // A level that is no finite number (a damaged record) is neither scaled nor drawn.
    g.max = g.min = std::isfinite(v[10]) ? v[10] : 0.0f;
    for (std::size_t k = 1; k <= 20; ++k) {
        if (!std::isfinite(v[k]))
            continue;
        if (v[k] > g.max)
            g.max = v[k];
        if (v[k] != 0 && v[k] < g.min)
            g.min = v[k];
    }
    if (g.max == g.min)
        g.max += 1;
    double r = 70.0 / (static_cast<double>(g.max) - g.min);
    if (!std::isfinite(r))
        r = 0; // levels too large for a 1 dB step: a flat line
    for (int k = 0; k <= 20; ++k) {
        const float L = v[static_cast<std::size_t>(k)];
        if (L != 0 && std::isfinite(L))
            g.punti.push_back({k, 80.0 + (static_cast<double>(L) - g.max) * r});
    }
    return g;
}
