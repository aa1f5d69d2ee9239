// A full band calculation of each mode: path data, 21 bands, rating.
#include "pirn/engine/calcolo_percorso.h"

#include <benchmark/benchmark.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;
using namespace pirn::engine::Calcolo_percorso;

namespace {

StatoCalcolo dueAmbienti() {
    StatoCalcolo s;
    s.AreaDivisorio = 10.8;
    s.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    s.ProfonditaAmbiente = 4;
    s.DeltaLfs = 1;
    auto& E = s.Elementi;
    E[ElD].Valori.MassaBase = 400;
    E[ElD].Valori.RwBase = 55;
    for (int k = 1; k <= 4; ++k) {
        E[k].Valori.MassaBase = E[k + 4].Valori.MassaBase = k <= 2 ? 150 : 350;
        E[k].Valori.RwBase = E[k + 4].Valori.RwBase = k <= 2 ? 45 : 53;
        s.TabellaGiunti[k - 1].Tipo = k == 1 ? 9 : k == 2 ? 17 : 1;
    }
    for (int b = 0; b < kBande; ++b) {
        const float inclinazione = 0.5f * static_cast<float>(b);
        s.Elementi[ElD].SpettroR[b] = s.Elementi[Eld].SpettroR[b] = 45 + inclinazione;
        s.Elementi[Eld].SpettroDeltaR[b] = 2;
        for (int k = 1; k <= 4; ++k)
            s.Elementi[k].SpettroR[b] = s.Elementi[ElementoRicevente(k)].SpettroR[b] =
                (k <= 2 ? 38 : 46) + inclinazione;
        s.SpettroLn[b] = 75 - inclinazione;
        s.SpettroDeltaL[b] = 1.5f * static_cast<float>(b);
    }
    s.NumeroAperture = 3;
    for (int i = 1; i <= 3; ++i) {
        s.TabellaAperture[i][ApR] = 32;
        s.TabellaAperture[i][ApArea] = 1.2;
        for (int b = 0; b < kBande; ++b)
            s.SpettriAperture[b][i] = 22 + 0.8 * b;
    }
    return s;
}

void BM_Ambienti(benchmark::State& state) {
    StatoCalcolo s = dueAmbienti();
    for (auto _ : state) {
        auto dati = CalcolaDatiPercorsiAmbienti(s);
        auto esito = CalcolaRwPrimo(s, Metodo::Frequenza);
        benchmark::DoNotOptimize(dati);
        benchmark::DoNotOptimize(esito);
    }
    if (s.RwPrimo == 0)
        state.SkipWithError("no rating");
}

void BM_Calpestio(benchmark::State& state) {
    StatoCalcolo s = dueAmbienti();
    s.ModoCalcolo = Modo::Calpestio;
    for (auto _ : state) {
        auto dati = CalcolaDatiPercorsiAmbienti(s);
        auto esito = CalcolaLnwPrimo(s, Metodo::Frequenza);
        benchmark::DoNotOptimize(dati);
        benchmark::DoNotOptimize(esito);
    }
    if (s.LnwPrimo == 0)
        state.SkipWithError("no rating");
}

void BM_Facciata(benchmark::State& state) {
    StatoCalcolo s = dueAmbienti();
    s.ModoCalcolo = Modo::Facciata;
    for (int k = 1; k <= 4; ++k)
        s.TabellaGiunti[k - 1].Tipo = k == 1 ? 3 : 1;
    for (auto _ : state) {
        CalcolaDatiPercorsiFacciata(s);
        auto esito = CalcolaD2mnTw(s, Metodo::Frequenza);
        benchmark::DoNotOptimize(esito);
    }
    if (s.D2mnTw == 0)
        state.SkipWithError("no rating");
}

} // namespace

BENCHMARK(BM_Ambienti);
BENCHMARK(BM_Calpestio);
BENCHMARK(BM_Facciata);
