// Vorn's start: building Form1 with its controls, loading the shipped message
// table and material catalogue into it and showing it, offscreen. The stages
// are timed apart so a slow start shows where it goes.
#include "common/zumarocommonmodule.h"
#include "vorn/window/form1.h"
#include "vorn/window/form_loader_iniziale.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <memory>
#include <string_view>

extern char** environ;

namespace {

QApplication& applicazione() {
    static int argc = 1;
    static char nome[] = "bench_vorn_window";
    static char* argv[] = {nome, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt torn down among the static destructors crashes at exit.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

void prepara() {
    applicazione();
    ZumaroCommonModule::ImpostaCartellaProgramma(QStringLiteral(VORN_BENCH_PROGRAM_DIR));
}

// Launch to a usable window: construct, load, show, first paint.
void Form1AvvioCompleto(benchmark::State& state) {
    prepara();
    for (auto _ : state) {
        auto form = std::make_unique<vorn::window::Form1>();
        form->showLoader = [](vorn::window::FormLoaderIniziale& loader) { loader.runActivation(); };
        form->Form_Load();
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(Form1AvvioCompleto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Building the window and its controls alone.
void Form1Costruzione(benchmark::State& state) {
    prepara();
    for (auto _ : state) {
        auto form = std::make_unique<vorn::window::Form1>();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(Form1Costruzione)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The load of messages and materials into a built window.
void Form1Caricamento(benchmark::State& state) {
    prepara();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<vorn::window::Form1>();
        form->showLoader = [](vorn::window::FormLoaderIniziale& loader) { loader.runActivation(); };
        state.ResumeTiming();
        form->Form_Load();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(Form1Caricamento)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A whole launch, as a user sees it: a new process loads the libraries,
// starts the application, builds, loads and shows Form1, paints it, and ends.
int avvioSingolo(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZumaroCommonModule::ImpostaCartellaProgramma(QStringLiteral(VORN_BENCH_PROGRAM_DIR));
    vorn::window::Form1 form;
    form.showLoader = [](vorn::window::FormLoaderIniziale& loader) { loader.runActivation(); };
    form.Form_Load();
    form.show();
    QApplication::processEvents();
    return 0;
}

void VornAvvioProcesso(benchmark::State& state) {
    char programma[] = "/proc/self/exe";
    char opzione[] = "--avvio-singolo";
    char* argv[] = {programma, opzione, nullptr};
    // On a busy machine the wall time waits for other processes too: the
    // child's own CPU time (user + system) is reported beside it.
    double cpu = 0;
    for (auto _ : state) {
        pid_t figlio = 0;
        if (posix_spawn(&figlio, programma, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start a process");
            break;
        }
        int stato = 0;
        rusage uso{};
        wait4(figlio, &stato, 0, &uso);
        if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
        cpu += uso.ru_utime.tv_sec * 1e3 + uso.ru_utime.tv_usec / 1e3 + uso.ru_stime.tv_sec * 1e3 +
               uso.ru_stime.tv_usec / 1e3;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}
BENCHMARK(VornAvvioProcesso)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--avvio-singolo")
        return avvioSingolo(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
