// One calculation of each SEA model on a typical element.
#include "vorn/models/kernels.h"
#include "vorn/models/sea_double_wall.h"
#include "vorn/models/sea_lining_ceiling.h"
#include "vorn/models/sea_single_wall.h"

#include <benchmark/benchmark.h>

using namespace vorn::models;

namespace {

const StratoSEA kLastra{12.5, 680, 2.0, 0.0125, 0.3};

StratoFibrosoSEA lana(double mm) {
    StratoFibrosoSEA f;
    f.Spessore = mm;
    f.Densita = 24;
    for (int i = 0; i < 19; ++i)
        f.Assorbimento[i] = i < 3 ? 0.27 : i < 6 ? 0.54 : i < 9 ? 0.94 : 1.0;
    return f;
}

// 250 mm perforated brick, 4 × 2.7 m.
void BM_PareteSEASingola(benchmark::State& state) {
    IngressoPareteSEASingola in;
    in.Lx = 4;
    in.Ly = 2.7;
    in.foglia.righe = 1;
    in.foglia.strati[0] = StratoSEA{250, 800, 4, 0.015, 0.2};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSEASingola(in));
}
BENCHMARK(BM_PareteSEASingola)->Unit(benchmark::kMicrosecond);

// The same wall on the hot loops built for any x86-64.
void BM_PareteSEASingolaBaseline(benchmark::State& state) {
    namespace k = vorn::models::kernels;
    const k::Variant prima = k::activeVariant();
    k::setVariant(k::Variant::Base);
    IngressoPareteSEASingola in;
    in.Lx = 4;
    in.Ly = 2.7;
    in.foglia.righe = 1;
    in.foglia.strati[0] = StratoSEA{250, 800, 4, 0.015, 0.2};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSEASingola(in));
    k::setVariant(prima);
}
BENCHMARK(BM_PareteSEASingolaBaseline)->Unit(benchmark::kMicrosecond);

// Three masonry layers, the first with a damping layer on one face, 3.5 × 2.6 m.
void BM_PareteSEASingolaTreStrati(benchmark::State& state) {
    IngressoPareteSEASingola in;
    in.Lx = 3.5;
    in.Ly = 2.6;
    in.foglia.righe = 3;
    in.foglia.strati = {StratoSEA{120, 800, 5, 0.01, 0.2}, StratoSEA{80, 1400, 3.9, 0.015, 0.25},
                        StratoSEA{200, 1000, 6, 0.01, 0.2}};
    in.foglia.smorzanteAttivo[0] = true;
    in.foglia.smorzanti[0] = StratoSEA{5, 1200, 0.5, 0.1, 0.3};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSEASingola(in));
}
BENCHMARK(BM_PareteSEASingolaTreStrati)->Unit(benchmark::kMicrosecond);

// Plasterboard on 20 point fixings, 75 mm cavity with 50 mm of wool.
void BM_PareteSEADoppiaCartongesso(benchmark::State& state) {
    IngressoPareteDoppiaSEA in;
    in.SottotipoCalcolo = "Cartongesso SEA puntuale";
    in.Lx = 1.2;
    in.Ly = 2.8;
    in.foglia1.strati[0] = kLastra;
    in.foglia2.strati[0] = kLastra;
    in.intercapedine.fibraVisibile[0] = true;
    in.intercapedine.StratiFibraIntercSEA[0] = lana(50);
    in.intercapedine.spessoreFibra[0] = 50;
    in.SpessoreIntercSEA = 75;
    in.FattoreConnessione = 20;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSEA(in));
}
BENCHMARK(BM_PareteSEADoppiaCartongesso)->Unit(benchmark::kMicrosecond);

// Board on a metal frame in front of 200 mm concrete, 50 mm cavity, 40 mm wool.
void BM_ContropareteOssatura(benchmark::State& state) {
    const double base[21] = {40, 42, 41, 42, 44, 46, 49, 51, 53, 55, 57,
                             59, 61, 63, 65, 67, 69, 70, 72, 73, 75};
    IngressoControparete in;
    in.modello = ModelloControparete::ControplaccaggioOssatura;
    in.IndiceRwBase = 61;
    in.MassaBase = 460;
    for (int b = 0; b < 21; ++b)
        in.SpettroBase[b] = base[b];
    in.SpessoreIntercSEA = 50;
    in.rivestimento.strati[0] = kLastra;
    in.intercapedine.fibraVisibile[0] = true;
    in.intercapedine.StratiFibraIntercSEA[0] = lana(40);
    in.intercapedine.spessoreFibra[0] = 40;
    in.FattoreConnessione = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaControparete(in));
}
BENCHMARK(BM_ContropareteOssatura)->Unit(benchmark::kMicrosecond);

} // namespace
