// Typical elements of the light double wall, double wall and impact floor models.
#include "vorn/models/light_double_wall.h"

#include <benchmark/benchmark.h>

using namespace vorn::models;

namespace {

// 2 x 12.5 mm plasterboard (one board each side) on studs every 60 cm, 50 mm
// mineral wool in the cavity.
void BM_PareteLeggeraDoppia(benchmark::State& state) {
    const RigaStrato cartongesso{{12.5, 680, 2.0, 0.0125, 0.3}, 1};
    PareteLeggeraDoppiaInput in;
    in.Larghezza = 4;
    in.Altezza = 2.7;
    in.DistanzaSupporti = 60;
    in.ProfonditaIntercapedine = 50;
    in.Parete1 = {cartongesso};
    in.Parete2 = {cartongesso};
    in.Collegamento = CollegamentoSharp::LineaLinea;
    in.SpessoreTotale = 75;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteLeggeraDoppia(in));
}
BENCHMARK(BM_PareteLeggeraDoppia)->Unit(benchmark::kMicrosecond);

} // namespace
