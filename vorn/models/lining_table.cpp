#include "vorn/models/lining_table.h"

#include <array>
#include <cmath>

namespace vorn::models {

namespace {

struct Riga {
    double f0;
    double costante; // dB
    bool menoMetaRw; // the row reads costante - Rw/2
};

constexpr std::array<Riga, 11> kTabella{{
    {80, 35, true},
    {100, 32, true},
    {125, 30, true},
    {160, 28, true},
    {200, -1, false},
    {250, -3, false},
    {315, -5, false},
    {400, -7, false},
    {500, -9, false},
    {630, -10, false},
    {1600, -10, false},
}};
// Above the last row.
constexpr double kOltre1600 = -5;

double valore(const Riga& r, double RwBase) {
    return r.menoMetaRw ? r.costante - RwBase / 2 : r.costante;
}

} // namespace

double FrequenzaRisonanzaControparete(double d, double m1, double m2) {
    if (!(d > 0) || !(m1 > 0) || !(m2 > 0))
        return 0;
    return 160 * std::sqrt(0.111 / d * (1 / m1 + 1 / m2));
}

double DeltaRwRisonanza(double f0, double RwBase) {
    double dRw = kOltre1600;
    if (f0 <= kTabella.front().f0) {
        dRw = valore(kTabella.front(), RwBase);
    } else {
        for (std::size_t i = 1; i < kTabella.size(); ++i) {
            if (f0 > kTabella[i].f0)
                continue;
            const Riga& a = kTabella[i - 1];
            const Riga& b = kTabella[i];
            const double t = std::log10(f0 / a.f0) / std::log10(b.f0 / a.f0);
            dRw = valore(a, RwBase) + t * (valore(b, RwBase) - valore(a, RwBase));
            break;
        }
    }
    // Below 200 Hz a lining does not lower the insulation.
    if (f0 < 200 && dRw < 0)
        dRw = 0;
    return dRw;
}

} // namespace vorn::models
