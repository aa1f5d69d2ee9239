#include "ondaret/core/curva.h"

namespace ondaret {

double Curva::altezza(double valore) const {
    const double k = 70.0 / (static_cast<double>(alto) - static_cast<double>(basso));
    return k * valore + (80.0 - k * static_cast<double>(alto));
}

Curva computeCurve(const Spettro& valori) {
    // Top and bottom over the bands that have a value only: an empty band
    // neither raises the top nor lowers the bottom, and every band counts.
    Curva c;
    bool primo = true;
    for (float v : valori) {
        if (v == 0.0f)
            continue;
        if (primo) {
            c.alto = c.basso = v;
            primo = false;
        } else {
            if (v > c.alto)
                c.alto = v;
            if (v < c.basso)
                c.basso = v;
        }
    }
    if (primo) {
        c.alto = 0;
        c.basso = 0;
    }
    if (c.basso == c.alto)
        c.alto += 1;
    for (int i = 0; i < kBande; ++i) {
        const float v = valori[static_cast<std::size_t>(i)];
        if (v != 0.0f)
            c.punti.emplace_back(i, static_cast<float>(c.altezza(v)));
    }
    return c;
}

} // namespace ondaret
