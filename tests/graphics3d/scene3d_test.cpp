// The scene store: slots, runs, boxes, merging, removal, cameras and lights.
#include "graphics3d/scene3d.h"

#include <gtest/gtest.h>

#include <vector>

using namespace g3d;

namespace {

struct SceneFixture : ::testing::Test {
    Scene3d scene;
    std::vector<int> errors;
    void SetUp() override {
        scene.onError = [this](int n) { errors.push_back(n); };
        scene.ResetScene(0, 0, 0);
        scene.InitializeScene();
    }
};

} // namespace

TEST_F(SceneFixture, FirstCameraLightAndBoxTakeSlotOne) {
    EXPECT_EQ(scene.AddCamera(), 1);
    EXPECT_EQ(scene.AddLight(), 1);
    EXPECT_NEAR(scene.camera(1).FovTan, 0.57735027f, 1e-7f);
    EXPECT_EQ(scene.camera(1).NearPlane, 1);
    EXPECT_EQ(scene.camera(1).FarPlane, 1600);
    EXPECT_EQ(scene.light(1).Color, (ColorRGB{255, 255, 255}));
    EXPECT_EQ(scene.light(1).Enabled, kTrue);
    ASSERT_EQ(scene.AddMeshBox3d({10, 20, 30}), 1);
    const Mesh3d& m = scene.mesh(1);
    EXPECT_EQ(m.FirstVertex, 1);
    EXPECT_EQ(m.VertexCount, 8);
    EXPECT_EQ(m.FirstFace, 1);
    EXPECT_EQ(m.FaceCount, 12);
    EXPECT_EQ(m.Scale, Vector3One());
    EXPECT_EQ(scene.vertex(3), (Vector3{10, 0, 30}));
    EXPECT_EQ(scene.vertex(7), (Vector3{10, 20, 30}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneFixture, EveryBoxFaceTurnsItsFrontOutwards) {
    ASSERT_EQ(scene.AddMeshBox3d({10, 20, 30}), 1);
    const Vector3 middle{5, 10, 15};
    for (int f = 1; f <= 12; ++f) {
        const Face3d& face = scene.face(f);
        const Vector3 a = scene.vertex(face.A), b = scene.vertex(face.B), c = scene.vertex(face.C);
        const Vector3 n = Vector3Cross(Vector3Subtract(b, a), Vector3Subtract(c, a));
        const Vector3 centre = Vector3Scale(Vector3Add(Vector3Add(a, b), c), 1.0f / 3);
        EXPECT_GT(Vector3Dot(n, Vector3Subtract(centre, middle)), 0) << "face " << f;
    }
}

TEST_F(SceneFixture, AttachingMergesIntoANewMeshAndFreesTheOldRuns) {
    ASSERT_EQ(scene.AddMeshBox3d({1, 1, 1}), 1);
    ASSERT_EQ(scene.AddMeshBox3d({2, 2, 2}), 2);
    scene.TransformMesh3d(2, MatrixTranslate({10, 0, 0}));
    scene.SetMeshColor3d(1, {1, 2, 3}, 0.5f);
    scene.SetMeshColor3d(2, {4, 5, 6}, 0.25f);
    EXPECT_EQ(scene.mesh(2).FirstVertex, 9);
    EXPECT_EQ(scene.mesh(2).FirstFace, 13);
    EXPECT_EQ(scene.AttachMeshes(2, 1), 1);
    EXPECT_EQ(scene.MeshRange().Count, 1);
    const Mesh3d& m = scene.mesh(1);
    EXPECT_EQ(m.FirstVertex, 17);
    EXPECT_EQ(m.VertexCount, 16);
    EXPECT_EQ(m.FirstFace, 25);
    EXPECT_EQ(m.FaceCount, 24);
    // A's vertices first (box 2 moved to x = 10), then B's.
    EXPECT_EQ(scene.vertex(17), (Vector3{10, 0, 0}));
    EXPECT_EQ(scene.vertex(25), (Vector3{0, 0, 0}));
    EXPECT_EQ(scene.face(25).A, 17);
    EXPECT_EQ(scene.face(25).Color, (ColorRGB{4, 5, 6}));
    EXPECT_EQ(scene.face(37).A, 25); // B's first face 0,4,5 shifted onto 25..
    EXPECT_EQ(scene.face(37).Alpha, 0.5f);
    // The next box reuses the freed front runs.
    ASSERT_EQ(scene.AddMeshBox3d({1, 1, 1}), 2);
    EXPECT_EQ(scene.mesh(2).FirstVertex, 1);
    EXPECT_EQ(scene.mesh(2).FirstFace, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneFixture, AttachingWithTheLowerIndexFirstKeepsTheRightMesh) {
    // Removing by the indices as passed would take away the merged mesh
    // when the first one is the lower; the result must still be the merge.
    ASSERT_EQ(scene.AddMeshBox3d({1, 1, 1}), 1);
    ASSERT_EQ(scene.AddMeshBox3d({2, 2, 2}), 2);
    ASSERT_EQ(scene.AddMeshBox3d({3, 3, 3}), 3);
    EXPECT_EQ(scene.AttachMeshes(1, 2), 2);
    EXPECT_EQ(scene.MeshRange().Count, 2);
    EXPECT_EQ(scene.mesh(1).VertexCount, 8);
    EXPECT_EQ(scene.vertex(scene.mesh(1).FirstVertex + 6), (Vector3{3, 3, 3}));
    EXPECT_EQ(scene.mesh(2).VertexCount, 16);
}

TEST_F(SceneFixture, NoRoomForTheMeshReportsAndChangesNothing) {
    ASSERT_EQ(scene.AddMesh(9995, 1), 1);
    EXPECT_EQ(scene.AddMeshBox3d({1, 1, 1}), 0);
    EXPECT_EQ(scene.AddMesh(10001, 1), 0);
    EXPECT_EQ(scene.MeshRange().Count, 1);
    EXPECT_EQ(errors, (std::vector<int>{kErrMesh, kErrMesh}));
    EXPECT_EQ(sceneErrorText(kErrMesh), "Unable to allocate memory for mesh!");
    EXPECT_EQ(sceneErrorText(99), "Unknown error!");
}

TEST_F(SceneFixture, ClearingKeepsTheIgnoredMeshAtTheBottom) {
    for (int i = 1; i <= 5; ++i)
        ASSERT_EQ(scene.AddMeshBox3d({1, 1, 1}), i);
    scene.ClearMeshes(3);
    EXPECT_EQ(scene.MeshRange().Count, 1);
    EXPECT_EQ(scene.mesh(1).FirstVertex, 17); // the former mesh 3
    EXPECT_EQ(scene.mesh(2).FirstVertex, 0);  // vacated slots are empty
}

TEST_F(SceneFixture, RemovingAParentUnlinksAndRenumbersChildren) {
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(scene.AddMeshBox3d({1, 1, 1}), i);
    scene.meshSettings(3).Parent = 2;
    scene.meshSettings(4).Parent = 3;
    scene.meshSettings(1).Parent = 4;
    scene.RemoveMesh(2);
    EXPECT_EQ(scene.mesh(2).Parent, 0); // was 3, child of the removed mesh
    EXPECT_EQ(scene.mesh(3).Parent, 2); // was 4, its parent moved down
    EXPECT_EQ(scene.mesh(1).Parent, 3);
}

TEST_F(SceneFixture, OrbitPlacesTheCameraOnItsSphere) {
    const int c = scene.AddCamera();
    scene.OrbitCamera3d(c, Vector3Zero(), 200, 0, 0);
    EXPECT_EQ(scene.camera(c).Position, (Vector3{0, 0, -200}));
    EXPECT_EQ(scene.camera(c).Changed, kTrue);
    scene.OrbitCamera3d(c, Vector3Zero(), 200, 0, 1.5707963f);
    EXPECT_NEAR(scene.camera(c).Position.X, 0, 1e-4f);
    EXPECT_NEAR(scene.camera(c).Position.Y, 200, 1e-4f);
    EXPECT_NEAR(scene.camera(c).Position.Z, 0, 1e-4f);
    scene.OrbitCamera3d(c, {1, 2, 3}, 200, 1.5707963f, 0);
    EXPECT_NEAR(scene.camera(c).Position.X, 201, 1e-4f);
    EXPECT_NEAR(scene.camera(c).Position.Y, 2, 1e-4f);
    EXPECT_NEAR(scene.camera(c).Position.Z, 3, 1e-4f);
    EXPECT_FLOAT_EQ(scene.camera(c).Rotation.Z, -1.5707963f);
}

TEST(Scene3d, AdditionsBeforeInitialisingFailWithTheirMessages) {
    Scene3d scene;
    std::vector<int> errors;
    scene.onError = [&](int n) { errors.push_back(n); };
    EXPECT_EQ(scene.AddMeshBox3d({1, 1, 1}), 0);
    EXPECT_EQ(scene.AddCamera(), 0);
    EXPECT_EQ(scene.AddLight(), 0);
    EXPECT_EQ(errors, (std::vector<int>{kErrMesh, kErrCamera, kErrLight}));
}

TEST_F(SceneFixture, IndicesOutsideTheUsedSlotsAreReportedNotFollowed) {
    ASSERT_EQ(scene.AddMeshBox3d({1, 1, 1}), 1);
    const int cam = scene.AddCamera();
    const Vector3 before = scene.vertex(2);
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"transform 0",
         [&] {
             scene.TransformMesh3d(0, MatrixTranslate({5, 5, 5}));
         }},
        {"transform 2",
         [&] {
             scene.TransformMesh3d(2, MatrixTranslate({5, 5, 5}));
         }},
        {"transform far",
         [&] {
             scene.TransformMesh3d(20000, MatrixTranslate({5, 5, 5}));
         }},
        {"colour -1",
         [&] {
             scene.SetMeshColor3d(-1, {1, 1, 1}, 0);
         }},
        {"remove 7", [&] { scene.RemoveMesh(7); }},
        {"attach self", [&] { EXPECT_EQ(scene.AttachMeshes(1, 1), 0); }},
        {"attach missing", [&] { EXPECT_EQ(scene.AttachMeshes(1, 9), 0); }},
        {"camera 5", [&] { scene.camera(5).Zoom = 3; }},
        {"light 0", [&] { scene.light(0).Enabled = kFalse; }},
        {"orbit 2", [&] { scene.OrbitCamera3d(2, Vector3Zero(), 1, 0, 0); }},
        {"fov -3", [&] { scene.SetCameraFOV(-3, 1); }},
        {"remove camera 9", [&] { scene.RemoveCamera(9); }},
        {"remove light 1", [&] { scene.RemoveLight(1); }},
        {"face to vertex 0", [&] { EXPECT_FALSE(scene.setFace(1, 0, 1, 2)); }},
        {"vertex 10001", [&] { EXPECT_FALSE(scene.setVertex(10001, {})); }},
        {"render camera 3",
         [&] {
             RasterImage img(10, 10);
             scene.RenderImage(img, 3);
         }},
    };
    for (const Case& c : cases) {
        errors.clear();
        c.call();
        EXPECT_EQ(errors, std::vector<int>{kErrIndex}) << c.what;
    }
    EXPECT_EQ(scene.vertex(2), before);
    EXPECT_EQ(scene.MeshRange().Count, 1);
    EXPECT_EQ(scene.CameraRange().Count, 1);
    EXPECT_EQ(scene.camera(cam).Zoom, 0);
    EXPECT_EQ(sceneErrorText(kErrIndex), "Index out of range!");
}
