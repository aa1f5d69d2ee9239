// Pirn's 3D view as the main window uses it, offscreen: one frame of each
// scene into the view's picture, one frame of an orbit drag delivered as a
// mouse move, and one gap step (the scene built again and drawn).
#include "pirn/view3d/picture3d.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

QApplication& applicazione() {
    static int argc = 1;
    static char nome[] = "bench_pirn_view3d";
    static char* argv[] = {nome, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt torn down among the static destructors crashes at exit.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

void FotogrammaVista(benchmark::State& state, pirn::Modo3d modo) {
    applicazione();
    pirn::Picture3d vista;
    vista.modo = modo;
    vista.CreaScenaModo();
    for (auto _ : state) {
        vista.vista().OrbitLongitude += 0.01f;
        vista.RenderSceneSub();
        benchmark::DoNotOptimize(vista.picture().constBits());
    }
}
BENCHMARK_CAPTURE(FotogrammaVista, ambienti, pirn::Modo3d::Ambienti)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FotogrammaVista, calpestio, pirn::Modo3d::Calpestio)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FotogrammaVista, facciata, pirn::Modo3d::Facciata)->Unit(benchmark::kMicrosecond);

// A left-button move over the view: the event, the new camera and the frame.
void MovimentoOrbita(benchmark::State& state) {
    applicazione();
    pirn::Picture3d vista;
    vista.CreaScena3dAmbienti(false);
    QMouseEvent premi(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&vista, &premi);
    double x = 100;
    for (auto _ : state) {
        x = x > 300 ? 100 : x + 1;
        QMouseEvent muovi(QEvent::MouseMove, QPointF(x, 100), QPointF(x, 100), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&vista, &muovi);
        benchmark::DoNotOptimize(vista.picture().constBits());
    }
}
BENCHMARK(MovimentoOrbita)->Unit(benchmark::kMicrosecond);

// One step of the gap drag: the rooms built again from nothing and drawn once.
void PassoDistacco(benchmark::State& state) {
    applicazione();
    pirn::Picture3d vista;
    for (auto _ : state) {
        vista.vista().Distacco3d = vista.vista().Distacco3d >= 98 ? 3 : vista.vista().Distacco3d + 1;
        vista.CreaScena3dAmbienti(false);
        benchmark::DoNotOptimize(vista.picture().constBits());
    }
}
BENCHMARK(PassoDistacco)->Unit(benchmark::kMicrosecond);

} // namespace
