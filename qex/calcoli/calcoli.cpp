/*
 * Computes the sound levels behind a partition or a facade, with and without background noise,
 * from inputs given as text. Each calculation first gathers the messages for its missing or bad
 * fields and returns with them if there are any. Otherwise it computes inside a try block, where a
 * helper that meets a value it cannot use throws Failure, and the state ends as Successo or
 * Errore. The band calculations also fill per-band spectra and add up A-weighted energies for the
 * overall levels. The facade ones receive the messages about the geometry from their caller, and
 * these stop the computing like their own.
 */
#include "qex/calcoli/calcoli.h"

#include "platform/runtime/numbers.h"
#include "qex/calcoli/tabelle.h"
#include "righe/qex.h"

#include <cfloat>
#include <cmath>

namespace qex {
namespace {

// The room's equivalent absorption area A = 0.16 V / T, as ISO 16283-1 takes it.
constexpr double kSabine = 0.16;

// A value the checks let pass but that cannot be computed.
struct Failure {};

// Second line of defence after the checks, some of which only look for empty texts: a text that
// does not parse as a finite number ends the calculation here.
double numberOrFail(const std::string& t) {
    auto v = runtime::parseNumber(t);
    if (!v || !std::isfinite(*v))
        throw Failure{};
    return *v;
}
// Base 10 logarithm. The test is written as !(x > 0) so that NaN, for which every comparison is
// false, is refused along with 0 and negatives.
double lg(double x) {
    if (!(x > 0) || !std::isfinite(x))
        throw Failure{};
    return std::log(x) / std::log(10.0);
}
double divideOrFail(double a, double b) {
    if (b == 0)
        throw Failure{};
    return a / b;
}
// Level to relative energy, the form in which levels can be added: 60 gives 1000000, and 0 gives
// 1, not 0.
double energyOrFail(double livello) {
    const double v = std::pow(10.0, livello / 10.0);
    if (!std::isfinite(v))
        throw Failure{};
    return v;
}
// The range is tested before the cast, because converting a value the target type cannot represent
// is undefined.
Livello toSingleOrFail(double v) {
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        throw Failure{};
    return static_cast<Livello>(v);
}

// Reads like the checks: nothing when empty or no number.
std::optional<double> optionalNumber(const std::string& t) {
    if (t.empty())
        return std::nullopt;
    auto v = runtime::parseNumber(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return *v;
}

// Zero refuses only 0, while NonPositivo refuses negatives too. An area of "-5" with a positive
// volume therefore passes its check and fails later, in the logarithm of S / A.
enum class Limite { Zero, NonPositivo };

// One line of the list: the empty message, else the value message when the
// number is 0 (or 0 or less); a text that is no number fails as a bad value.
void checkField(std::vector<int>& out, const std::string& t, int vuoto, int cattivo, Limite limite) {
    if (t.empty()) {
        out.push_back(vuoto);
        return;
    }
    const auto v = optionalNumber(t);
    if (!v || (limite == Limite::Zero ? *v == 0 : *v <= 0))
        out.push_back(cattivo);
}

// Whether any band from `primo` on is empty (or, with `ancheZero`, 0 or no number).
bool gruppoManca(const Testi21& t, int primo, bool ancheZero) {
    for (int b = primo; b < 21; ++b) {
        const auto& s = t[static_cast<std::size_t>(b)];
        if (s.empty())
            return true;
        // Without `ancheZero` a text that is no number is not counted as missing; it is left to
        // numberOrFail.
        if (ancheZero) {
            const auto v = optionalNumber(s);
            if (!v || *v == 0)
                return true;
        }
    }
    return false;
}

std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}

// Sizes and clears the arrays together. `calcolata` tells a band whose level came out as 0 from
// one that was left out.
void prepara(RisultatoBande& r, std::size_t n) {
    r.SpettroL1.assign(n, 0);
    r.SpettroL2.assign(n, 0);
    r.SpettroL2Fondo.assign(n, 0);
    r.calcolata.assign(n, false);
}

} // namespace

// True when the time at index 10 is to serve for all bands: it must be a positive number and the
// others from `primo` on must be empty. Only emptiness counts for those, so a "0" in another band
// turns the rule off.
bool Regola500Hz(const Testi21& tdr, int primo) {
    const auto v = optionalNumber(tdr[10]);
    if (!v || *v <= 0)
        return false;
    for (int b = primo; b < 21; ++b)
        if (b != 10 && !tdr[u(b)].empty())
            return false;
    return true;
}

// Unweighted energy sum of a column: 60 and 60 give 63.01. Empty texts and values of 0 or less add
// nothing, a text that does not parse voids the whole sum, and a column with no positive value has
// no overall.
std::optional<double> OverallColonna(const Testi21& colonna) {
    double somma = 0;
    for (const auto& t : colonna) {
        if (t.empty())
            continue;
        auto v = runtime::parseNumber(t);
        if (!v)
            return std::nullopt;
        if (*v > 0)
            somma += std::pow(10.0, *v / 10.0);
    }
    if (!(somma > 0) || !std::isfinite(somma))
        return std::nullopt;
    return 10.0 * std::log10(somma);
}

// Adds the background by energy: 40 with 40 gives 43.01. A level of 0 or less is dropped instead
// of added, as it would still bring up to 1 unit of energy; -3 with a background of 30 gives 30.
Livello ConFondo(Livello L, double Lb) {
    if (L > 0)
        return toSingleOrFail(10.0 * lg(energyOrFail(L) + energyOrFail(Lb)));
    return toSingleOrFail(10.0 * lg(energyOrFail(Lb)));
}

// Straight-line distance between source and receiver, the receiver standing at 2 on the axis of
// DistanzaSorgente. A source at 6 with the same offset and a height difference of 3 gives sqrt(16
// + 0 + 9) = 5.
double DistanzaSorgenteFacciata(const GeometriaFacciata& g) {
    const double dx = 2.0 - g.DistanzaSorgente;
    const double dy = static_cast<double>(g.ScostamentoRicevitore) - g.ScostamentoSorgente;
    const double dz = static_cast<double>(g.AltezzaRicevitore) - g.AltezzaSorgente;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Turns a sound power level into the level at distance r: 100 at r = 10 gives 106 - 20 - 11 = 75.
// A distance of 0 has no logarithm and throws Failure, so call it inside a try block.
double LivelloDaPotenza(double Lw, double r) {
    return (Lw + 6.0) - 20.0 * lg(r) - 11.0;
}

RisultatoAmbientiUnico CalcolaAmbientiUnico(const InputAmbientiUnico& in) {
    RisultatoAmbientiUnico r;
    checkField(r.messaggi, in.area, riga::kAreaDellElementoSeparazioneNon,
               riga::kAreaDellElementoSeparazioneNulla, Limite::Zero);
    checkField(r.messaggi, in.volume, riga::kVolumeDellAmbienteRiceventeNon,
               riga::kVolumeDellAmbienteRiceventeNullo, Limite::Zero);
    checkField(r.messaggi, in.rw, riga::kRWNonSpecificato, riga::kRWNulloNegativo, Limite::NonPositivo);
    checkField(r.messaggi, in.tdr, riga::kTempoRiverberoNonSpecificato, riga::kTempoRiverberoNulloNegativo,
               Limite::NonPositivo);
    checkField(r.messaggi, in.fondo, riga::kLivelloRumoreFondoNon, riga::kLivelloRumoreFondoNullo,
               Limite::NonPositivo);
    checkField(r.messaggi, in.lpa, riga::kLpANonSpecificato, riga::kLpANulloNegativo, Limite::NonPositivo);
    // All fields are checked before returning, so the caller gets every message at once.
    if (!r.messaggi.empty())
        return r;
    try {
        const double S = numberOrFail(in.area), V = numberOrFail(in.volume);
        // With S = 10, V = 50 and a time of 0.5, A is 16 and the correction 10 lg(10 / 16) is
        // -2.04. A source of 80 and an insulation of 50 then give 27.96, and a background of 25
        // raises that to 29.74.
        const double A = divideOrFail(kSabine * V, numberOrFail(in.tdr));
        r.LivelloL2 = toSingleOrFail((numberOrFail(in.lpa) - numberOrFail(in.rw)) + 10.0 * lg(S / A));
        r.LivelloL2Fondo = ConFondo(r.LivelloL2, numberOrFail(in.fondo));
        r.stato = Stato::Successo;
    } catch (const Failure&) {
        r.stato = Stato::Errore;
    }
    return r;
}

RisultatoBande CalcolaAmbientiBande(const InputAmbientiBande& in) {
    RisultatoBande r;
    checkField(r.messaggi, in.area, riga::kAreaDellElementoSeparazioneNon,
               riga::kAreaDellElementoSeparazioneNulla, Limite::Zero);
    checkField(r.messaggi, in.volume, riga::kVolumeDellAmbienteRiceventeNon,
               riga::kVolumeDellAmbienteRiceventeNullo, Limite::Zero);
    // Needed before the checks: when one time serves for all bands, the empty ones are not
    // missing.
    const bool regola = Regola500Hz(in.tdr, 0);
    // Zeros are accepted here, unlike in the facade bands, because source and insulation both at 0
    // mark a band to leave out.
    if (gruppoManca(in.ri, 0, false))
        r.messaggi.push_back(riga::kValoriRMancanti);
    if (!regola && gruppoManca(in.tdr, 0, false))
        r.messaggi.push_back(riga::kTempiRiverberoMancantiNulli);
    if (gruppoManca(in.fondo, 0, false))
        r.messaggi.push_back(riga::kValoriRumoreFondoMancanti);
    if (gruppoManca(in.lp, 0, false))
        r.messaggi.push_back(riga::kLivelliSorgenteMancantiNulli);
    if (!r.messaggi.empty())
        return r;
    prepara(r, 21);
    try {
        const double S = numberOrFail(in.area), V = numberOrFail(in.volume);
        double A = 0;
        if (regola)
            A = divideOrFail(kSabine * V, numberOrFail(in.tdr[10]));
        double sommaL2 = 0, sommaLt = 0;
        for (int b = 0; b < 21; ++b) {
            const double L1 = numberOrFail(in.lp[u(b)]), R = numberOrFail(in.ri[u(b)]);
            // A band without source and insulation is left out.
            if (L1 == 0 && R == 0)
                continue;
            const double Ab = regola ? A : divideOrFail(kSabine * V, numberOrFail(in.tdr[u(b)]));
            const Livello L2 = toSingleOrFail((L1 - R) + 10.0 * lg(S / Ab));
            const Livello Lt = ConFondo(L2, numberOrFail(in.fondo[u(b)]));
            r.SpettroL1[u(b)] = toSingleOrFail(L1);
            r.SpettroL2[u(b)] = L2;
            r.SpettroL2Fondo[u(b)] = Lt;
            r.calcolata[u(b)] = true;
            // The weighting goes only into the sums; the stored spectra stay unweighted.
            sommaL2 += energyOrFail(L2 + PonderazioneA[u(b)]);
            sommaLt += energyOrFail(Lt + PonderazioneA[u(b)]);
        }
        // If every band was left out the sum is 0, and lg turns that into Errore.
        r.LivelloL2 = toSingleOrFail(10.0 * lg(sommaL2));
        r.LivelloL2Fondo = toSingleOrFail(10.0 * lg(sommaLt));
        r.stato = Stato::Successo;
    } catch (const Failure&) {
        // Bands computed before the failure keep their values, so read the state before the
        // spectra.
        r.stato = Stato::Errore;
    }
    return r;
}

RisultatoFacciataIndice CalcolaFacciataIndice(const InputFacciataIndice& in,
                                              const std::vector<int>& geometria, const GeometriaFacciata& g) {
    RisultatoFacciataIndice r;
    // The caller's geometry messages come first and stop the calculation even when every field
    // here is good.
    r.messaggi = geometria;
    checkField(r.messaggi, in.d2mntw, riga::kD2mNTWNon, riga::kD2mNTWNullo, Limite::NonPositivo);
    checkField(r.messaggi, in.tdr, riga::kTempoRiverberoNonSpecificato2, riga::kTempoRiverberoNulloNegativo2,
               Limite::NonPositivo);
    checkField(r.messaggi, in.fondo, riga::kLivelloRumoreFondoNon, riga::kLivelloRumoreFondoNullo,
               Limite::NonPositivo);
    checkField(r.messaggi, in.lpa, riga::kLivelloSorgenteNonSpecificato, riga::kLivelloSorgenteNonValido,
               Limite::NonPositivo);
    // An adaptation term not given is unknown, not 0: the level with it cannot be told.
    if (in.c.empty())
        r.messaggi.push_back(riga::kAdattamentoCNonNoto);
    if (in.ctr.empty())
        r.messaggi.push_back(riga::kAdattamentoCtrNonNoto);
    if (!r.messaggi.empty())
        return r;
    try {
        // Correction for the reverberation time against a reference of 0.5: a time of 0.5 gives 0,
        // a time of 1 gives +3.01.
        const double K = 10.0 * lg(numberOrFail(in.tdr) / 0.5);
        double L1 = numberOrFail(in.lpa);
        if (in.potenza)
            L1 = LivelloDaPotenza(L1, DistanzaSorgenteFacciata(g));
        const double D = numberOrFail(in.d2mntw);
        // The two terms are checked only for being empty, since 0 and negative values are valid.
        // With L1 = 70, D = 42, C = -2 and K = 3.01, L2C is 70 - 40 + 3.01 = 33.01.
        const double C = numberOrFail(in.c);
        const double Ctr = numberOrFail(in.ctr);
        const double fondo = numberOrFail(in.fondo);
        r.LivelloL1 = toSingleOrFail(L1);
        r.L2C = toSingleOrFail(L1 - (D + C) + K);
        r.L2Ctr = toSingleOrFail(L1 - (D + Ctr) + K);
        r.LivelloL2FondoC = ConFondo(r.L2C, fondo);
        r.LivelloL2FondoCtr = ConFondo(r.L2Ctr, fondo);
        r.stato = Stato::Successo;
    } catch (const Failure&) {
        r.stato = Stato::Errore;
    }
    return r;
}

RisultatoBande CalcolaFacciataBande(const InputFacciataBande& in, const std::vector<int>& geometria,
                                    const GeometriaFacciata& g) {
    RisultatoBande r;
    r.messaggi = geometria;
    const bool regola = Regola500Hz(in.tdr, 0);
    // Here a 0 counts as missing, so no band is skipped in the loop and all 21 are computed.
    if (gruppoManca(in.ri, 0, true))
        r.messaggi.push_back(riga::kValoriD2mNTMancanti);
    if (!regola && gruppoManca(in.tdr, 0, true))
        r.messaggi.push_back(riga::kTempiRiverberoMancantiNulli);
    if (gruppoManca(in.fondo, 0, false))
        r.messaggi.push_back(riga::kValoriRumoreFondoMancanti);
    if (gruppoManca(in.lp, 0, true))
        r.messaggi.push_back(riga::kLivelliSorgenteMancantiNulli);
    if (!r.messaggi.empty())
        return r;
    prepara(r, 21);
    try {
        double K = 0;
        if (regola)
            K = 10.0 * lg(numberOrFail(in.tdr[10]) / 0.5);
        // The same for all bands, so worked out once; the 0 is never used, as the loop reads it
        // only when `potenza` is set.
        const double distanza = in.potenza ? DistanzaSorgenteFacciata(g) : 0.0;
        double sommaL2 = 0, sommaLt = 0;
        for (int b = 0; b < 21; ++b) {
            const double Kb = regola ? K : 10.0 * lg(numberOrFail(in.tdr[u(b)]) / 0.5);
            double L1 = numberOrFail(in.lp[u(b)]);
            if (in.potenza)
                L1 = LivelloDaPotenza(L1, distanza);
            r.SpettroL1[u(b)] = toSingleOrFail(L1);
            // Starts from the stored, already converted L1, so the two spectra agree with each
            // other.
            const Livello L2 = toSingleOrFail(r.SpettroL1[u(b)] - numberOrFail(in.ri[u(b)]) + Kb);
            const Livello Lt = ConFondo(L2, numberOrFail(in.fondo[u(b)]));
            r.SpettroL2[u(b)] = L2;
            r.SpettroL2Fondo[u(b)] = Lt;
            r.calcolata[u(b)] = true;
            sommaL2 += energyOrFail(L2 + PonderazioneA[u(b)]);
            sommaLt += energyOrFail(Lt + PonderazioneA[u(b)]);
        }
        r.LivelloL2 = toSingleOrFail(10.0 * lg(sommaL2));
        r.LivelloL2Fondo = toSingleOrFail(10.0 * lg(sommaLt));
        r.stato = Stato::Successo;
    } catch (const Failure&) {
        r.stato = Stato::Errore;
    }
    return r;
}

RisultatoBande CalcolaFacciataUnico(const InputFacciataUnico& in, const std::vector<int>& geometria,
                                    const GeometriaFacciata& g) {
    RisultatoBande r;
    r.messaggi = geometria;
    // Works on bands 3 to 20 only: whatever the first three hold neither breaks the rule nor
    // raises a message.
    const bool regola = Regola500Hz(in.tdr, 3);
    if (gruppoManca(in.ri, 3, true))
        r.messaggi.push_back(riga::kValoriD2mNTMancanti);
    if (!regola && gruppoManca(in.tdr, 3, true))
        r.messaggi.push_back(riga::kTempiRiverberoMancantiNulli);
    if (gruppoManca(in.fondo, 3, false))
        r.messaggi.push_back(riga::kValoriRumoreFondoMancanti);
    checkField(r.messaggi, in.lpa, riga::kLivelloSorgenteNonSpecificato, riga::kLivelloSorgenteNonValido,
               Limite::Zero);
    if (!r.messaggi.empty())
        return r;
    prepara(r, 18);
    try {
        // Tested before the conversion to an unsigned index, where -1 would become a huge column
        // number.
        if (in.ponderazione < 0 || in.ponderazione > 2)
            throw Failure{};
        const auto c = u(in.ponderazione);
        double K = 0;
        if (regola)
            K = 10.0 * lg(numberOrFail(in.tdr[10]) / 0.5);
        // One overall source level, which the chosen column of the spectrum spreads over the
        // bands.
        double L1 = numberOrFail(in.lpa);
        if (in.potenza)
            L1 = LivelloDaPotenza(L1, DistanzaSorgenteFacciata(g));
        double sommaL2 = 0, sommaLt = 0;
        for (int i = 0; i < 18; ++i) {
            // Two indexes run together: `i` for the results and the adaptation spectra, `b` for
            // the input tables and the A-weighting. Result 7 belongs to input band 10; mixing them
            // shifts the spectrum by three bands.
            const int b = i + 3;
            const double Kb = regola ? K : 10.0 * lg(numberOrFail(in.tdr[u(b)]) / 0.5);
            // The traffic spectra are A-weighted: the weighting comes off so that
            // the band levels are unweighted like the background they meet, and
            // the overall is weighted once.
            r.SpettroL1[u(i)] = toSingleOrFail(L1 + SpettriAdattamento[u(i)][c] - PonderazioneA[u(b)]);
            const Livello L2 = toSingleOrFail(r.SpettroL1[u(i)] - numberOrFail(in.ri[u(b)]) + Kb);
            const Livello Lt = ConFondo(L2, numberOrFail(in.fondo[u(b)]));
            r.SpettroL2[u(i)] = L2;
            r.SpettroL2Fondo[u(i)] = Lt;
            r.calcolata[u(i)] = true;
            sommaL2 += energyOrFail(L2 + PonderazioneA[u(b)]);
            sommaLt += energyOrFail(Lt + PonderazioneA[u(b)]);
        }
        r.LivelloL2 = toSingleOrFail(10.0 * lg(sommaL2));
        r.LivelloL2Fondo = toSingleOrFail(10.0 * lg(sommaLt));
        r.stato = Stato::Successo;
    } catch (const Failure&) {
        r.stato = Stato::Errore;
    }
    return r;
}

} // namespace qex
