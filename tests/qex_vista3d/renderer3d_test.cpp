/*
 * Drives Renderer3d through its public calls and checks the shared vertex and face store behind
 * all meshes. Meshes own consecutive runs of that store, numbered from 1, so adding, removing,
 * joining or trimming one can shift the indexes of others. Calls that create something return its
 * index, or 0 when it cannot be made, and errors arrive through the onError callback. The fixture
 * collects those error numbers, which lets a test check that a refusal was reported and that valid
 * work stayed silent.
 */
#include "qex/vista3d/renderer3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using g3d::Vector3;
using qex::v3d::Renderer3d;

struct Scena : ::testing::Test {
    Scena() {
        // Set before InitializeScene, so an error raised during initialisation is recorded too.
        r.onError = [this](int n) { errori.push_back(n); };
        r.InitializeScene();
    }
    // The corners of a mesh's faces must be vertices of its own run.
    void facceNelBlocco(int m) {
        // Face corners are store-wide vertex numbers, not offsets within the mesh. Code that moves
        // a run must therefore renumber its corners as well.
        const auto& mesh = r.mesh(m);
        for (int f = mesh.FirstFace; f < mesh.FirstFace + mesh.FaceCount; ++f)
            for (int c : {r.face(f).A, r.face(f).B, r.face(f).C})
                ASSERT_TRUE(c >= mesh.FirstVertex && c < mesh.FirstVertex + mesh.VertexCount) << "face " << f;
    }
    std::vector<Vector3> vertici(int m) {
        std::vector<Vector3> v;
        v.reserve(static_cast<std::size_t>(r.mesh(m).VertexCount));
        for (int i = 0; i < r.mesh(m).VertexCount; ++i)
            v.push_back(r.vertex(r.mesh(m).FirstVertex + i));
        return v;
    }
    Renderer3d r;
    std::vector<int> errori;
};

// Numbering starts at 1, which leaves 0 free as the failure result.
TEST_F(Scena, StoreAllocationRemovalAndLookups) {
    EXPECT_EQ(r.AllocateVertices(0), 1);
    const int a = r.AddMeshBox3d(1, 1, 1), b = r.AddMeshBox3d(2, 2, 2), c = r.AddMeshBox3d(3, 3, 3);
    // Three boxes of 8 vertices fill 1 to 24, so the next free run starts at 25.
    EXPECT_EQ(r.AllocateVertices(0), 25);
    r.RemoveMesh(b);
    EXPECT_EQ(r.MeshRange().Count, 2);
    // The middle box held 9 to 16: a run of 8 fits that gap exactly, while 9 must go behind the
    // last box.
    EXPECT_EQ(r.AllocateVertices(8), 9); // the removed mesh's gap
    EXPECT_EQ(r.AllocateVertices(9), 25);
    EXPECT_EQ(r.vertex(9 + 6), (Vector3{2, 2, 2})); // freed slots keep their data

    r.meshSettings(a).Tag = "Parete";
    EXPECT_EQ(r.MeshByTag("PARETE"), a);
    // Removing b lowers the index of the mesh behind it, so the third box is now c - 1. Its
    // vertices do not move and remain 17 to 24.
    EXPECT_EQ(r.MeshByTag(""), c - 1); // first mesh without a tag
    EXPECT_EQ(r.MeshByTag("x"), 0);
    EXPECT_EQ(r.MeshByVertex(18), c - 1);
    EXPECT_EQ(r.MeshByFace(12), a);
    EXPECT_TRUE(r.IsVertexInMesh(17, c - 1));
    EXPECT_FALSE(r.IsVertexInMesh(16, c - 1));
    // Faces are not moved either: two boxes of 12 precede the third, whose first face is still 25.
    EXPECT_EQ(r.FaceByVertex(17), 25);  // first face of the mesh holding it
    EXPECT_EQ(r.FitMesh(c - 1), c - 1); // the last mesh keeps its index
    EXPECT_TRUE(errori.empty());
}

TEST_F(Scena, FullStoreRefusesWithMessageOne) {
    // 833 boxes use 833 * 12 = 9996 faces; one more would need 10008.
    for (int i = 0; i < 833; ++i)
        ASSERT_NE(r.AddMeshBox3d(1, 1, 1), 0);
    EXPECT_EQ(r.AddMeshBox3d(1, 1, 1), 0); // 9996 faces in use: no run of 12 left
    EXPECT_EQ(errori, std::vector<int>{g3d::kErrMesh});
    EXPECT_EQ(r.AddMeshSphere(1, 4, 2), 0); // runs out while it grows
    EXPECT_EQ(errori, (std::vector<int>{g3d::kErrMesh, g3d::kErrMesh}));
    EXPECT_EQ(r.MeshRange().Count, 833); // the partial shape is gone
}

TEST_F(Scena, BadIndexesAreReportedAndChangeNothing) {
    const int m = r.AddMeshBox3d(1, 1, 1);
    const Vector3 before = r.vertex(1);
    // Mesh indexes start at 1, so 0 is as invalid as -1, and mesh 5 does not exist here.
    r.AttachMeshes(0, m);
    r.CenterMesh(0);
    r.RemoveVertex(20000, 0);
    r.TessellateMeshByFace(5, 1);
    r.SetMeshColor3d(-1, 255, 0.5f);
    // Five bad calls, five reports: a call must not report twice or fail silently.
    EXPECT_EQ(errori.size(), 5u);
    for (int e : errori)
        EXPECT_EQ(e, g3d::kErrIndex);
    EXPECT_EQ(r.vertex(1), before);
    EXPECT_EQ(r.MeshRange().Count, 1);
}

TEST_F(Scena, RemoveVertexAndTrim) {
    // Four vertices, three faces: vertex 2 is used by faces 1 and 2.
    const int m = r.AddMesh(4, 3);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(r.setVertex(i + 1, {float(i), float(i * i), 0}));
    ASSERT_TRUE(r.setFace(1, 1, 2, 3));
    ASSERT_TRUE(r.setFace(2, 2, 3, 4));
    ASSERT_TRUE(r.setFace(3, 1, 3, 4));
    r.RemoveVertex(2, 0);
    // A face cannot outlive one of its corners, so faces 1 and 2 go with vertex 2. Face 3 closes
    // the gap and becomes face 1.
    EXPECT_EQ(r.mesh(m).VertexCount, 3);
    EXPECT_EQ(r.mesh(m).FaceCount, 1);
    EXPECT_EQ(r.face(1).A, 1);
    EXPECT_EQ(r.face(1).B, 2);
    EXPECT_EQ(r.face(1).C, 3); // 1, 3, 4 lowered by one above the removed vertex

    struct Caso {
        float distanza;
        int vertici;
    };
    // The two distances lie on either side of the merging tolerance: 0.00005 joins vertex 4 to
    // vertex 2, 0.0002 leaves both.
    for (const Caso caso : {Caso{0.00005f, 3}, Caso{0.0002f, 4}}) {
        Renderer3d s;
        s.InitializeScene();
        const int n = s.AddMesh(4, 2);
        s.setVertex(1, {0, 0, 0});
        s.setVertex(2, {1, 0, 0});
        s.setVertex(3, {0, 1, 0});
        s.setVertex(4, {1 + caso.distanza, 0, 0});
        s.setFace(1, 1, 2, 3);
        s.setFace(2, 1, 3, 4);
        s.TrimMesh(n);
        EXPECT_EQ(s.mesh(n).VertexCount, caso.vertici) << caso.distanza;
        EXPECT_EQ(s.mesh(n).FaceCount, 2);
        // Compared by position, so the test does not depend on which of the two vertices survives.
        if (caso.vertici == 3) { // both faces name the one vertex kept
            EXPECT_EQ(s.vertex(s.face(1).B), s.vertex(s.face(2).C));
        }
    }
}

TEST_F(Scena, ShapesHaveTheirCountsAndPlaces) {
    const int box = r.AddMeshBox3d(30, 30, 30);
    EXPECT_EQ(r.mesh(box).VertexCount, 8);
    EXPECT_EQ(r.mesh(box).FaceCount, 12);
    EXPECT_EQ(r.vertex(r.mesh(box).FirstVertex + 6), (Vector3{30, 30, 30}));

    // Four segments and two rings make an octahedron: two poles plus four equator vertices, and
    // eight triangles.
    const int sfera = r.AddMeshSphere(1, 4, 2);
    ASSERT_NE(sfera, 0);
    EXPECT_EQ(r.mesh(sfera).VertexCount, 6);
    EXPECT_EQ(r.mesh(sfera).FaceCount, 8);
    facceNelBlocco(sfera);
    int poli = 0, equatore = 0;
    for (const Vector3& v : vertici(sfera)) {
        if (std::abs(std::abs(v.Y) - 1) < 1e-6 && std::abs(v.X) < 1e-6 && std::abs(v.Z) < 1e-6)
            ++poli;
        if (std::abs(v.Y) < 1e-6 && std::abs(std::hypot(v.X, v.Z) - 1) < 1e-6)
            ++equatore;
    }
    EXPECT_EQ(poli, 2);
    EXPECT_EQ(equatore, 4);

    // One subdivision of an octahedron: 8 * 4 = 32 faces, and 6 corners plus 12 edge midpoints =
    // 18 vertices. Midpoints must be shared between neighbouring faces for this count, and pushed
    // out to the radius for the length check.
    const int geo = r.AddMeshGeoSphere(3, 1);
    ASSERT_NE(geo, 0);
    EXPECT_EQ(r.mesh(geo).VertexCount, 18);
    EXPECT_EQ(r.mesh(geo).FaceCount, 32);
    facceNelBlocco(geo);
    for (const Vector3& v : vertici(geo))
        EXPECT_NEAR(g3d::Vector3Length(v), 3, 1e-5);

    const int cupola = r.AddMeshHemisphere(1, 8, 2);
    ASSERT_NE(cupola, 0);
    int base = 0, bordo = 0;
    for (const Vector3& v : vertici(cupola)) {
        EXPECT_GE(v.Y, -1e-6);
        // The comparisons add 1 for a match: one exact centre vertex closes the base, eight lie on
        // the rim.
        base += v == Vector3{0, 0, 0};
        bordo += std::abs(v.Y) < 1e-6 && std::abs(std::hypot(v.X, v.Z) - 1) < 1e-5;
    }
    EXPECT_EQ(base, 1);
    EXPECT_EQ(bordo, 8);
    facceNelBlocco(cupola);

    // 2 * 2 cells have 3 * 3 = 9 vertices and two triangles each.
    const int griglia = r.AddMeshGrid(10, 10, 2, 2, false);
    EXPECT_EQ(r.mesh(griglia).VertexCount, 9);
    EXPECT_EQ(r.mesh(griglia).FaceCount, 8);
    const int doppia = r.AddMeshGrid(10, 10, 2, 2, true);
    EXPECT_EQ(r.mesh(doppia).FaceCount, 16);
    // In the double grid the back of face 0 comes two places later, with B and C swapped to
    // reverse the winding.
    const auto& f0 = r.face(r.mesh(doppia).FirstFace);
    const auto& f2 = r.face(r.mesh(doppia).FirstFace + 2);
    EXPECT_EQ(f2.A, f0.A);
    EXPECT_EQ(f2.B, f0.C);
    EXPECT_EQ(f2.C, f0.B);

    const int testo = r.AddMeshText3d("", 1, 2, 3);
    EXPECT_EQ(r.mesh(testo).VertexCount, 1);
    EXPECT_EQ(r.mesh(testo).FaceCount, 1);
    // Corner 0 names no vertex, so the text mesh would fail facceNelBlocco, and code walking faces
    // must allow for it.
    EXPECT_EQ(r.face(r.mesh(testo).FirstFace).A, 0);
    EXPECT_TRUE(errori.empty());
}

TEST_F(Scena, PieEndsMoveTheNearestRingVertices) {
    struct Caso {
        float fine;
        std::vector<float> angoli; // ring vertices off the axis, degrees
    };
    // Eight segments put ring vertices 45 degrees apart. For an end at 100 the nearest is 90,
    // which moves to 100, leaving 0, 45 and 100.
    for (const Caso& caso : {Caso{100, {0, 45, 100}}, Caso{90, {0, 90}}}) {
        Renderer3d s;
        s.InitializeScene();
        const int m = s.AddMeshPie(1, 1, 0, caso.fine, 8);
        ASSERT_NE(m, 0);
        std::vector<float> trovati;
        for (int i = 0; i < s.mesh(m).VertexCount; ++i) {
            const Vector3 v = s.vertex(s.mesh(m).FirstVertex + i);
            // The radius test drops the axis vertex. Angles run from +Z towards +X and are rounded
            // to whole degrees, so they can be compared exactly.
            if (std::hypot(v.X, v.Z) > 0.5f && v.Y == 1) // top ring
                trovati.push_back(std::round(float(std::atan2(v.X, v.Z) * 180 / 3.14159265358979)));
        }
        // Store order need not follow the angle, so sort before comparing.
        std::sort(trovati.begin(), trovati.end());
        EXPECT_EQ(trovati, caso.angoli) << caso.fine;
    }
}

TEST_F(Scena, JoiningTessellatingAndColouring) {
    const int m1 = r.AddMeshBox3d(1, 1, 1);
    const int m2 = r.AddMeshBox3d(2, 2, 2);
    const int m3 = r.AddMeshBox3d(3, 3, 3);
    ASSERT_EQ(m3, 3);
    // The joined mesh takes the lower index, and its second part starts after 8 vertices: 8 + 6 =
    // 14 is the far corner of the third box.
    const int joined = r.AttachMeshes(m2, m3);
    EXPECT_EQ(joined, 2);
    EXPECT_EQ(r.mesh(m1).VertexCount, 8);
    EXPECT_EQ(r.mesh(joined).VertexCount, 16);
    EXPECT_EQ(r.vertex(r.mesh(joined).FirstVertex + 6), (Vector3{2, 2, 2})); // mesh 2 first
    EXPECT_EQ(r.vertex(r.mesh(joined).FirstVertex + 14), (Vector3{3, 3, 3}));
    facceNelBlocco(joined);

    // Each of the 12 faces gets a centre vertex and splits into three: 12 * 3 = 36 faces, 8 + 12 =
    // 20 vertices. Use the returned index from here on, not m1.
    const int t = r.TessellateMeshByFace(m1, 1);
    ASSERT_NE(t, 0);
    EXPECT_EQ(r.mesh(t).FaceCount, 36);
    EXPECT_EQ(r.mesh(t).VertexCount, 20);
    facceNelBlocco(t);

    r.SetMeshColor3d(t, 2665442, 0.2f);
    // Face 35 is the last of 36, so this proves the colour reaches the end of the run.
    EXPECT_EQ(r.face(r.mesh(t).FirstFace + 35).Color, (g3d::ColorRGB{226, 171, 40}));
    EXPECT_FLOAT_EQ(r.face(r.mesh(t).FirstFace).Alpha, 0.2f);

    // The argument is the distance from the origin to the corners, not the edge length.
    const int tetra = r.AddMeshTetrahedron(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(g3d::Vector3Length(r.vertex(r.mesh(tetra).FirstVertex + i)), 2, 1e-5);
    const int torta = r.AddMeshPieGraph(1, 1, 8, {1, 3}, {255, 65280});
    ASSERT_NE(torta, 0);
    facceNelBlocco(torta);
    // Values that sum to 0 give no shares to divide. The result is 0 without a report, as the
    // check on errori below confirms.
    EXPECT_EQ(r.AddMeshPieGraph(1, 1, 8, {0, 0}, {255, 65280}), 0);
    EXPECT_TRUE(errori.empty());
}

TEST_F(Scena, CameraAndLightAccessors) {
    const int c = r.AddCamera();
    const int l = r.AddLight();
    r.OrbitCamera3d(c, {0, 0, 0}, 150, 0, 0);
    // With both angles at 0 the camera stands on the negative Z side of its target, at the full
    // distance.
    EXPECT_FLOAT_EQ(r.GetVCameraOriginz(c), -150);
    // The field of view is kept in radians; a new camera starts at 60 degrees.
    EXPECT_NEAR(r.GetCameraFOV(c), 60 * 3.14159265358979 / 180, 1e-6);
    r.SetVLightOrigin(l, 1, 2, 3);
    EXPECT_EQ(r.GetVLightOriginy(l), 2);
    r.SetVCameraDrawStile(c, 5);
    EXPECT_EQ(r.camera(c).DrawStyle, 5);
    EXPECT_EQ(r.CopyCamera(c), 2);
    EXPECT_EQ(r.CameraRange().Count, 2);
}

} // namespace
