/*
 * Rates a band spectrum into a single index with the acoustics library and stores the reference
 * curve, its shift and the adaptation terms in the state. The index itself goes back to the
 * caller, which decides where to keep it.
 */
#include "pirn/engine/valutazione.h"

#include "acoustics/rating.h"

namespace pirn::engine {

namespace {

namespace vm = acoustics;

// Start sum, deviations and the C and Ctr energy sums are kept as Singles, as
// the building program stores its band results.
constexpr vm::OpzioniValutazione kSingola{.singolaPrecisione = true};

vm::Spectrum21 spettro21(const std::array<float, kBande>& v) {
    vm::Spectrum21 s;
    for (int b = 0; b < kBande; ++b)
        s[b] = v[b];
    return s;
}

void copiaStato(StatoCalcolo& s, const vm::StatoValutazione& st) {
    for (int n = 0; n < vm::kRatedBandCount; ++n)
        s.CurvaRiferimento[n] = static_cast<std::int16_t>(st.CurvaRiferimento[n]);
    s.TraslazioneRiferimento = static_cast<float>(st.TraslazioneRiferimento);
}

} // namespace

bool ValutaAereo(StatoCalcolo& s, const std::array<float, kBande>& spettro, float& indice) {
    float somma = 0; // summed in single precision, as the result is stored
    for (int b = vm::kFirstRatedBand; b < vm::kFirstRatedBand + vm::kRatedBandCount; ++b)
        somma += spettro[b];
    // A zero sum stands for an empty spectrum. Only the shift is cleared: indice, the curve, C and
    // Ctr keep their previous values, so the caller must check the return value.
    if (somma == 0) {
        s.TraslazioneRiferimento = 0;
        return false;
    }
    const vm::Spectrum21 R = spettro21(spettro);
    const vm::StatoValutazione st = vm::CalcolaRw(R, kSingola);
    copiaStato(s, st);
    // Entry 7 of the rated bands is 500 Hz, where the shifted curve gives the index: 52 with a
    // shift of -3 gives 49. copiaStato must run first.
    indice = static_cast<float>(s.CurvaRiferimento[7] + s.TraslazioneRiferimento);
    const vm::AdattamentoAereo a = vm::CalcolaCCtr(R, indice, kSingola);
    s.AdattamentoC = static_cast<float>(a.C);
    s.AdattamentoCtr = static_cast<float>(a.Ctr);
    return true;
}

double ValutaCalpestio(StatoCalcolo& s, const std::array<float, kBande>& spettro) {
    const vm::StatoValutazione st = vm::CalcolaLnw(spettro21(spettro), 0, kSingola);
    copiaStato(s, st);
    // Narrowed to float before Ci is computed, so Ci refers to the same value that is returned.
    const double Lnw = static_cast<float>(s.CurvaRiferimento[7] + s.TraslazioneRiferimento);
    s.AdattamentoCi = static_cast<float>(vm::CalcolaCi(spettro21(spettro), Lnw));
    return Lnw;
}

} // namespace pirn::engine
