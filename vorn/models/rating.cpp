#include "vorn/models/rating.h"

#include "platform/runtime/rounding.h"

#include <cmath>

namespace vorn::models {

namespace {

double ratedValue(const Spectrum21& s, int k) { return s[kFirstRatedBand + k]; }

double sumRated(const Spectrum21& s) {
    double sum = 0;
    for (int k = 0; k < kRatedBandCount; ++k)
        sum += ratedValue(s, k);
    return sum;
}

double adaptationTerm(const Spectrum21& R, const std::array<int, kRatedBandCount>& spectrum, double Rw) {
    double energy = 0;
    for (int k = 0; k < kRatedBandCount; ++k)
        energy += std::pow(10.0, (spectrum[k] - ratedValue(R, k)) / 10.0);
    return runtime::roundHalfEven(-10.0 * std::log10(energy) - Rw);
}

} // namespace

StatoValutazione CalcolaRw(const Spectrum21& R) {
    StatoValutazione stato;
    stato.CurvaRiferimento = kRiferimentoAereo;
    if (!std::isfinite(sumRated(R))) {
        stato.TraslazioneRiferimento = stato.SommaScostamenti = NAN;
        return stato;
    }
    double s = runtime::roundHalfEven((sumRated(R) + 140.0) / 16.0);
    for (;;) {
        double unfavourable = 0;
        for (int k = 0; k < kRatedBandCount; ++k) {
            const double d = stato.CurvaRiferimento[k] + s - ratedValue(R, k);
            if (d > 0)
                unfavourable += d;
        }
        stato.SommaScostamenti = unfavourable;
        if (unfavourable <= 32.0)
            break;
        s -= 1.0;
    }
    stato.TraslazioneRiferimento = s;
    return stato;
}

AdattamentoAereo CalcolaCCtr(const Spectrum21& R, double Rw) {
    return {adaptationTerm(R, kSpettroAdattamento1, Rw), adaptationTerm(R, kSpettroAdattamento2, Rw)};
}

StatoValutazione CalcolaLnw(const Spectrum21& L, double startOffset) {
    StatoValutazione stato;
    stato.CurvaRiferimento = kRiferimentoCalpestio;
    if (!std::isfinite(sumRated(L)) || !std::isfinite(startOffset)) {
        stato.TraslazioneRiferimento = stato.SommaScostamenti = NAN;
        return stato;
    }
    double s = runtime::roundHalfEven((sumRated(L) - 117.0) / 16.0) + startOffset;
    for (;;) {
        double unfavourable = 0;
        for (int k = 0; k < kRatedBandCount; ++k) {
            const double e = ratedValue(L, k) - stato.CurvaRiferimento[k] - s;
            if (e > 0)
                unfavourable += e;
        }
        stato.SommaScostamenti = unfavourable;
        if (unfavourable <= 32.0)
            break;
        s += 1.0;
    }
    stato.TraslazioneRiferimento = s;
    return stato;
}

double CalcolaCi(const Spectrum21& L, double Lnw) {
    double energy = 0;
    for (int i = Hz100; i <= Hz2500; ++i)
        energy += std::pow(10.0, L[i] / 10.0);
    return runtime::roundHalfEven(10.0 * std::log10(energy) - 15.0 - Lnw);
}

} // namespace vorn::models
