#include "vorn/models/composite_wall.h"
#include "vorn/models/floating_floor.h"
#include "vorn/models/kernels.h"
#include "vorn/models/single_wall.h"

#include <benchmark/benchmark.h>

using namespace vorn::models;

namespace {

// One single-wall calculation: 496 grid points, each a band mean over 21
// angle integrals. tests/reference/angle_integral.py times the same
// integration in NumPy (about half a second a calculation); the program must
// stay under 1 ms and at least 10 times faster.
void SingleWallConcrete100(benchmark::State& state) {
    DatiPareteSingola d;
    d.StratiParete1 = {{{100, 2300, 30, 0.01, 0.2}, 1}};
    d.geometria = {4, 2.7};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSingola(d));
}
BENCHMARK(SingleWallConcrete100)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two sheets of 12.5 mm plasterboard bonded as one leaf.
void SingleWallPlasterboard2x12_5(benchmark::State& state) {
    DatiPareteSingola d;
    d.StratiParete1 = {{{12.5, 680, 2.0, 0.0125, 0.3}, 2}};
    d.geometria = {4, 2.7};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSingola(d));
}
BENCHMARK(SingleWallPlasterboard2x12_5)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same wall on the hot loops built for any x86-64 (the start picks AVX2 where the CPU has it).
void SingleWallConcrete100Baseline(benchmark::State& state) {
    namespace k = vorn::models::kernels;
    const k::Variant prima = k::activeVariant();
    k::setVariant(k::Variant::Base);
    DatiPareteSingola d;
    d.StratiParete1 = {{{100, 2300, 30, 0.01, 0.2}, 1}};
    d.geometria = {4, 2.7};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSingola(d));
    k::setVariant(prima);
}
BENCHMARK(SingleWallConcrete100Baseline)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void FloatingFloorScreed50(benchmark::State& state) {
    DatiSolaioGalleggiante d;
    d.StratiParete1 = {{{200, 1800, 20, 0.015, 0.2}, 1}}; // 200 mm hollow-block slab, 360 kg/m2
    d.StratiParete2 = {{{50, 2000, 25, 0.015, 0.2}, 1}};  // 50 mm sand-cement screed
    d.StratiResilienti = {{5, 100, 10, 1}};               // 5 mm resilient layer, s' 10 MN/m3
    d.geometria = {4, 2.7};
    const VerificaRelazione relazione = [](CalcoloInCorso& c) {
        return VerificaRelazioneSolaioGalleggiante(c, [](int) { return true; });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaSolaioGalleggiante(d, relazione));
}
BENCHMARK(FloatingFloorScreed50)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CompositeWallTwoWindows(benchmark::State& state) {
    DatiPareteComposta d;
    d.AreaTotale = 10.8;
    d.ModoIndiceUnico = false;
    d.MassaParteOpaca = 230;
    for (int i = 0; i < kBandCount; ++i)
        d.R[i] = 35 + 0.8 * i; // opaque part
    ComponenteFacciata finestra;
    finestra.Area = 1.8;
    finestra.ClasseTenutaAria = 2;
    for (int i = 0; i < kBandCount; ++i)
        finestra.R[i] = 22 + 0.7 * i;
    d.Componenti = {finestra, finestra};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteComposta(d));
}
BENCHMARK(CompositeWallTwoWindows)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
