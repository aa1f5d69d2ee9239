#include "vorn/models/single_wall.h"

#include <benchmark/benchmark.h>

using namespace vorn::models;

namespace {

void SingleWallConcrete100(benchmark::State& state) {
    DatiPareteSingola d;
    d.StratiParete1 = {{{100, 2300, 30, 0.01, 0.2}, 1}};
    d.geometria = {4, 2.7};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteSingola(d));
}
BENCHMARK(SingleWallConcrete100)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
