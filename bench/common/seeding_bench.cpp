// What a program's start spends on the data folder: the seeding and upgrade
// step on a folder already up to date (every file there, nothing to replace).
// The shipped databases are then only compared by size and time with the
// stamps the folder's list recorded.
#include "common/zumarocommonmodule.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_StartOnAnUpToDateFolder(benchmark::State& state) {
    const QString defaults = QStringLiteral(BENCH_DATA_DIR);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ZUMAROpro"));
    // The first start copies everything and records it; the second finds it as recorded.
    (void)ZumaroCommonModule::SeminaCartellaDati(defaults, folder);
    (void)ZumaroCommonModule::SeminaCartellaDati(defaults, folder);
    for (auto _ : state) {
        auto esito = ZumaroCommonModule::SeminaCartellaDati(defaults, folder);
        benchmark::DoNotOptimize(esito);
        if (!esito.aggiornati.isEmpty() || !esito.copiati.isEmpty())
            state.SkipWithError("the folder was not up to date");
    }
}
BENCHMARK(BM_StartOnAnUpToDateFolder)->Unit(benchmark::kMicrosecond);

} // namespace
