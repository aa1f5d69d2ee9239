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
class Somma {
public:
    explicit Somma(bool singola) : singola_(singola) {}
    void aggiungi(double x) {
        valore_ = singola_ ? static_cast<double>(static_cast<float>(valore_ + x)) : valore_ + x;
    }
    [[nodiscard]] double valore() const { return valore_; }

private:
    bool singola_;
    double valore_ = 0;
};

double arrotonda(double x, const OpzioniValutazione& o) {
    return o.singolaPrecisione ? static_cast<double>(static_cast<float>(x)) : x;
}

// No sound level reaches 10^4 dB: a band beyond it is a damaged value, and
// the one-decibel steps below would take for ever to reach it.
constexpr double kLivelloMassimo = 1e4;
bool livelliPlausibili(const Spectrum21& s) {
    for (int k = 0; k < kRatedBandCount; ++k)
        if (!(std::abs(ratedValue(s, k)) <= kLivelloMassimo))
            return false;
    return true;
}

double sumRated(const Spectrum21& s, const OpzioniValutazione& o) {
    Somma sum(o.singolaPrecisione);
    for (int k = 0; k < kRatedBandCount; ++k)
        sum.aggiungi(ratedValue(s, k));
    return sum.valore();
}


double adaptationTerm(const Spectrum21& R, const std::array<int, kRatedBandCount>& spectrum, double Rw,
                      const OpzioniValutazione& o) {
    Somma energy(o.singolaPrecisione);
    for (int k = 0; k < kRatedBandCount; ++k)
        energy.aggiungi(std::pow(10.0, (spectrum[k] - ratedValue(R, k)) / 10.0));
    return runtime::roundHalfEven(-10.0 * std::log10(energy.valore()) - Rw);
}

} // namespace

StatoValutazione CalcolaRw(const Spectrum21& R, const OpzioniValutazione& opzioni) {
    StatoValutazione stato;
    stato.CurvaRiferimento = kRiferimentoAereo;
    const double somma = sumRated(R, opzioni);
    if (!std::isfinite(somma) || !livelliPlausibili(R)) {
        stato.TraslazioneRiferimento = stato.SommaScostamenti = NAN;
        return stato;
    }
    double s = runtime::roundHalfEven(arrotonda((somma + 140.0) / 16.0, opzioni));
    for (;;) {
        Somma unfavourable(opzioni.singolaPrecisione);
        for (int k = 0; k < kRatedBandCount; ++k) {
            const double d = arrotonda(stato.CurvaRiferimento[k] + s - ratedValue(R, k), opzioni);
            stato.Scostamenti[k] = d;
            if (d > 0)
                unfavourable.aggiungi(d);
        }
        stato.SommaScostamenti = unfavourable.valore();
        if (unfavourable.valore() <= kLimiteScostamenti + kTolleranzaScostamenti)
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
    if (!std::isfinite(somma) || !std::isfinite(startOffset) || !livelliPlausibili(L) ||
        !(std::abs(startOffset) <= kLivelloMassimo)) {
        stato.TraslazioneRiferimento = stato.SommaScostamenti = NAN;
        return stato;
    }
    double s = runtime::roundHalfEven(arrotonda((somma - 117.0) / 16.0, opzioni)) + startOffset;
    for (;;) {
        Somma unfavourable(opzioni.singolaPrecisione);
        for (int k = 0; k < kRatedBandCount; ++k) {
            const double e = arrotonda(ratedValue(L, k) - stato.CurvaRiferimento[k] - s, opzioni);
            stato.Scostamenti[k] = -e;
            if (e > 0)
                unfavourable.aggiungi(e);
        }
        stato.SommaScostamenti = unfavourable.valore();
        if (unfavourable.valore() <= kLimiteScostamenti + kTolleranzaScostamenti)
            break;
        s += 1.0;
    }
    stato.TraslazioneRiferimento = s;
    return stato;
}

double CalcolaCi(const Spectrum21& L, double Lnw, BandeCi bande, const OpzioniValutazione& opzioni) {
    Somma energy(opzioni.singolaPrecisione);
    for (int i = std::max(bande.prima, 0); i <= std::min(bande.ultima, kBandCount - 1); ++i)
        energy.aggiungi(std::pow(10.0, L[i] / 10.0));
    return runtime::roundHalfEven(10.0 * std::log10(energy.valore()) - 15.0 - Lnw);
}

} // namespace acoustics
