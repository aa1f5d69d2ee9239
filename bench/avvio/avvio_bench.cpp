// The start of each of the six programs against a bare Qt main window with a
// menu bar: the built programs are launched as a user starts them, each
// alternating with the bare window so both see the same machine load, and
// timed from the spawn to their painted main window. The ratio of the medians
// is the figure to watch. Offscreen unless QT_QPA_PLATFORM says otherwise
// (`xcb` under Xvfb). `--rounds=N` (15 unless given) and `--programs=Pirn,Wob`
// (all six unless given) come before Google Benchmark's own options.
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Programma {
    const char* nome;
    const char* percorso;
};

constexpr std::array<Programma, 6> kProgrammi{{
    {"Vorn", BENCH_AVVIO_VORN},
    {"Pirn", BENCH_AVVIO_PIRN},
    {"Qex", BENCH_AVVIO_QEX},
    {"Ondaret", BENCH_AVVIO_ONDARET},
    {"Wob", BENCH_AVVIO_WOB},
    {"Dimensioni", BENCH_AVVIO_DIMENSIONI},
}};

// The rounds and the programs measured (--rounds, --programs).
int giri = 15;
std::vector<const Programma*> scelti;

// A launch that shows no main window within this long has failed.
constexpr int kAttesaMassimaMs = 60000;

double adessoMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One launch: from the spawn to the painted main window (what a user waits
// for), to the process's end (the teardown too), and the child's own CPU time
// (on a busy machine the wall time also waits for other processes).
struct Lancio {
    double finestra = 0;
    double fine = 0;
    double cpu = 0;
};

std::optional<Lancio> lancia(const char* programma) {
    int tubo[2];
    if (pipe(tubo) != 0)
        return std::nullopt;
    std::string fd = "BENCH_AVVIO_FD=" + std::to_string(tubo[1]);
    std::vector<char*> ambiente;
    for (char** e = environ; *e; ++e)
        ambiente.push_back(*e);
    ambiente.push_back(fd.data());
    ambiente.push_back(nullptr);
    std::string prog = programma;
    char* argv[] = {prog.data(), nullptr};
    const double inizio = adessoMs();
    pid_t figlio = 0;
    const int esito = posix_spawn(&figlio, prog.c_str(), nullptr, nullptr, argv, ambiente.data());
    close(tubo[1]);
    if (esito != 0) {
        close(tubo[0]);
        return std::nullopt;
    }
    std::string letto;
    char buf[64];
    pollfd attesa{tubo[0], POLLIN, 0};
    while (poll(&attesa, 1, kAttesaMassimaMs) > 0) {
        const ssize_t k = read(tubo[0], buf, sizeof buf);
        if (k <= 0)
            break;
        letto.append(buf, static_cast<std::size_t>(k));
    }
    close(tubo[0]);
    if (letto.empty())
        kill(figlio, SIGKILL);
    int stato = 0;
    rusage uso{};
    if (wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0 ||
        letto.empty())
        return std::nullopt;
    Lancio l;
    l.fine = adessoMs() - inizio;
    l.finestra = std::strtod(letto.c_str(), nullptr) - inizio;
    l.cpu = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
    return l;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Serie {
    std::vector<double> finestra, fine, cpu;
    void aggiungi(const Lancio& l) {
        finestra.push_back(l.finestra);
        fine.push_back(l.fine);
        cpu.push_back(l.cpu);
    }
};

// Each round launches the bare window and each program in turn; a program's
// ratio is to the bare window's launches just before its own.
void AvvioControFinestraNuda(benchmark::State& state) {
    // A first start seeds the data folder: done before the rounds.
    for (const Programma* p : scelti)
        if (!lancia(p->percorso)) {
            state.SkipWithError((std::string(p->nome) + " does not start").c_str());
            return;
        }
    std::vector<Serie> nudo(scelti.size()), programma(scelti.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < scelti.size(); ++i) {
            const auto a = lancia(BENCH_AVVIO_BARE_WINDOW);
            const auto b = lancia(scelti[i]->percorso);
            if (!a || !b) {
                state.SkipWithError(
                    (std::string(a ? scelti[i]->nome : "the bare window") + " failed to start").c_str());
                return;
            }
            nudo[i].aggiungi(*a);
            programma[i].aggiungi(*b);
        }
    }
    double peggiore = 0;
    for (std::size_t i = 0; i < scelti.size(); ++i) {
        const double mn = mediana(nudo[i].finestra), mp = mediana(programma[i].finestra);
        const double fn = mediana(nudo[i].fine), fp = mediana(programma[i].fine);
        const double cn = mediana(nudo[i].cpu), cp = mediana(programma[i].cpu);
        const std::string nome = scelti[i]->nome;
        state.counters[nome + "_ratio"] = benchmark::Counter(mp / mn);
        state.counters[nome + "_ms"] = benchmark::Counter(mp);
        peggiore = std::max(peggiore, mp / mn);
        std::printf("Start ratio, %s / bare window: %.2f (to the painted window: %.1f ms against %.1f ms; "
                    "to the process's end: %.1f ms against %.1f ms, ratio %.2f; CPU %.1f ms against "
                    "%.1f ms, ratio %.2f; medians of %zu launches each)\n",
                    nome.c_str(), mp / mn, mp, mn, fp, fn, fp / fn, cp, cn, cp / cn,
                    programma[i].finestra.size());
    }
    state.counters["worst_ratio"] = benchmark::Counter(peggiore);
    std::fflush(stdout);
}
// --rounds=N and --programs=A,B taken out of the arguments; false, after a message, on a bad one.
bool leggiOpzioni(int& argc, char** argv) {
    int resto = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--rounds=", 0) == 0) {
            char* fine = nullptr;
            const long n = std::strtol(a.c_str() + 9, &fine, 10);
            if (fine == a.c_str() + 9 || *fine != '\0' || n < 1 || n > 1000) {
                std::fprintf(stderr, "--rounds: %s is not a whole number from 1 to 1000\n", a.c_str() + 9);
                return false;
            }
            giri = static_cast<int>(n);
        } else if (a.rfind("--programs=", 0) == 0) {
            std::string elenco = a.substr(11) + ",";
            for (std::size_t inizio = 0, virgola; (virgola = elenco.find(',', inizio)) != std::string::npos;
                 inizio = virgola + 1) {
                const std::string nome = elenco.substr(inizio, virgola - inizio);
                const auto p = std::find_if(kProgrammi.begin(), kProgrammi.end(), [&](const Programma& q) {
                    return strcasecmp(q.nome, nome.c_str()) == 0;
                });
                if (p == kProgrammi.end()) {
                    std::fprintf(stderr,
                                 "--programs: no program is named \"%s\" (Vorn, Pirn, Qex, Ondaret, Wob, "
                                 "Dimensioni)\n",
                                 nome.c_str());
                    return false;
                }
                if (std::find(scelti.begin(), scelti.end(), &*p) == scelti.end())
                    scelti.push_back(&*p);
            }
        } else {
            argv[resto++] = argv[i];
        }
    }
    argc = resto;
    if (scelti.empty())
        for (const Programma& p : kProgrammi)
            scelti.push_back(&p);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A data folder of its own, under a home of its own, seeded by the first
    // launches as a first start does; the launches inherit it.
    QTemporaryDir casa;
    if (!casa.isValid())
        return 1;
    if (!QDir(casa.path()).mkpath(QStringLiteral("Documents")))
        return 1;
    setenv("HOME", casa.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/.config")).toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", (casa.path() + QStringLiteral("/.cache")).toLocal8Bit().constData(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LD_PRELOAD", BENCH_AVVIO_PROBE, 1);
    if (!leggiOpzioni(argc, argv))
        return 2;
    benchmark::RegisterBenchmark("AvvioControFinestraNuda", AvvioControFinestraNuda)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(giri);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
