// One frame of the rooms scene as the 3D view draws it while the mouse drags,
// and one rebuild of the scene as the gap drag does.
#include "graphics3d/scene3d.h"
#include "pirn/engine/scena3d.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameOfTheRooms(benchmark::State& state) {
    g3d::Scene3d scene;
    pirn::Vista3d v;
    pirn::Init3d(scene, v);
    if (!pirn::CostruisciScena3d(scene, v.Mycamera, v.Mylight, pirn::BoxAmbienti({}, false, 2, 2),
                                 pirn::ColoriPredefiniti3d()))
        state.SkipWithError("the rooms cannot be drawn");
    g3d::RasterImage picture(436, 226);
    for (auto _ : state) {
        v.OrbitLongitude += 0.01f;
        pirn::RenderSceneSub(scene, v, picture);
        benchmark::DoNotOptimize(picture.pixels().data());
    }
}
BENCHMARK(BM_FrameOfTheRooms);

void BM_RebuildTheRooms(benchmark::State& state) {
    g3d::Scene3d scene;
    pirn::Vista3d v;
    pirn::Init3d(scene, v);
    const auto colori = pirn::ColoriPredefiniti3d();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            pirn::CostruisciScena3d(scene, v.Mycamera, v.Mylight, pirn::BoxAmbienti({}, true, 2, 2), colori));
        benchmark::DoNotOptimize(scene.MeshRange().Count);
    }
}
BENCHMARK(BM_RebuildTheRooms);

} // namespace
