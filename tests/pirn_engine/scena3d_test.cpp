// The boxes of the room and facade scenes and the view's mouse rules.
#include "pirn/engine/scena3d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pirn;
using g3d::Vector3;

namespace {

// Rooms 4 x 3 x 2.7 m and 5 x 3.5 x 2.5 m, offsets 0.5 and 0.2 m.
Geometria3d rooms() {
    Geometria3d g;
    // Index 0 is a filler: the rooms sit at 1 and 2. The scene works in tenths of a metre, so 4 m
    // becomes 40 units and 2.7 m becomes 27.
    g.LunghezzaAmbiente = {0, 4, 5};
    g.LarghezzaAmbiente = {0, 3, 3.5};
    g.AltezzaAmbiente = {0, 2.7, 2.5};
    g.ScostamentoPianta = 0.5;
    g.ScostamentoLaterale = 0.2;
    // The facade scene takes its room from these three instead of the arrays above: 6 x 3 x 4.5 m
    // gives boxes of 60, 30 and 45 units.
    g.LarghezzaDivisorio = 6;
    g.AltezzaDivisorio = 3;
    g.ProfonditaAmbiente = 4.5;
    return g;
}

// One box as it should come out: entry is the number that also picks its colour, size and corner
// are in scene units, and the box extends from the corner towards positive X, Y and Z.
struct Expected {
    int entry;
    Vector3 size, corner;
};

// Compares box by box in the order of the list, so a change of order fails even when the same
// boxes are present. The count is asserted first because the loop indexes got by the length of
// want.
void expectBoxes(const std::vector<Box3d>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].entry, want[i].entry) << i;
        for (int k = 0; k < 3; ++k) {
            // The vectors have named members, so they are copied into arrays to let k run over X,
            // Y and Z.
            const float gs[3] = {got[i].Size.X, got[i].Size.Y, got[i].Size.Z};
            const float ws[3] = {want[i].size.X, want[i].size.Y, want[i].size.Z};
            const float gc[3] = {got[i].Corner.X, got[i].Corner.Y, got[i].Corner.Z};
            const float wc[3] = {want[i].corner.X, want[i].corner.Y, want[i].corner.Z};
            EXPECT_NEAR(gs[k], ws[k], 1e-4) << "box " << i << " size " << k;
            EXPECT_NEAR(gc[k], wc[k], 1e-4) << "box " << i << " corner " << k;
        }
    }
}

} // namespace

// The rooms are pulled apart along X. Box 3 of the first room starts at -(40 + 3) = -43, and box 7
// of the second at 2 + 3 = 5, one gap past the dividing box that fills 0 to 2. Thickness 2 and gap
// 3 differ, so swapping the two arguments would show.
TEST(Scena3d, RoomsSideBySide) {
    // T = 2, G = 3; L1 40, W1 30, H1 27, L2 50, W2 35, H2 25, P 5, Q 2.
    expectBoxes(BoxAmbienti(rooms(), false, 2, 3), {
                                                       {1, {2, 27, 30}, {0, -2, -5}},
                                                       {3, {40, 27, 2}, {-43, -2, -8}},
                                                       {4, {40, 27, 2}, {-43, -2, 28}},
                                                       {5, {40, 2, 30}, {-43, -8, -5}},
                                                       {6, {40, 2, 30}, {-43, 28, -5}},
                                                       {2, {2, 25, 35}, {0, 0, 0}},
                                                       {7, {50, 25, 2}, {5, 0, -3}},
                                                       {8, {50, 25, 2}, {5, 0, 38}},
                                                       {9, {50, 2, 35}, {5, -6, 0}},
                                                       {10, {50, 2, 35}, {5, 28, 0}},
                                                   });
}

// With the second argument true, Y takes the part that X has side by side: box 7 starts at -(40 +
// 3) = -43 and box 3 at 2 + 3 = 5. The widths now lie along X, where box 4 stands at 35 + 3 = 38.
TEST(Scena3d, RoomsOneAboveTheOther) {
    // Index 1 hangs below the slab with entries 7-10; index 2 stands on it with 3-6.
    expectBoxes(BoxAmbienti(rooms(), true, 2, 3), {
                                                      {2, {30, 2, 27}, {-5, 0, -2}},
                                                      {7, {2, 40, 27}, {-10, -43, -2}},
                                                      {8, {2, 40, 27}, {28, -43, -2}},
                                                      {9, {30, 40, 2}, {-5, -43, -7}},
                                                      {10, {30, 40, 2}, {-5, -43, 28}},
                                                      {1, {35, 2, 25}, {0, 0, 0}},
                                                      {3, {2, 50, 25}, {-5, 5, 0}},
                                                      {4, {2, 50, 25}, {38, 5, 0}},
                                                      {5, {35, 50, 2}, {0, 5, -5}},
                                                      {6, {35, 50, 2}, {0, 5, 28}},
                                                  });
}

// The wall is centred on X = 0, from -30 to 30, and the room lies behind it towards negative Z,
// from -(45 + 3) = -48. Box 8 stands at 30 + 2 + 3 = 35.
TEST(Scena3d, FacadeRoomShowsNoOpenings) {
    expectBoxes(BoxFacciata(rooms(), 2, 3), {
                                                {1, {60, 30, 2}, {-30, 0, 0}},
                                                {7, {2, 30, 45}, {-35, 0, -48}},
                                                {8, {2, 30, 45}, {35, 0, -48}},
                                                {9, {60, 2, 45}, {-30, -5, -48}},
                                                {10, {60, 2, 45}, {-30, 35, -48}},
                                            });
}

TEST(Scena3d, TheSceneIsOneMeshColouredByEntry) {
    g3d::Scene3d scene;
    std::vector<int> errors;
    // Collects the error numbers the scene reports, so that the last check can demand a build with
    // none.
    scene.onError = [&](int n) { errors.push_back(n); };
    Vista3d v;
    Init3d(scene, v);
    // The indices start at 1. Init3d creates the camera and the light once, and the rebuilds below
    // must reuse them, which is why both counts are still 1 afterwards.
    EXPECT_EQ(v.Mycamera, 1);
    EXPECT_EQ(v.Mylight, 1);
    EXPECT_EQ(scene.camera(1).DrawStyle, 5);
    EXPECT_EQ(scene.camera(1).ColorCorrect, g3d::kTrue);
    Colori3d colori = ColoriPredefiniti3d();
    // The integer holds red in its lowest byte, so 0x0000FF has to come out as {255, 0, 0} on the
    // faces.
    colori.ColoreParete[4] = 0x0000FF;      // the chosen element in red
    for (int round = 0; round < 3; ++round) // rebuilding starts from nothing
        ASSERT_TRUE(
            CostruisciScena3d(scene, v.Mycamera, v.Mylight, BoxAmbienti(rooms(), false, 2, 2), colori));
    ASSERT_EQ(scene.MeshRange().Count, 1);
    const g3d::Mesh3d& m = scene.mesh(1);
    // Ten boxes of 8 vertices and 12 triangles each give 80 and 120. Meshes piled up from the
    // three rounds would give more.
    EXPECT_EQ(m.VertexCount, 80);
    EXPECT_EQ(m.FaceCount, 120);
    EXPECT_EQ(scene.CameraRange().Count, 1);
    EXPECT_EQ(scene.LightRange().Count, 1);
    // Boxes enter newest first: the last box (entry 10) leads the merged mesh.
    EXPECT_EQ(scene.face(m.FirstFace).Color, (g3d::ColorRGB{128, 146, 4}));
    EXPECT_EQ(scene.face(m.FirstFace).Alpha, 0.2f);
    int red = 0, yellow = 0;
    for (int f = m.FirstFace; f < m.FirstFace + m.FaceCount; ++f) {
        if (scene.face(f).Color == g3d::ColorRGB{255, 0, 0})
            ++red;
        if (scene.face(f).Color == g3d::ColorRGB{226, 171, 40})
            ++yellow;
    }
    // Twelve faces are one whole box, so the changed colour reaches entry 4 and no other; 24
    // yellow faces are two boxes.
    EXPECT_EQ(red, 12);
    EXPECT_EQ(yellow, 24);
    EXPECT_TRUE(errors.empty());
}

TEST(Scena3d, SizesBeyondSinglePrecisionNeitherThrowNorLeaveHalfAScene) {
    // A room of 1e38 m: the arithmetic overflows while building or drawing.
    for (bool facciata : {false, true}) {
        g3d::Scene3d scene;
        scene.onError = [](int) {};
        Vista3d v;
        Init3d(scene, v);
        Geometria3d g = rooms();
        // 1e38 still fits in a float, whose limit is about 3.4e38, but ten times as much in scene
        // units does not. The first value reaches the room scene and the second the facade scene.
        g.LunghezzaAmbiente[1] = 1e38;
        g.LarghezzaDivisorio = 1e38;
        const auto boxes = facciata ? BoxFacciata(g, 2, 2) : BoxAmbienti(g, false, 2, 2);
        // Starts as true so that the check for false passes only if the call returned and reported
        // the failure itself.
        bool costruita = true;
        EXPECT_NO_THROW(costruita =
                            CostruisciScena3d(scene, v.Mycamera, v.Mylight, boxes, ColoriPredefiniti3d()));
        EXPECT_FALSE(costruita);
        EXPECT_EQ(scene.MeshRange().Count, 0);
        // Drawing after the failed build must also get through, with no mesh in the scene.
        g3d::RasterImage picture(200, 100);
        EXPECT_NO_THROW((void)RenderSceneSub(scene, v, picture));
        // A sound scene is drawn again after it.
        EXPECT_TRUE(CostruisciScena3d(scene, v.Mycamera, v.Mylight, BoxAmbienti(rooms(), false, 2, 2),
                                      ColoriPredefiniti3d()));
    }
}

TEST(Vista3d, OrbitDragTurnsWrapsAndStops) {
    Vista3d v;
    (void)MouseMove3d(v, 0, 0, 100, 100); // no button: only the position
    EXPECT_EQ(v.OrbitLongitude, 0);
    // 30 pixels right and 20 up at 0.01 radians a pixel give -0.3 and -0.2. The step is measured
    // from the position that the previous call stored.
    const EsitoMouse3d e = MouseMove3d(v, 1, 0, 130, 80);
    EXPECT_TRUE(e.ridisegna);
    EXPECT_EQ(e.puntatore, Puntatore3d::QuattroFrecce);
    EXPECT_NEAR(v.OrbitLongitude, -0.3, 1e-6); // right lowers the longitude
    EXPECT_NEAR(v.OrbitLatitude, -0.2, 1e-6);  // up lowers the latitude
    v.OrbitLongitude = 3.1f;
    (void)MouseMove3d(v, 1, 0, 120, 80); // 10 px left: 3.2 > pi
    // 3.1 + 0.1 = 3.2 passes pi, so a full turn is taken off and the longitude goes on from about
    // -3.083.
    EXPECT_NEAR(v.OrbitLongitude, 3.2 - 6.28318530717958, 1e-6);
    v.OrbitLongitude = -3.1f;
    (void)MouseMove3d(v, 1, 0, 130, 80);
    EXPECT_NEAR(v.OrbitLongitude, -3.2 + 6.28318530717958, 1e-6);
    (void)MouseMove3d(v, 1, 0, 130, 1000);
    // 920 pixels down would add 9.2 radians. The latitude does not wrap like the longitude but
    // stops at a quarter turn, here compared as the exact float.
    EXPECT_EQ(v.OrbitLatitude, 1.5707964f);
    (void)MouseMove3d(v, 1, 0, 130, -1000);
    EXPECT_EQ(v.OrbitLatitude, -1.5707964f);
}

TEST(Vista3d, DollyNeverGoesBelowZero) {
    Vista3d v;
    (void)MouseMove3d(v, 0, 0, 0, 500);
    const EsitoMouse3d e = MouseMove3d(v, 2, 0, 0, 550);
    EXPECT_EQ(e.puntatore, Puntatore3d::NordSud);
    // One pixel is one unit: 50 pixels down take the radius from 200 to 250. The next move, 550
    // up, would reach -300 and stops at 0.
    EXPECT_EQ(v.OrbitRadius, 250);
    (void)MouseMove3d(v, 2, 0, 0, 0);
    EXPECT_EQ(v.OrbitRadius, 0);
}

TEST(Vista3d, GapDragStepsByOneBetweenItsLimits) {
    Vista3d v; // gap 2, thickness 2
    (void)MouseMove3d(v, 0, 0, 50, 500);
    // A nonzero third argument turns the left-button drag from orbiting into changing the gap; the
    // values 1, 2 and 4 used here all do so.
    EXPECT_FALSE(MouseMove3d(v, 1, 1, 50, 510).ricostruisci); // down from 2: refused
    EXPECT_EQ(v.Distacco3d, 2);
    EXPECT_FALSE(MouseMove3d(v, 1, 2, 90, 510).ricostruisci); // purely sideways
    int y = 510;
    // Moves of 1 and 40 pixels alternate, and each must add exactly one, so the gap climbs from 2
    // to 99 in 97 steps whatever the distance.
    for (int step = 3; step <= 99; ++step) {
        y -= (step % 2 ? 1 : 40); // any upward move is one step
        ASSERT_TRUE(MouseMove3d(v, 1, 4, 90, y).ricostruisci);
        EXPECT_EQ(v.Distacco3d, step);
    }
    EXPECT_FALSE(MouseMove3d(v, 1, 1, 90, --y).ricostruisci); // 100 refused
    EXPECT_EQ(v.Distacco3d, 99);
    for (int i = 0; i < 200; ++i)
        (void)MouseMove3d(v, 1, 1, 90, ++y);
    // The way down ends at 3, one above the thickness. The starting gap of 2 therefore cannot be
    // reached again by dragging.
    EXPECT_EQ(v.Distacco3d, 3); // stops above the thickness
    EXPECT_EQ(v.OrbitLongitude, 0);
    EXPECT_EQ(v.OrbitRadius, 200);
}

TEST(Vista3d, OtherButtonsOnlyAskForAFrameAndPositionsRoundHalfEven) {
    Vista3d v;
    const EsitoMouse3d e = MouseMove3d(v, 3, 0, 40.5, 41.5);
    EXPECT_TRUE(e.ridisegna);
    EXPECT_FALSE(e.ricostruisci);
    EXPECT_EQ(v.OrbitLongitude, 0);
    EXPECT_EQ(v.OrbitRadius, 200);
    // 40.5 goes to 40 and 41.5 to 42, the even neighbours; rounding halves up would store 41 for
    // the first.
    EXPECT_EQ(v.UltimoMouseX, 40);
    EXPECT_EQ(v.UltimoMouseY, 42);
    EXPECT_FALSE(MouseMove3d(v, 0, 0, 10, 10).ridisegna);
}
