#include "qex/reports/foglio.h"

#include <charconv>
#include <cmath>

namespace qex::foglio {

namespace {

// The room's equivalent absorption area A = 0.16 V / T (ISO 16283-1).
constexpr double kSabine = 0.16;

std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}

// A box's text as the calculation reads it: nothing when empty or no number.
Forse numero(const std::string& t) {
    if (t.empty())
        return std::nullopt;
    const auto v = runtime::parseNumber(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return *v;
}

Bande colonna(const Testi21& t) {
    Bande b;
    for (int i = 0; i < 21; ++i)
        b[u(i)] = numero(t[u(i)]);
    return b;
}

Forse positivo(const Forse& v) {
    return v && *v > 0 ? v : std::nullopt;
}

// The band results of a RisultatoBande; `primo`: the band of entry 0.
void risultatiBande(Foglio& f, const RisultatoBande& r, int primo) {
    for (std::size_t i = 0; i < r.calcolata.size(); ++i) {
        if (!r.calcolata[i])
            continue;
        const std::size_t b = i + u(primo);
        f.L1Bande[b] = DaSingolo(r.SpettroL1[i]);
        f.L2Bande[b] = DaSingolo(r.SpettroL2[i]);
        f.L2FondoBande[b] = DaSingolo(r.SpettroL2Fondo[i]);
    }
    f.L2 = DaSingolo(r.LivelloL2);
    f.L2Fondo = DaSingolo(r.LivelloL2Fondo);
}

// The time at 500 Hz when it alone stands for every band from `primo` on.
Forse tempoUnico(const Foglio& f, int primo) {
    for (int b = primo; b < 21; ++b)
        if (b != 10 && f.tdrBande[u(b)])
            return std::nullopt;
    return positivo(f.tdrBande[10]);
}

// A = 0.16 V / T with one time at 500 Hz, else band by band.
void assorbimento(Foglio& f) {
    if (!f.volume)
        return;
    const double V = *f.volume;
    if (const auto T = tempoUnico(f, 0)) {
        f.assorbimento = kSabine * V / *T;
        return;
    }
    for (int b = 0; b < 21; ++b)
        if (const auto t = positivo(f.tdrBande[u(b)]))
            f.assorbimentoBande[u(b)] = kSabine * V / *t;
}

// 10 lg(T / 0.5) with one time at 500 Hz, else band by band.
void termineTempo(Foglio& f, int primo) {
    if (const auto T = tempoUnico(f, primo)) {
        f.termineTempo = 10.0 * std::log10(*T / 0.5);
        return;
    }
    for (int b = primo; b < 21; ++b)
        if (const auto t = positivo(f.tdrBande[u(b)]))
            f.termineTempoBande[u(b)] = 10.0 * std::log10(*t / 0.5);
}

void geometria(Foglio& f, const GeometriaFacciata& g, bool potenza) {
    f.potenza = potenza;
    f.edificio = {g.AltezzaEdificio, g.LarghezzaEdificio, g.ProfonditaEdificio};
    if (!potenza)
        return;
    f.posSorgente = {DaSingolo(g.AltezzaSorgente), DaSingolo(g.DistanzaSorgente),
                     DaSingolo(g.ScostamentoSorgente)};
    f.posRicevitore = {DaSingolo(g.AltezzaRicevitore), DaSingolo(g.ScostamentoRicevitore)};
    f.distanza = DistanzaSorgenteFacciata(g);
}

} // namespace

int Decimali(Unita u) {
    return u == Unita::Decibel ? 1 : 2;
}

std::string Testo(const Forse& v, Unita u, runtime::NumberLanguage lingua) {
    return v ? runtime::formatValue(*v, Decimali(u), lingua) : std::string();
}

double DaSingolo(float v) {
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, v);
    double d = v;
    std::from_chars(testo, fine.ptr, d);
    return d;
}

Foglio DaCalcolo(const InputAmbientiUnico& in, const RisultatoAmbientiUnico& r) {
    Foglio f;
    f.tipo = 0;
    f.area = numero(in.area);
    f.volume = numero(in.volume);
    f.rw = numero(in.rw);
    f.tdr = numero(in.tdr);
    f.fondo = numero(in.fondo);
    f.sorgente = numero(in.lpa);
    if (const auto T = positivo(f.tdr); f.volume && T)
        f.assorbimento = kSabine * *f.volume / *T;
    f.L2 = DaSingolo(r.LivelloL2);
    f.L2Fondo = DaSingolo(r.LivelloL2Fondo);
    return f;
}

Foglio DaCalcolo(const InputAmbientiBande& in, const RisultatoBande& r) {
    Foglio f;
    f.tipo = 1;
    f.area = numero(in.area);
    f.volume = numero(in.volume);
    f.ri = colonna(in.ri);
    f.tdrBande = colonna(in.tdr);
    f.fondoBande = colonna(in.fondo);
    f.sorgenteBande = colonna(in.lp);
    assorbimento(f);
    risultatiBande(f, r, 0);
    return f;
}

Foglio DaCalcolo(const InputFacciataIndice& in, const GeometriaFacciata& g,
                 const RisultatoFacciataIndice& r) {
    Foglio f;
    f.tipo = 2;
    geometria(f, g, in.potenza);
    f.d2mntw = numero(in.d2mntw);
    f.c = in.c.empty() ? 0.0 : numero(in.c);
    f.ctr = in.ctr.empty() ? 0.0 : numero(in.ctr);
    f.tdr = numero(in.tdr);
    f.fondo = numero(in.fondo);
    f.sorgente = numero(in.lpa);
    if (const auto t = positivo(f.tdr))
        f.termineTempo = 10.0 * std::log10(*t / 0.5);
    f.L1 = DaSingolo(r.LivelloL1);
    f.L2C = DaSingolo(r.L2C);
    f.L2Ctr = DaSingolo(r.L2Ctr);
    f.L2FondoC = DaSingolo(r.LivelloL2FondoC);
    f.L2FondoCtr = DaSingolo(r.LivelloL2FondoCtr);
    return f;
}

Foglio DaCalcolo(const InputFacciataBande& in, const GeometriaFacciata& g, const RisultatoBande& r) {
    Foglio f;
    f.tipo = 3;
    geometria(f, g, in.potenza);
    f.ri = colonna(in.ri);
    f.tdrBande = colonna(in.tdr);
    f.fondoBande = colonna(in.fondo);
    f.sorgenteBande = colonna(in.lp);
    termineTempo(f, 0);
    risultatiBande(f, r, 0);
    return f;
}

Foglio DaCalcolo(const InputFacciataUnico& in, const GeometriaFacciata& g, const RisultatoBande& r) {
    Foglio f;
    f.tipo = 4;
    geometria(f, g, in.potenza);
    // Only 100 Hz to 5000 Hz are read.
    const Bande ri = colonna(in.ri), tdr = colonna(in.tdr), fondo = colonna(in.fondo);
    for (int b = 3; b < 21; ++b) {
        f.ri[u(b)] = ri[u(b)];
        f.tdrBande[u(b)] = tdr[u(b)];
        f.fondoBande[u(b)] = fondo[u(b)];
    }
    f.sorgente = numero(in.lpa);
    f.ponderazione = in.ponderazione;
    termineTempo(f, 3);
    risultatiBande(f, r, 3);
    return f;
}

} // namespace qex::foglio
