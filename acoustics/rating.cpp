#include "acoustics/rating.h"

#include "platform/runtime/rounding.h"

#include <algorithm>
#include <cmath>

namespace acoustics {

namespace {

double ratedValue(const Spectrum21& s, int k) {
    return s[kFirstRatedBand + k];
}

// Running sum, stored as a Single after every addition when asked.
class RunningSum {
public:
    explicit RunningSum(bool singola) : single_(singola) {}
    void add(double x) {
        value_ = single_ ? static_cast<double>(static_cast<float>(value_ + x)) : value_ + x;
    }
    [[nodiscard]] double value() const { return value_; }

private:
    bool single_;
    double value_ = 0;
};

double asStored(double x, const OpzioniValutazione& o) {
    return o.singolaPrecisione ? static_cast<double>(static_cast<float>(x)) : x;
}

// No sound level reaches 10^4 dB: a band beyond it is a damaged value, and
// the one-decibel steps below would take for ever to reach it.
constexpr double kLivelloMassimo = 1e4;
bool levelsArePlausible(const Spectrum21& s) {
    for (int k = 0; k < kRatedBandCount; ++k)
        if (!(std::abs(ratedValue(s, k)) <= kLivelloMassimo))
            return false;
    return true;
}

double sumRated(const Spectrum21& s, const OpzioniValutazione& o) {
    RunningSum sum(o.singolaPrecisione);
    for (int k = 0; k < kRatedBandCount; ++k)
        sum.add(ratedValue(s, k));
    return sum.value();
}

double adaptationTerm(const Spectrum21& R, const std::array<int, kRatedBandCount>& spectrum, double Rw,
                      const OpzioniValutazione& o) {
    RunningSum energy(o.singolaPrecisione);
    for (int k = 0; k < kRatedBandCount; ++k)
        energy.add(std::pow(10.0, (spectrum[k] - ratedValue(R, k)) / 10.0));
    return runtime::roundHalfEven(-10.0 * std::log10(energy.value()) - Rw);
}

} // namespace

StatoValutazione CalcolaRw(const Spectrum21& R, const OpzioniValutazione& opzioni) {
    StatoValutazione stato;
    stato.CurvaRiferimento = kRiferimentoAereo;
    const double somma = sumRated(R, opzioni);
    if (!std::isfinite(somma) || !levelsArePlausible(R)) {
        stato.TraslazioneRiferimento = stato.SommaScostamenti = NAN;
        return stato;
    }
    double s = runtime::roundHalfEven(asStored((somma + 140.0) / 16.0, opzioni));
    for (;;) {
        RunningSum unfavourable(opzioni.singolaPrecisione);
        for (int k = 0; k < kRatedBandCount; ++k) {
            const double d = asStored(stato.CurvaRiferimento[k] + s - ratedValue(R, k), opzioni);
            stato.Scostamenti[k] = d;
            if (d > 0)
                unfavourable.add(d);
        }
        stato.SommaScostamenti = unfavourable.value();
        if (unfavourable.value() <= kLimiteScostamenti + kTolleranzaScostamenti)
            break;
        s -= 1.0;
    }
    stato.TraslazioneRiferimento = s;
    return stato;
}

AdattamentoAereo CalcolaCCtr(const Spectrum21& R, double Rw, const OpzioniValutazione& opzioni) {
    return {adaptationTerm(R, kSpettroAdattamento1, Rw, opzioni),
            adaptationTerm(R, kSpettroAdattamento2, Rw, opzioni)};
}

StatoValutazione CalcolaLnw(const Spectrum21& L, double startOffset, const OpzioniValutazione& opzioni) {
    StatoValutazione stato;
    stato.CurvaRiferimento = kRiferimentoCalpestio;
    const double somma = sumRated(L, opzioni);
    if (!std::isfinite(somma) || !std::isfinite(startOffset) || !levelsArePlausible(L) ||
        !(std::abs(startOffset) <= kLivelloMassimo)) {
        stato.TraslazioneRiferimento = stato.SommaScostamenti = NAN;
        return stato;
    }
    double s = runtime::roundHalfEven(asStored((somma - 117.0) / 16.0, opzioni)) + startOffset;
    for (;;) {
        RunningSum unfavourable(opzioni.singolaPrecisione);
        for (int k = 0; k < kRatedBandCount; ++k) {
            const double e = asStored(ratedValue(L, k) - stato.CurvaRiferimento[k] - s, opzioni);
            stato.Scostamenti[k] = -e;
            if (e > 0)
                unfavourable.add(e);
        }
        stato.SommaScostamenti = unfavourable.value();
        if (unfavourable.value() <= kLimiteScostamenti + kTolleranzaScostamenti)
            break;
        s += 1.0;
    }
    stato.TraslazioneRiferimento = s;
    return stato;
}

double CalcolaCi(const Spectrum21& L, double Lnw, BandeCi bande, const OpzioniValutazione& opzioni) {
    RunningSum energy(opzioni.singolaPrecisione);
    for (int i = std::max(bande.prima, 0); i <= std::min(bande.ultima, kBandCount - 1); ++i)
        energy.add(std::pow(10.0, L[i] / 10.0));
    return runtime::roundHalfEven(10.0 * std::log10(energy.value()) - 15.0 - Lnw);
}

} // namespace acoustics
