#include "qex/core/moduleutility.h"

#include <cmath>

namespace ModuleUtility {

float LivelloComplessivo(const Spettro& s, int primo) {
    float somma = 0; // the running sum is single precision, the powers double
    for (std::size_t k = static_cast<std::size_t>(primo); k < s.size(); ++k)
        somma += static_cast<float>(std::pow(10.0, static_cast<double>(s[k]) / 10.0));
    return static_cast<float>(10.0 * std::log10(static_cast<double>(somma)));
}

void TraslaSpettro(const Spettro& ingresso, Spettro& uscita, float livello, bool da100Hz) {
    const int s = da100Hz ? 3 : 0;
    for (std::size_t k = static_cast<std::size_t>(s); k < 21; ++k)
        uscita[k] = ingresso[k];
    float L = LivelloComplessivo(uscita, s);
    if (!std::isfinite(L) || !std::isfinite(livello))
        return; // nothing to move, or nowhere to go
    if (livello - 0.5f < L && L < livello + 0.5f)
        return;
    // 0.1 dB steps over any sensible range; levels so large that a step no
    // longer moves them must not hold the program.
    int passi = 0;
    do {
        if (++passi > 20000)
            return;
        const float passo = (livello - 0.5f >= L) ? 0.1f : -0.1f;
        for (std::size_t k = static_cast<std::size_t>(s); k < 21; ++k)
            uscita[k] += passo;
        L = LivelloComplessivo(uscita, s);
    } while (!(livello - 0.5f <= L && L <= livello + 0.5f));
}

} // namespace ModuleUtility
