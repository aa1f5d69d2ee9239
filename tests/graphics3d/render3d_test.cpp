// The renderer: projection, face listing, shading and pixels of drawn faces.
#include "graphics3d/scene3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace g3d;

namespace {

uint32_t rgb(int r, int g, int b) {
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

struct RenderFixture : ::testing::Test {
    Scene3d scene;
    std::vector<int> errors;
    int16_t cam = 0, light = 0;
    void SetUp() override {
        scene.onError = [this](int n) { errors.push_back(n); };
        scene.InitializeScene();
        cam = scene.AddCamera();
        light = scene.AddLight();
    }
    // A box face-on in front of a camera at the origin looking along +Z.
    int16_t box(Vector3 corner, Vector3 size, ColorRGB colour) {
        const int16_t m = scene.AddMeshBox3d(size);
        scene.TransformMesh3d(m, MatrixTranslate(corner));
        scene.SetMeshColor3d(m, colour, 0.2f);
        return m;
    }
    int listed() const {
        int k = 0;
        while (scene.FaceOrder()[k] != 0)
            ++k;
        return k;
    }
    void stages(const RasterImage& img) {
        scene.AlignMeshesToWorld();
        scene.AlignWorldToCamera(cam);
        scene.ProjectScene(img, cam);
        scene.SortFaces(cam);
    }
};

} // namespace

TEST_F(RenderFixture, ProjectionOnTheViewCanvas) {
    // 436 x 226: CX 218, CY 113, S 218; x = CX + S x / (t z), y = CY - S y / (t z).
    const float t = scene.camera(cam).FovTan;
    const int16_t m = scene.AddMesh(5, 1);
    const int v = scene.mesh(m).FirstVertex;
    ASSERT_TRUE(scene.setVertex(v, {0, 0, 10}));
    ASSERT_TRUE(scene.setVertex(v + 1, {10 * t, 0, 10}));
    ASSERT_TRUE(scene.setVertex(v + 2, {0, 5 * t, 10}));
    ASSERT_TRUE(scene.setVertex(v + 3, {0, 0, 1}));
    ASSERT_TRUE(scene.setVertex(v + 4, {0, 0, 1600}));
    RasterImage img(436, 226);
    stages(img);
    EXPECT_NEAR(scene.screenVertex(v).X, 218, 1e-3);
    EXPECT_NEAR(scene.screenVertex(v).Y, 113, 1e-3);
    EXPECT_NEAR(scene.screenVertex(v + 1).X, 436, 1e-3);
    EXPECT_NEAR(scene.screenVertex(v + 1).Y, 113, 1e-3);
    EXPECT_NEAR(scene.screenVertex(v + 2).Y, 113 - 109, 1e-3);
    EXPECT_NEAR(scene.screenVertex(v + 3).Z, 0, 1e-6);
    EXPECT_NEAR(scene.screenVertex(v + 4).Z, 1, 1e-6);
    // Depth at z = 10: 1600 (10 - 1) / (1599 x 10).
    EXPECT_NEAR(scene.screenVertex(v).Z, 0.9005629f, 1e-6);
}

TEST_F(RenderFixture, OrbitingCameraSeesTheOriginInTheMiddle) {
    const int16_t m = scene.AddMesh(1, 1);
    ASSERT_TRUE(scene.setVertex(scene.mesh(m).FirstVertex, {0, 0, 0}));
    RasterImage img(436, 226);
    for (float lon : {0.0f, 0.8f, -2.5f}) {
        scene.OrbitCamera3d(cam, Vector3Zero(), 200, lon, 0.4f);
        stages(img);
        const Vector3 s = scene.screenVertex(scene.mesh(m).FirstVertex);
        EXPECT_NEAR(s.X, 218, 1e-3) << lon;
        EXPECT_NEAR(s.Y, 113, 1e-3) << lon;
        EXPECT_NEAR(scene.cameraVertex(scene.mesh(m).FirstVertex).Z, 200, 1e-3) << lon;
    }
}

TEST_F(RenderFixture, BadCameraPlanesLeaveTheScreenAsItWas) {
    box({-5, -5, 20}, {10, 10, 10}, {200, 0, 0});
    RasterImage img(100, 100);
    stages(img);
    const Vector3 before = scene.screenVertex(1);
    scene.camera(cam).NearPlane = 0;
    scene.OrbitCamera3d(cam, Vector3Zero(), 50, 1, 0);
    errors.clear();
    stages(img);
    EXPECT_EQ(errors, std::vector<int>{kErrCamSettings});
    EXPECT_EQ(scene.screenVertex(1), before);
}

TEST_F(RenderFixture, OnlyFacesTurnedToTheCameraAreListed) {
    box({-5, -5, 20}, {10, 10, 10}, {200, 0, 0});
    RasterImage img(200, 200);
    stages(img);
    EXPECT_EQ(listed(), 2); // the near side only; the others are edge-on or turned away
    scene.OrbitCamera3d(cam, {0, 0, 25}, 60, 0.7f, 0.6f);
    stages(img);
    EXPECT_EQ(listed(), 6); // three sides from a corner
    scene.camera(cam).ShowBackFaces = kTrue;
    stages(img);
    EXPECT_EQ(listed(), 12);
    // A shorter list ends with 0 where the longer one had faces.
    scene.camera(cam).ShowBackFaces = kFalse;
    stages(img);
    EXPECT_EQ(listed(), 6);
    for (int k = 6; k < 12; ++k)
        EXPECT_EQ(scene.FaceOrder()[k], 0);
}

TEST_F(RenderFixture, FarFacesComeFirst) {
    const int16_t nearBox = box({-5, -5, 20}, {10, 10, 10}, {200, 0, 0});
    const int16_t farBox = box({-5, -5, 100}, {10, 10, 10}, {0, 200, 0});
    scene.OrbitCamera3d(cam, {0, 0, 25}, 60, 0.3f, 0.2f);
    RasterImage img(200, 200);
    stages(img);
    const int n = listed();
    ASSERT_GT(n, 4);
    auto ofFar = [&](int f) {
        return f >= scene.mesh(farBox).FirstFace && f < scene.mesh(farBox).FirstFace + 12;
    };
    int k = 0;
    while (k < n && ofFar(scene.FaceOrder()[k]))
        ++k;
    EXPECT_GT(k, 0);
    for (int j = k; j < n; ++j)
        EXPECT_FALSE(ofFar(scene.FaceOrder()[j])) << j;
    for (int j = 1; j < n; ++j)
        EXPECT_LE(scene.DepthKeys()[j - 1], scene.DepthKeys()[j]);
    (void)nearBox;
}

TEST_F(RenderFixture, FacesReachingBehindTheCameraAreLeftOut) {
    // One triangle in front, one with a corner behind the eye; both listed
    // whatever way they face, so only the camera plane decides.
    scene.camera(cam).ShowBackFaces = kTrue;
    const int16_t m = scene.AddMesh(6, 2);
    const int v = scene.mesh(m).FirstVertex, f = scene.mesh(m).FirstFace;
    ASSERT_TRUE(scene.setVertex(v, {-10, -10, 10}));
    ASSERT_TRUE(scene.setVertex(v + 1, {10, -10, 10}));
    ASSERT_TRUE(scene.setVertex(v + 2, {0, 10, 10}));
    ASSERT_TRUE(scene.setVertex(v + 3, {-10, -10, 10}));
    ASSERT_TRUE(scene.setVertex(v + 4, {10, -10, 10}));
    ASSERT_TRUE(scene.setVertex(v + 5, {0, 10, -5}));
    ASSERT_TRUE(scene.setFace(f, int16_t(v), int16_t(v + 2), int16_t(v + 1)));
    ASSERT_TRUE(scene.setFace(f + 1, int16_t(v + 3), int16_t(v + 5), int16_t(v + 4)));
    RasterImage img(100, 100);
    stages(img);
    ASSERT_EQ(listed(), 1);
    EXPECT_EQ(scene.FaceOrder()[0], f);
    // A corner exactly on the camera plane is as bad.
    ASSERT_TRUE(scene.setVertex(v + 5, {0, 10, 0}));
    stages(img);
    EXPECT_EQ(listed(), 1);
}

TEST_F(RenderFixture, ShadingByTheAngleOfTheLight) {
    const int16_t m = box({0, 0, 0}, {1, 1, 1}, {200, 100, 50});
    const int f = scene.mesh(m).FirstFace;
    scene.camera(cam).ColorCorrect = kTrue;
    scene.light(light).Position = {0, 0, -100};
    scene.AlignMeshesToWorld();
    const Vector3 p{0, 0, 0};
    EXPECT_EQ(scene.ShadeColor(p, {0, 0, -1}, f, cam), (ColorRGB{200, 100, 50}));
    // 60 degrees: cos 0.5 -> (100, 50, 25).
    EXPECT_EQ(scene.ShadeColor(p, {0, 0.8660254f, -0.5f}, f, cam), (ColorRGB{100, 50, 25}));
    EXPECT_EQ(scene.ShadeColor(p, {0, 0, 1}, f, cam), (ColorRGB{0, 0, 0}));
    EXPECT_EQ(scene.ShadeColor(p, {0, 1, 0}, f, cam), (ColorRGB{0, 0, 0}));
    // Alpha only weighs the highlight with colour correction on.
    scene.SetMeshColor3d(m, {200, 100, 50}, 0.9f);
    EXPECT_EQ(scene.ShadeColor(p, {0, 0, -1}, f, cam), (ColorRGB{200, 100, 50}));
    // Without correction a white light is blended in by Alpha:
    // (226, 171, 40) + 0.2 x ((255, 255, 255) - it) = (231.8, 187.8, 83).
    scene.camera(cam).ColorCorrect = kFalse;
    scene.SetMeshColor3d(m, {226, 171, 40}, 0.2f);
    EXPECT_EQ(scene.ShadeColor(p, {0, 0, -1}, f, cam), (ColorRGB{232, 188, 83}));
    scene.light(light).Enabled = kFalse;
    EXPECT_EQ(scene.ShadeColor(p, {0, 0, -1}, f, cam), (ColorRGB{181, 137, 32})); // x 0.8
}

TEST_F(RenderFixture, SmoothShadedFaceOnBoxHasTheHandWorkedColour) {
    // Face-on square at z = 20, corners (+-5, +-5): the light at the eye meets
    // every corner at cos = 20 / sqrt(450) = 0.942809; (226, 171, 40) x that
    // = (213.07, 161.22, 37.71) -> (213, 161, 38) all over the face.
    box({-5, -5, 20}, {10, 10, 10}, {226, 171, 40});
    scene.camera(cam).DrawStyle = 5;
    scene.camera(cam).ColorCorrect = kTrue;
    RasterImage img(200, 200);
    scene.RenderImage(img, cam);
    EXPECT_EQ(img.pixel(100, 100), rgb(213, 161, 38));
    EXPECT_EQ(img.pixel(120, 120), rgb(213, 161, 38));
    EXPECT_EQ(img.pixel(5, 5), rgb(255, 255, 255));
    // The square spans 100 +- 100 x 5 / (20 t) = 100 +- 43.3 pixels (S = 100).
    EXPECT_EQ(img.pixel(55, 100), rgb(255, 255, 255));
    EXPECT_EQ(img.pixel(58, 100), rgb(213, 161, 38));
    EXPECT_EQ(img.pixel(142, 100), rgb(213, 161, 38));
    EXPECT_EQ(img.pixel(144, 100), rgb(255, 255, 255));
    EXPECT_TRUE(errors.empty());
}

TEST_F(RenderFixture, DrawStylesFlatWireAndInvert) {
    box({-5, -5, 20}, {10, 10, 10}, {10, 20, 30});
    RasterImage img(200, 200);
    scene.camera(cam).DrawStyle = 1;
    scene.RenderImage(img, cam);
    EXPECT_EQ(img.pixel(80, 90), rgb(10, 20, 30));     // flat, unlit
    EXPECT_EQ(img.pixel(100, 57), rgb(255, 255, 255)); // white outline on the top edge
    img.clear(rgb(0, 0, 0));
    scene.camera(cam).DrawStyle = 0;
    scene.RenderImage(img, cam);
    EXPECT_EQ(img.pixel(80, 90), rgb(0, 0, 0)); // transparent fill
    EXPECT_EQ(img.pixel(100, 57), rgb(255, 255, 255));
    img.clear(rgb(255, 255, 255));
    scene.camera(cam).DrawStyle = 4;
    scene.RenderImage(img, cam);
    EXPECT_EQ(img.pixel(80, 90), rgb(255, 255, 255));
    EXPECT_EQ(img.pixel(100, 57), rgb(0, 0, 0)); // inverted under the outline
    // Lit faces with the pen off: no outline, the flat lit colour.
    img.clear(rgb(255, 255, 255));
    scene.camera(cam).DrawStyle = 2;
    scene.camera(cam).ColorCorrect = kTrue;
    scene.RenderImage(img, cam);
    // Each triangle is lit at its centroid, (-+1.67, -+1.67, 20): cos 0.9931, which
    // rounds these small channels back to themselves.
    EXPECT_EQ(img.pixel(80, 90), rgb(10, 20, 30));
}

TEST_F(RenderFixture, MarkersAreDrawnOnTopInTheirRange) {
    box({-5, -5, 20}, {10, 10, 10}, {10, 20, 30});
    const int16_t line = scene.AddMesh(2, 1);
    ASSERT_TRUE(scene.setVertex(scene.mesh(line).FirstVertex, {-20, 0, 15}));
    ASSERT_TRUE(scene.setVertex(scene.mesh(line).FirstVertex + 1, {20, 0, 15}));
    scene.SetMeshColor3d(line, {255, 0, 0}, 0);
    const int16_t dot = scene.AddMesh(1, 1);
    ASSERT_TRUE(scene.setVertex(scene.mesh(dot).FirstVertex, {0, 4, -30})); // behind the eye
    scene.SetMeshColor3d(dot, {0, 0, 255}, 0);
    scene.camera(cam).DrawStyle = 1;
    RasterImage img(200, 200);
    scene.RenderImage(img, cam);
    EXPECT_EQ(img.pixel(100, 100), rgb(255, 0, 0));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_NE(img.pixel(x, y), rgb(0, 0, 255)) << x << "," << y;
}

TEST_F(RenderFixture, AFrameThatOverflowsStopsQuietly) {
    box({-5, -5, 20}, {10, 10, 10}, {255, 255, 255});
    scene.camera(cam).DrawStyle = 2;
    scene.camera(cam).ColorCorrect = kFalse;
    for (int i = 0; i < 200; ++i) {
        const int16_t l = scene.AddLight();
        scene.light(l).Color = {255, 255, 255};
    }
    // A dark canvas: the white face, had it been drawn, would show.
    RasterImage img(50, 50, rgb(10, 20, 30));
    EXPECT_NO_THROW(scene.RenderImage(img, cam));
    EXPECT_EQ(img.pixel(25, 25), rgb(10, 20, 30)); // nothing drawn after the fault

    // The same box under one light is drawn: the centre pixel is the face's.
    Scene3d una;
    una.InitializeScene();
    const int16_t c = una.AddCamera();
    una.AddLight();
    const int16_t m = una.AddMeshBox3d({10, 10, 10});
    una.TransformMesh3d(m, MatrixTranslate({-5, -5, 20}));
    una.SetMeshColor3d(m, {255, 255, 255}, 0.2f);
    una.camera(c).DrawStyle = 2;
    una.camera(c).ColorCorrect = kFalse;
    RasterImage disegnata(50, 50, rgb(10, 20, 30));
    una.RenderImage(disegnata, c);
    EXPECT_NE(disegnata.pixel(25, 25), rgb(10, 20, 30));
}
