// Ondaret's first click on a table of 100 000 records: the record list filled (one read, one sort) and
// the first record shown, offscreen. The window must be back within a second or two.
// Also the window's start on a first table with a few records: built and loaded, its first record shown.
#include "ondaret/window/form1.h"
#include "tests/ondaret/fixture.h"
#include "tests/support/fake_ondaret_services.h"

#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_ondaret";
    static char* argv[] = {name, nullptr};
    static auto* a = new QApplication(argc, argv);
    return *a;
}

void riempi(const QString& file, int n) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(file);
        if (!db.open())
            throw std::runtime_error("cannot open the database");
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QString::fromUtf8("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\", \"Rw (dB)\") "
                                    "VALUES (?, ?, ?)"));
        for (int i = 0; i < n; ++i) {
            q.addBindValue(QStringLiteral("Parete %1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("chiave %1").arg(i % 40));
            q.addBindValue(40.0 + (i % 200) / 10.0);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

void BM_ElencoDiCentomilaRecord(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SUITE_DATA_DIR", BENCH_DATA_DIR);
    qputenv("SUITE_BIN_DIR", BENCH_BIN_DIR);
    app();
    int messaggi = 0; // a box would stop the run: counted instead
    const ui::ScopedMsgResponder risposte([&messaggi](const ui::MsgRequest&) {
        ++messaggi;
        return ui::MsgResult::Ok;
    });
    ondaret::fixture::DataFolder data;
    const int n = static_cast<int>(state.range(0));
    riempi(data.sperimentale(), n);
    auto form =
        std::make_unique<ondaret::window::Form1>(std::make_unique<ondaret::window::FakeForm1Services>());
    form->Form_Load();
    for (auto _ : state) {
        form->CaricaElenco();
        benchmark::DoNotOptimize(form->controllo<QListWidget>(QStringLiteral("List1"))->count());
    }
    state.counters["records"] = form->controllo<QListWidget>(QStringLiteral("List1"))->count();
    state.counters["messages"] = messaggi;
}

// The window built and loaded until it shows the first of `n` records; the information window
// is not part of it until it is opened.
void BM_AvvioSulPrimoRecord(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SUITE_DATA_DIR", BENCH_DATA_DIR);
    qputenv("SUITE_BIN_DIR", BENCH_BIN_DIR);
    app();
    int messaggi = 0;
    const ui::ScopedMsgResponder risposte([&messaggi](const ui::MsgRequest&) {
        ++messaggi;
        return ui::MsgResult::Ok;
    });
    ondaret::fixture::DataFolder data;
    riempi(data.sperimentale(), static_cast<int>(state.range(0)));
    bool informazioni = false;
    for (auto _ : state) {
        ondaret::window::Form1 form(std::make_unique<ondaret::window::FakeForm1Services>());
        form.Form_Load();
        benchmark::DoNotOptimize(form.testoLista());
        informazioni = form.form2Caricato();
    }
    state.counters["information_window_made"] = informazioni ? 1 : 0;
    state.counters["messages"] = messaggi;
}

} // namespace

BENCHMARK(BM_AvvioSulPrimoRecord)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ElencoDiCentomilaRecord)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
