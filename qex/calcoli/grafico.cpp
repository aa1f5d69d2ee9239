/*
 * Finds the value range of the result graph, seeding both limits from L2 and then widening them
 * over bands 1 to 20.
 */
#include "qex/calcoli/grafico.h"

#include <algorithm>

namespace qex {

ScalaGrafico ScalaRisultati(const CurvaGrafico& L1, const CurvaGrafico& L2, const CurvaGrafico& L2Fondo) {
    std::optional<double> inizio = L2.valori[10];
    for (int b = 1; b < 21 && !inizio; ++b)
        inizio = L2.valori[static_cast<std::size_t>(b)];
    ScalaGrafico s;
    s.M = s.m = inizio.value_or(0.0);
    for (std::size_t b = 1; b < 21; ++b) {
        const auto& a = L2.valori[b];
        const auto& f = L2Fondo.valori[b];
        const auto& l = L1.valori[b];
        for (const auto* v : {&a, &f, &l})
            if (*v)
                s.M = std::max(s.M, **v);
        if (a && f && l)
            s.m = std::min({s.m, *a, *f, *l});
    }
    // Keeps M - m from being zero in y(): a flat 40 gets M = 41 and lies at 10.
    if (s.m == s.M)
        s.M += 1;
    return s;
}

} // namespace qex
