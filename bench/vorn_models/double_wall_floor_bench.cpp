// Typical elements of the light double wall, double wall and impact floor models.
#include "vorn/models/double_wall.h"
#include "vorn/models/impact_floor.h"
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

// Insulating glass unit 4-16-4 (air), the laboratory size 1.23 m x 1.48 m.
void BM_PareteDoppia(benchmark::State& state) {
    const RigaStrato vetro{{4, 2500, 70, 0.004, 0.2}, 1};
    PareteDoppiaInput in;
    in.geometria = {1.23, 1.48};
    in.ProfonditaIntercapedine = 16;
    in.riempimento = RiempimentoIntercapedine::Vuoto;
    in.Parete1 = {vetro};
    in.Parete2 = {vetro};
    in.SpessoreTotale = 24;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaPareteDoppia(in, {}));
}
BENCHMARK(BM_PareteDoppia)->Unit(benchmark::kMicrosecond);

// 200 mm concrete floor with a 50 mm sand-cement screed on 20 mm elastified EPS.
void BM_Calpestio(benchmark::State& state) {
    CalpestioInput in;
    in.geometria = {4, 5};
    in.SolaioBase = {{{200, 2300, 30, 0.005, 0.2}, 1}};
    in.Massetto = {{{50, 2000, 20.3, 0.01, 0.2}, 1}};
    in.StratiResilienti = {{20, 15, 30, 1}};
    in.SottotipoCalcolo = "Solaio in cemento armato";
    const VerificaSolaio verifica = [&](CalpestioInCorso& c) {
        return VerificaRelazioneSolai(c, in.SottotipoCalcolo, [](int) { return true; });
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaCalpestio(in, verifica));
}
BENCHMARK(BM_Calpestio)->Unit(benchmark::kMicrosecond);

} // namespace
