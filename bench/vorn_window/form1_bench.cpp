// Vorn's start: building Form1 with its controls, loading the shipped message
// table and material catalogue into it and showing it, offscreen. The stages
// are timed apart so a slow start shows where it goes; the ratio of every
// program's start to a bare window is bench_avvio's.
#include "common/avvio.h"
#include "common/pictures.h"
#include "common/startup_heap.h"
#include "common/stile_avvio.h"
#include "common/zumarocommonmodule.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern char** environ;

namespace {

// The loader does its work without being shown, as in the window tests.
class UnshownLoader : public vorn::window::DesktopForm1Services {
public:
    void runLoader(vorn::window::FormLoaderIniziale& loader) override { loader.runActivation(); }
};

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
        auto form = std::make_unique<vorn::window::Form1>(std::make_unique<UnshownLoader>());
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
        auto form = std::make_unique<vorn::window::Form1>(std::make_unique<UnshownLoader>());
        state.ResumeTiming();
        form->Form_Load();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(Form1Caricamento)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double adessoMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The stages of a launch, in order; the child writes the time each one took.
constexpr std::array<const char*, 7> kFasi{"exec_ms", "qapp_ms", "seed_ms", "build_ms",
                                           "load_ms", "show_ms", "paint_ms"};

// A whole launch, as a user sees it and as main() does it: a new process loads
// the libraries, starts the application, seeds the data folder, builds, loads
// and shows Form1, paints it, and ends. argv[2] is the parent's clock at the
// spawn, argv[3] the descriptor the stage times go to.
int avvioSingolo(int argc, char** argv) {
    double prima = argc > 2 ? std::atof(argv[2]) : adessoMs();
    std::array<double, kFasi.size()> fasi{};
    std::size_t n = 0;
    auto tappa = [&] {
        const double ora = adessoMs();
        fasi[n++] = ora - prima;
        prima = ora;
    };
    tappa();
    ZumaroCommonModule::prepareStartupHeap();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorn"));
    ZumaroCommonModule::InstallaStileAvvio();
    tappa();
    ZumaroCommonModule::ImpostaCartellaProgramma(QStringLiteral(VORN_BENCH_PROGRAM_DIR));
    (void)ZumaroCommonModule::PreparaAvvio();
    QApplication::setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    tappa();
    vorn::window::Form1 form(std::make_unique<UnshownLoader>());
    tappa();
    form.Form_Load();
    tappa();
    form.show();
    tappa();
    QApplication::processEvents();
    tappa();
    if (argc > 3) {
        std::string riga;
        for (double f : fasi)
            riga += std::to_string(f) + ' ';
        const int fd = std::atoi(argv[3]);
        if (write(fd, riga.data(), riga.size()) != static_cast<ssize_t>(riga.size()))
            return 1;
    }
    return 0;
}

// Launches in new processes: wall time, the child's own CPU time (on a busy
// machine the wall time waits for other processes too), its page faults (on a
// virtual machine each first touch of a page is dear) and the time of each stage.
void VornAvvioProcesso(benchmark::State& state) {
    double cpu = 0;
    double faults = 0;
    std::array<double, kFasi.size()> fasi{};
    for (auto _ : state) {
        int tubo[2];
        if (pipe(tubo) != 0) {
            state.SkipWithError("cannot open a pipe");
            break;
        }
        std::string spawn = std::to_string(adessoMs());
        std::string fd = std::to_string(tubo[1]);
        char programma[] = "/proc/self/exe";
        char opzione[] = "--avvio-singolo";
        char* argv[] = {programma, opzione, spawn.data(), fd.data(), nullptr};
        pid_t figlio = 0;
        const int esito = posix_spawn(&figlio, programma, nullptr, nullptr, argv, environ);
        close(tubo[1]);
        if (esito != 0) {
            close(tubo[0]);
            state.SkipWithError("cannot start a process");
            break;
        }
        std::string letto;
        char buf[256];
        for (ssize_t k; (k = read(tubo[0], buf, sizeof buf)) > 0;)
            letto.append(buf, static_cast<std::size_t>(k));
        close(tubo[0]);
        int stato = 0;
        rusage uso{};
        wait4(figlio, &stato, 0, &uso);
        if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
        cpu += static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 +
               static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
        faults += static_cast<double>(uso.ru_minflt + uso.ru_majflt);
        const char* p = letto.c_str();
        for (double& f : fasi) {
            char* fine = nullptr;
            f += std::strtod(p, &fine);
            p = fine;
        }
    }
    const auto volte = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = benchmark::Counter(cpu / volte);
    state.counters["faults"] = benchmark::Counter(faults / volte);
    for (std::size_t i = 0; i < kFasi.size(); ++i)
        state.counters[kFasi[i]] = benchmark::Counter(fasi[i] / volte);
}
BENCHMARK(VornAvvioProcesso)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--avvio-singolo")
        return avvioSingolo(argc, argv);
    // A data folder of its own, seeded from the shipped defaults as a first
    // start does; the launches inherit it through HOME.
    QTemporaryDir casa;
    if (!casa.isValid())
        return 1;
    qputenv("HOME", casa.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    prepara();
    (void)ZumaroCommonModule::PreparaAvvio();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
