/*
 * Edits and builds meshes in a shared store, where a mesh owns one run of vertices and one of
 * faces, and face corners are store-wide vertex indices counted from 1. Copies, trims and removals
 * therefore rewrite corners whenever vertices move. Round and grid shapes hand ringGrid a point
 * per row and column; it fills the end of the store, then has TrimMesh merge doubled points and
 * FitMesh repack the rest. Tessellation begins with UnlockMesh, which moves the mesh to the end
 * where it can grow. Moving is a copy plus a removal, so callers must keep the returned index.
 */
#include "qex/vista3d/renderer3d.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qex::v3d {

using g3d::kCapacity;
using g3d::kErrIndex;
using g3d::kErrMesh;
using g3d::single;

namespace {

// The lambda takes unsigned char because std::toupper is undefined for the negative values a plain
// char can hold.
std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Store slots count from 1, which leaves 0 free to mean no vertex, no face or no mesh.
bool slotValido(int i) {
    return i >= 1 && i <= kCapacity;
}

// The Single nearest to 0.0001: closer vertices are one vertex.
constexpr float kStessoPunto = 0.0001f;

} // namespace

// ---- Copies

int16_t Renderer3d::CopyMesh(int meshIndex) {
    if (!usedMesh(meshIndex)) {
        ShowError(kErrIndex);
        return 0;
    }
    const g3d::Mesh3d src = meshes_[meshIndex];
    const int16_t n = AddMesh(src.VertexCount, src.FaceCount);
    if (n == 0)
        return 0;
    copiaInBlocco(src, n);
    return n;
}

// Needs room in n's runs beforehand: CopyMesh gets it from AddMesh, UnlockMesh checks it by hand.
// The source's vertices and faces must still be in place, so callers remove the old mesh only
// afterwards.
void Renderer3d::copiaInBlocco(const g3d::Mesh3d& src, int n) {
    const int16_t fv = meshes_[n].FirstVertex, ff = meshes_[n].FirstFace;
    // Corners are store-wide indices, so they move by the distance between the two vertex runs:
    // from a run at 5 to one at 20 the shift is 15, and corner 6 becomes 21.
    const int shift = fv - src.FirstVertex;
    for (int i = 0; i < src.VertexCount; ++i)
        vertices_[fv + i] = vertices_[src.FirstVertex + i];
    for (int i = 0; i < src.FaceCount; ++i) {
        g3d::Face3d f = faces_[src.FirstFace + i];
        f.A = int16_t(f.A + shift);
        f.B = int16_t(f.B + shift);
        f.C = int16_t(f.C + shift);
        faces_[ff + i] = f;
    }
    // The whole record is copied, tag and parent included, which overwrites n's run starts; they
    // were read first and are put back here.
    meshes_[n] = src;
    meshes_[n].FirstVertex = fv;
    meshes_[n].FirstFace = ff;
}

int16_t Renderer3d::CopyCamera(int cameraIndex) {
    if (!usedCamera(cameraIndex)) {
        ShowError(kErrIndex);
        return 0;
    }
    const g3d::Camera3d src = cameras_[cameraIndex];
    const int16_t n = AddCamera();
    if (n != 0)
        cameras_[n] = src;
    return n;
}

int16_t Renderer3d::CopyLight(int lightIndex) {
    if (!usedLight(lightIndex)) {
        ShowError(kErrIndex);
        return 0;
    }
    const g3d::Light3d src = lights_[lightIndex];
    const int16_t n = AddLight();
    if (n != 0)
        lights_[n] = src;
    return n;
}

// ---- Removal of faces and vertices

void Renderer3d::RemoveFace(int faceIndex) {
    if (!slotValido(faceIndex))
        return ShowError(kErrIndex);
    for (int m = meshRange_.First; m <= meshRange_.LastIndex(); ++m) {
        g3d::Mesh3d& mesh = meshes_[m];
        if (!inRun(faceIndex, mesh.FirstFace, mesh.FaceCount))
            continue;
        // Only this mesh's run closes up. Removing 12 from faces 10 to 14 moves 13 and 14 down
        // one, clears slot 14 and leaves a count of 4.
        const int last = mesh.FirstFace + mesh.FaceCount - 1;
        for (int f = faceIndex; f < last; ++f)
            faces_[f] = faces_[f + 1];
        faces_[last] = {};
        --mesh.FaceCount;
    }
}

// With a substitute, corners naming the vertex are redirected to it; with 0, the faces that used
// the vertex are removed. The substitute is given in the numbering before the removal, since the
// last loop shifts it along with the rest.
void Renderer3d::RemoveVertex(int vertexIndex, int substitute) {
    if (!slotValido(vertexIndex) || substitute < 0 || substitute > kCapacity)
        return ShowError(kErrIndex);
    for (int m = meshRange_.First; m <= meshRange_.LastIndex(); ++m) {
        if (!inRun(vertexIndex, meshes_[m].FirstVertex, meshes_[m].VertexCount))
            continue;
        {
            g3d::Mesh3d& mesh = meshes_[m];
            const int last = mesh.FirstVertex + mesh.VertexCount - 1;
            for (int v = vertexIndex; v < last; ++v)
                vertices_[v] = vertices_[v + 1];
            vertices_[last] = {};
            --mesh.VertexCount;
        }
        // Runs backwards because RemoveFace pulls later faces down: going upwards, the face that
        // slides into slot f would be skipped.
        for (int f = meshes_[m].FirstFace + meshes_[m].FaceCount - 1; f >= meshes_[m].FirstFace; --f) {
            g3d::Face3d& face = faces_[f];
            if (face.A != vertexIndex && face.B != vertexIndex && face.C != vertexIndex)
                continue;
            if (substitute != 0) {
                if (face.A == vertexIndex)
                    face.A = int16_t(substitute);
                if (face.B == vertexIndex)
                    face.B = int16_t(substitute);
                if (face.C == vertexIndex)
                    face.C = int16_t(substitute);
            } else {
                RemoveFace(f);
            }
        }
        const g3d::Mesh3d& mesh = meshes_[m];
        // Must follow the substitution: done earlier, corner vertexIndex + 1 would drop to
        // vertexIndex and be taken for the removed vertex. With vertices 5 to 8, removing 6 with
        // substitute 8 turns corner 6 into 8 and then 7, where the kept vertex now lies.
        for (int f = mesh.FirstFace; f < mesh.FirstFace + mesh.FaceCount; ++f) {
            g3d::Face3d& face = faces_[f];
            for (int16_t* c : {&face.A, &face.B, &face.C})
                if (*c > vertexIndex)
                    --*c;
        }
    }
}

// ---- Lookups

int16_t Renderer3d::MeshByTag(const std::string& text) const {
    const std::string t = maiuscolo(text);
    for (int m = meshRange_.First; m <= meshRange_.LastIndex(); ++m)
        if (maiuscolo(meshes_[m].Tag) == t)
            return int16_t(m);
    return 0;
}
int16_t Renderer3d::CameraByTag(const std::string& text) const {
    const std::string t = maiuscolo(text);
    for (int c = cameraRange_.First; c <= cameraRange_.LastIndex(); ++c)
        if (maiuscolo(cameras_[c].Tag) == t)
            return int16_t(c);
    return 0;
}
int16_t Renderer3d::LightByTag(const std::string& text) const {
    const std::string t = maiuscolo(text);
    for (int l = lightRange_.First; l <= lightRange_.LastIndex(); ++l)
        if (maiuscolo(lights_[l].Tag) == t)
            return int16_t(l);
    return 0;
}
int16_t Renderer3d::MeshByVertex(int vertexIndex) const {
    for (int m = meshRange_.First; m <= meshRange_.LastIndex(); ++m)
        if (inRun(vertexIndex, meshes_[m].FirstVertex, meshes_[m].VertexCount))
            return int16_t(m);
    return 0;
}
int16_t Renderer3d::MeshByFace(int faceIndex) const {
    for (int m = meshRange_.First; m <= meshRange_.LastIndex(); ++m)
        if (inRun(faceIndex, meshes_[m].FirstFace, meshes_[m].FaceCount))
            return int16_t(m);
    return 0;
}
int16_t Renderer3d::FaceByVertex(int vertexIndex) const {
    int16_t found = 0;
    // The break leaves only the face loop, so the scan goes on through the remaining meshes and a
    // match in a later mesh would replace an earlier one.
    for (int m = meshRange_.First; m <= meshRange_.LastIndex(); ++m) {
        const g3d::Mesh3d& mesh = meshes_[m];
        for (int f = mesh.FirstFace; f < mesh.FirstFace + mesh.FaceCount; ++f)
            if (IsVertexInFace(vertexIndex, f)) {
                found = int16_t(f);
                break;
            }
    }
    return found;
}
bool Renderer3d::IsVertexInMesh(int vertexIndex, int meshIndex) const {
    return usedMesh(meshIndex) &&
           inRun(vertexIndex, meshes_[meshIndex].FirstVertex, meshes_[meshIndex].VertexCount);
}
bool Renderer3d::IsFaceInMesh(int faceIndex, int meshIndex) const {
    return usedMesh(meshIndex) &&
           inRun(faceIndex, meshes_[meshIndex].FirstFace, meshes_[meshIndex].FaceCount);
}
bool Renderer3d::IsVertexInFace(int vertexIndex, int faceIndex) const {
    // A bad face slot gives false without an error. The vertex is not checked: 0 matches the faces
    // of new text and line meshes, whose corners are 0.
    if (!slotValido(faceIndex))
        return false;
    const g3d::Face3d& f = faces_[faceIndex];
    return f.A == vertexIndex || f.B == vertexIndex || f.C == vertexIndex;
}

// ---- Run maintenance

int16_t Renderer3d::UnlockMesh(int meshIndex) {
    if (!usedMesh(meshIndex)) {
        ShowError(kErrIndex);
        return 0;
    }
    // An empty mesh claims run starts at the end of the store; the room for the source is checked
    // below, before copying.
    const int16_t n = AddMesh(0, 0);
    if (n == 0)
        return 0;
    const g3d::Mesh3d src = meshes_[meshIndex];
    const int fv = meshes_[n].FirstVertex, ff = meshes_[n].FirstFace;
    if (fv + src.VertexCount - 1 > kCapacity || ff + src.FaceCount - 1 > kCapacity) {
        // No room at the end: the mesh stays where it was.
        ShowError(kErrMesh);
        RemoveMesh(n);
        return 0;
    }
    copiaInBlocco(src, n);
    RemoveMesh(meshIndex);
    // The copy had index n, and removing the older, lower-numbered mesh moves it down by one. With
    // meshes 1 to 3, unlocking 2 copies it to 4 and returns 3.
    return int16_t(n - 1);
}

int16_t Renderer3d::TrimMesh(int meshIndex) {
    if (!usedMesh(meshIndex)) {
        ShowError(kErrIndex);
        return 0;
    }
    const g3d::Mesh3d& mesh = meshes_[meshIndex];
    const int first = mesh.FirstVertex;
    // Coincident vertices become one: the faces name the one kept.
    for (int s = first + mesh.VertexCount - 1; s >= first; --s)
        for (int i = first; i < mesh.FirstVertex + mesh.VertexCount; ++i)
            if (i != s && g3d::Vector3Distance(vertices_[i], vertices_[s]) < kStessoPunto) {
                // The kept vertex s is the substitute. If 2 and 4 coincide, 2 is removed, 4 slides
                // to 3, and the next s is 3, so the kept vertex is checked again for further
                // twins.
                RemoveVertex(i, s);
                break;
            }
    // Vertices no face uses.
    for (int s = first + mesh.VertexCount - 1; s >= first; --s) {
        bool used = false;
        for (int f = mesh.FirstFace; f < mesh.FirstFace + mesh.FaceCount && !used; ++f)
            used = IsVertexInFace(s, f);
        if (!used)
            RemoveVertex(s, 0);
    }
    auto dropFaces = [&](auto broken) {
        for (int f = mesh.FirstFace + mesh.FaceCount - 1; f >= mesh.FirstFace; --f)
            if (broken(faces_[f]))
                RemoveFace(f);
    };
    auto inMesh = [&](int v) { return inRun(v, mesh.FirstVertex, mesh.VertexCount); };
    dropFaces([&](const g3d::Face3d& f) { return !inMesh(f.A) || !inMesh(f.B) || !inMesh(f.C); });
    // A triangle with two equal corners has no area. Such faces appear where a row of grid points
    // merged into one, as at the tip of a cone.
    dropFaces([](const g3d::Face3d& f) { return f.A == f.B || f.B == f.C || f.C == f.A; });
    dropFaces([](const g3d::Face3d& f) { return f.A == 0 || f.B == 0 || f.C == 0; });
    return 0;
}

int16_t Renderer3d::FitMesh(int meshIndex) {
    if (!usedMesh(meshIndex)) {
        ShowError(kErrIndex);
        return 0;
    }
    // The copy gets runs sized to the current counts, which TrimMesh may have reduced. For a
    // moment both meshes are in the store, so there must be room for the two.
    const int16_t copy = CopyMesh(meshIndex);
    if (copy == 0)
        return 0;
    RemoveMesh(meshIndex);
    return int16_t(copy - 1);
}

// ---- Shapes

int16_t Renderer3d::AddMeshText3d(const std::string& text, float x1, float y1, float z1) {
    // One vertex holds the position and the tag holds the text. The face's corners are 0, so it
    // names no vertex, and TrimMesh would strip such a mesh of both vertex and face.
    const int16_t m = AddMesh(1, 1);
    if (m == 0)
        return 0;
    vertices_[meshes_[m].FirstVertex] = {x1, y1, z1};
    g3d::Face3d& f = faces_[meshes_[m].FirstFace];
    f.A = f.B = f.C = 0;
    meshes_[m].Tag = text;
    return m;
}

int16_t Renderer3d::AddMeshLine3d(float x1, float y1, float z1, float x2, float y2, float z2) {
    const int16_t m = AddMesh(2, 1);
    if (m == 0)
        return 0;
    vertices_[meshes_[m].FirstVertex] = {x1, y1, z1};
    vertices_[meshes_[m].FirstVertex + 1] = {x2, y2, z2};
    g3d::Face3d& f = faces_[meshes_[m].FirstFace];
    f.A = f.B = f.C = 0;
    return m;
}

// Builds rows of steps + 1 points with two triangles per cell. On closed shapes the extra column
// repeats the first one and TrimMesh merges it. The vertex function is called row by row with j
// rising, an order AddMeshPie depends on.
template <class Vertice> int16_t Renderer3d::ringGrid(int rows, int steps, Vertice vertex, bool doubleSided) {
    if (steps <= 0 || rows < 1) {
        ShowError(kErrMesh);
        return 0;
    }
    const int16_t m = AddMesh(0, 0);
    if (m == 0)
        return 0;
    auto fail = [&] {
        ShowError(kErrMesh);
        RemoveMesh(m);
        return int16_t(0);
    };
    const int fv = meshes_[m].FirstVertex, ff = meshes_[m].FirstFace;
    int nv = 0;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= steps + 1; ++j) {
            if (fv + nv > kCapacity)
                return fail();
            vertices_[fv + nv++] = vertex(i, j);
        }
    meshes_[m].VertexCount = int16_t(nv);
    // Index of grid point (i, j), both counted from 1. With steps 4, point (2, 3) is fv + 1 * 5 +
    // 2 = fv + 7.
    auto V = [&](int i, int j) { return int16_t(fv + (i - 1) * (steps + 1) + (j - 1)); };
    int nf = 0;
    auto put = [&](int16_t a, int16_t b, int16_t c) {
        if (ff + nf > kCapacity)
            return false;
        g3d::Face3d& f = faces_[ff + nf++];
        f.A = a;
        f.B = b;
        f.C = c;
        return true;
    };
    for (int i = 1; i < rows; ++i)
        for (int j = 1; j <= steps; ++j) {
            bool ok =
                put(V(i, j), V(i + 1, j), V(i + 1, j + 1)) && put(V(i, j), V(i + 1, j + 1), V(i, j + 1));
            // The same two triangles with their last two corners swapped, so they face the other
            // way while sharing the vertices.
            if (ok && doubleSided)
                ok = put(V(i, j), V(i + 1, j + 1), V(i + 1, j)) && put(V(i, j), V(i, j + 1), V(i + 1, j + 1));
            if (!ok)
                return fail();
        }
    meshes_[m].FaceCount = int16_t(nf);
    TrimMesh(m);
    return FitMesh(m);
}

namespace {
// The step is rounded to Single, so n steps add up to a full turn only within rounding; the
// tolerance in TrimMesh is what joins the seam.
float passo(double giro, int n) {
    return single(giro / n);
}
g3d::Vector3 scala(const g3d::Vector3& v, float s) {
    return g3d::Vector3Scale(v, s);
}
} // namespace

int16_t Renderer3d::AddMeshSphere(float radius, int L, int M) {
    // Zero rows make ringGrid show the error and return 0, before M is used as a divisor.
    if (M <= 0)
        return ringGrid(0, 0, [](int, int) { return g3d::Vector3{}; });
    const float s1 = L > 0 ? passo(6.28318530717958, L) : 0, s2 = passo(g3d::kPi, M);
    return ringGrid(M + 1, L, [&](int i, int j) {
        const float pitch = single((i - 1) * double(s2) - kPiMezzi), yaw = single((j - 1) * double(s1));
        return scala(AnglesToVector({0, pitch, yaw}), radius);
    });
}

int16_t Renderer3d::AddMeshHemisphere(float radius, int L, int M) {
    if (M <= 0)
        return ringGrid(0, 0, [](int, int) { return g3d::Vector3{}; });
    const float s1 = L > 0 ? passo(6.28318530717958, L) : 0, s3 = passo(kPiMezzi, M);
    // Rows 1 to M + 1 take the pitch from -90 to 0 degrees, and the last row is the centre, which
    // closes the flat side. With M = 2 the pitches are -90, -45 and 0.
    return ringGrid(M + 2, L, [&](int i, int j) {
        if (i == M + 2)
            return g3d::Vector3{0, 0, 0};
        const float pitch = single((i - 1) * double(s3) - kPiMezzi), yaw = single((j - 1) * double(s1));
        return scala(AnglesToVector({0, pitch, yaw}), radius);
    });
}

int16_t Renderer3d::AddMeshTorus(float radiusA, float radiusB, int L, int M) {
    if (M <= 0)
        return ringGrid(0, 0, [](int, int) { return g3d::Vector3{}; });
    const float s1 = L > 0 ? passo(6.28318530717958, L) : 0, s4 = passo(6.28318530717958, M);
    return ringGrid(M + 1, L, [&](int i, int j) {
        const float pitch = single((i - 1) * double(s4) - kPiMezzi), yaw = single((j - 1) * double(s1));
        return g3d::Vector3Add(scala(AnglesToVector({0, 0, yaw}), radiusA),
                               scala(AnglesToVector({0, pitch, yaw}), radiusB));
    });
}

int16_t Renderer3d::AddMeshCylinder(float radius, float height, int L) {
    const float s1 = L > 0 ? passo(6.28318530717958, L) : 0;
    // Four rows: top centre, top ring, bottom ring, bottom centre. The centre rows repeat one
    // point, so with L = 8 the 36 grid points trim to 18.
    return ringGrid(4, L, [&](int i, int j) {
        const float yaw = single((j - 1) * double(s1));
        const g3d::Vector3 ring = scala(AnglesToVector({0, 0, yaw}), radius);
        switch (i) {
        case 1:
            return g3d::Vector3{0, height, 0};
        case 2:
            return g3d::Vector3Add({0, height, 0}, ring);
        case 3:
            return ring;
        default:
            return g3d::Vector3{0, 0, 0};
        }
    });
}

int16_t Renderer3d::AddMeshCone(float radius, float height, int L) {
    const float s1 = L > 0 ? passo(6.28318530717958, L) : 0;
    return ringGrid(3, L, [&](int i, int j) {
        const float yaw = single((j - 1) * double(s1));
        if (i == 1)
            return g3d::Vector3{0, height, 0};
        if (i == 2)
            return scala(AnglesToVector({0, 0, yaw}), radius);
        return g3d::Vector3{0, 0, 0};
    });
}

int16_t Renderer3d::AddMeshPie(float radius, float height, float longitudeStart, float longitudeEnd, int L) {
    const float s1 = L > 0 ? passo(6.28318530717958, L) : 0;
    const float start = g3d::DegreesToRadians(longitudeStart), end = g3d::DegreesToRadians(longitudeEnd);
    // The bound to be met next, kept between calls. This works because ringGrid visits the columns
    // in order and rows 1 and 4 return before touching it.
    float target = start;
    return ringGrid(4, L, [&](int i, int j) {
        if (i == 1)
            return g3d::Vector3{0, height, 0};
        if (i == 4)
            return g3d::Vector3{0, 0, 0};
        const float y = i == 2 ? height : 0;
        float yaw = single((j - 1) * double(s1));
        // The first column within one step of a bound moves onto it, so the cut is exact. From 40
        // to 130 degrees with L = 12, column 30 becomes 40, 60 and 90 stay, 120 becomes 130, and
        // the target returns to 40 for the next row.
        if (std::abs(double(yaw) - target) <= s1) {
            yaw = target;
            target = target == start ? end : start;
        }
        // Columns outside the slice fall onto the axis, where TrimMesh merges them; the cells that
        // reach from there to the bounds form the cut walls.
        if (yaw < start || yaw > end)
            return g3d::Vector3{0, y, 0};
        return g3d::Vector3Add({0, y, 0}, scala(AnglesToVector({0, 0, yaw}), radius));
    });
}

int16_t Renderer3d::AddMeshGrid(float x, float z, int xSteps, int zSteps, bool doubleSided) {
    if (xSteps <= 0 || zSteps <= 0)
        return ringGrid(0, 0, [](int, int) { return g3d::Vector3{}; });
    const float dx = passo(x, xSteps), dz = passo(z, zSteps);
    return ringGrid(
        zSteps + 1, xSteps,
        [&](int i, int j) {
            return g3d::Vector3{single((j - 1) * double(dx)), 0, single((i - 1) * double(dz))};
        },
        doubleSided);
}

int16_t Renderer3d::AddMeshGeoSphere(float radius, int iterations) {
    int16_t m = AddMeshSphere(radius, 4, 2);
    for (int k = 0; k < iterations && m != 0; ++k) {
        m = TessellateMeshByEdge(m, 1);
        if (m == 0)
            break;
        const g3d::Mesh3d& mesh = meshes_[m];
        // Edge midpoints lie inside the sphere: between (r, 0, 0) and (0, r, 0) the midpoint is
        // only about 0.71 r from the centre. Each vertex is pushed back out before the next split.
        for (int v = mesh.FirstVertex; v < mesh.FirstVertex + mesh.VertexCount; ++v)
            vertices_[v] = scala(g3d::Vector3Normalize(vertices_[v]), radius);
    }
    return m;
}

int16_t Renderer3d::AddMeshTetrahedron(float radius) {
    const int16_t m = AddMesh(4, 4);
    if (m == 0)
        return 0;
    const int b = meshes_[m].FirstVertex, ff = meshes_[m].FirstFace;
    const g3d::Vector3 p[4] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}};
    for (int i = 0; i < 4; ++i)
        vertices_[b + i] = p[i];
    const int tri[4][3] = {{1, 2, 3}, {1, 0, 2}, {2, 0, 3}, {3, 0, 1}};
    for (int k = 0; k < 4; ++k) {
        faces_[ff + k].A = int16_t(b + tri[k][0]);
        faces_[ff + k].B = int16_t(b + tri[k][1]);
        faces_[ff + k].C = int16_t(b + tri[k][2]);
    }
    CenterMesh(m);
    // Centring has to come first: until then this vertex is the origin and its length is 0.
    // Afterwards the four corners are equally far out, about 0.866, so one measurement is enough
    // and radius 10 scales by about 11.55.
    const float s = single(double(radius) / g3d::Vector3Length(vertices_[b]));
    TransformMesh3d(m, g3d::MatrixScale({s, s, s}));
    return m;
}

int16_t Renderer3d::AddMeshPieGraph(float radius, float height, int L, const std::vector<float>& value,
                                    const std::vector<int32_t>& color) {
    double total = 0;
    for (float v : value)
        total += v;
    if (total == 0 || value.size() != color.size())
        return 0;
    float e = 0;
    int16_t acc = 0;
    for (size_t k = 0; k < value.size(); ++k) {
        const float start = e;
        // Each slice starts where the previous one ended, whether or not that one could be built.
        // Values 1 and 3 give 0 to 90 and 90 to 360 degrees.
        e = single(e + single(value[k] / total * 360));
        const int16_t slice = AddMeshPie(radius, height, start, e, L);
        if (slice == 0)
            continue;
        SetMeshColor3d(slice, g3d::ColorFromLong(color[k]), 0.5f);
        acc = acc == 0 ? slice : AttachMeshes(slice, acc);
    }
    if (acc != 0)
        CenterMesh(acc);
    return acc;
}

// ---- Operations on a mesh

void Renderer3d::TransformMesh3d(int meshIndex, const float va[4], const float vb[4], const float vc[4],
                                 const float vd[4]) {
    TransformMesh3d(meshIndex,
                    g3d::MatrixFromRows({va[0], va[1], va[2], va[3]}, {vb[0], vb[1], vb[2], vb[3]},
                                        {vc[0], vc[1], vc[2], vc[3]}, {vd[0], vd[1], vd[2], vd[3]}));
}

void Renderer3d::CenterMesh(int meshIndex) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const g3d::Mesh3d& m = meshes_[meshIndex];
    if (m.VertexCount <= 0)
        return;
    g3d::Vector3 lo = vertices_[m.FirstVertex], hi = lo;
    for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v) {
        const g3d::Vector3& p = vertices_[v];
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
    }
    // Middle of the bounding box, not the average of the vertices: X from 2 to 10 gives 6, and the
    // mesh moves by -6.
    const g3d::Vector3 c = g3d::Vector3Scale(g3d::Vector3Add(hi, lo), 0.5f);
    TransformMesh3d(meshIndex, g3d::MatrixTranslate(g3d::Vector3Scale(c, -1)));
}

void Renderer3d::SetMeshColor3d(int meshIndex, int32_t color, float alpha) {
    SetMeshColor3d(meshIndex, g3d::ColorFromLong(color), alpha);
}

void Renderer3d::SetMeshColorRandom(int meshIndex) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const g3d::Mesh3d& m = meshes_[meshIndex];
    for (int f = m.FirstFace; f < m.FirstFace + m.FaceCount; ++f) {
        faces_[f].Color = ColorRandom(casuale_);
        faces_[f].Alpha = float(casuale_.prossimo());
    }
}

void Renderer3d::SetMeshBlank(int meshIndex) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const g3d::Mesh3d& m = meshes_[meshIndex];
    for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v)
        vertices_[v] = {};
    for (int f = m.FirstFace; f < m.FirstFace + m.FaceCount; ++f)
        faces_[f] = {};
}

void Renderer3d::InvertMesh(int meshIndex) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const g3d::Mesh3d& m = meshes_[meshIndex];
    // Swapping two corners reverses the winding, which turns the face to look the other way.
    for (int f = m.FirstFace; f < m.FirstFace + m.FaceCount; ++f)
        std::swap(faces_[f].A, faces_[f].B);
}

void Renderer3d::LandscapeMesh(int meshIndex, float height) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const g3d::Mesh3d& m = meshes_[meshIndex];
    for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v)
        vertices_[v].Y = single(casuale_.prossimo() * height);
}

void Renderer3d::RippleMesh(int meshIndex, float waveLength, float amplitude, float shift) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const g3d::Mesh3d& m = meshes_[meshIndex];
    for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v) {
        const double len = g3d::Vector3Length(vertices_[v]);
        // The amplitude is the full height from trough to crest. With waveLength 4, amplitude 2
        // and shift 0, a vertex at distance 1 gives sin(pi / 2) and rises to 1. waveLength
        // divides, so it must not be 0.
        vertices_[v].Y = single(amplitude / 2.0 * std::sin(len / (waveLength / 6.28318530717958) + shift));
    }
}

int16_t Renderer3d::tessellate(int meshIndex, int iterations, bool byEdge) {
    // The runs can grow only at the end of the store, so the mesh moves there first. From here on
    // the caller's old index no longer names it.
    const int16_t m = UnlockMesh(meshIndex);
    if (m == 0)
        return 0;
    g3d::Mesh3d& mesh = meshes_[m];
    const int fv = mesh.FirstVertex, ff = mesh.FirstFace;
    // Both are one more than the counts, so fv + c - 1 and ff + d - 1 are the next free slots:
    // with 4 vertices from slot 10, c is 5 and the next slot is 14.
    int c = mesh.VertexCount + 1, d = mesh.FaceCount + 1;
    auto fail = [&] {
        ShowError(kErrMesh);
        RemoveMesh(m);
        return int16_t(0);
    };
    for (int pass = 0; pass < iterations; ++pass) {
        // Fixed at the start of the pass, so triangles added during it are split only in the next
        // one.
        const int faces = mesh.FaceCount;
        for (int k = 0; k < faces; ++k) {
            g3d::Face3d& face = faces_[ff + k];
            const int16_t A = face.A, B = face.B, C = face.C;
            const int newVertices = byEdge ? 3 : 1, newFaces = byEdge ? 3 : 2;
            if (fv + c - 1 + newVertices - 1 > kCapacity || ff + d - 1 + newFaces - 1 > kCapacity)
                return fail();
            auto setFace = [&](int slot, int16_t a, int16_t b, int16_t cc) {
                faces_[slot].A = a;
                faces_[slot].B = b;
                faces_[slot].C = cc;
            };
            if (!byEdge) {
                const int16_t n = int16_t(fv + c - 1);
                const g3d::Vector3 sum =
                    g3d::Vector3Add(g3d::Vector3Add(vertices_[A], vertices_[B]), vertices_[C]);
                vertices_[n] = {single(sum.X / 3.0), single(sum.Y / 3.0), single(sum.Z / 3.0)};
                setFace(ff + d - 1, B, C, n);
                setFace(ff + d, C, A, n);
                setFace(ff + k, A, B, n);
                c += 1;
                d += 2;
            } else {
                // Four triangles with the old winding replace one. Neighbours each create their
                // own midpoint on a shared edge: a closed mesh of 8 triangles and 6 vertices grows
                // to 30 vertices in one pass, and the final TrimMesh brings it to 18.
                const int16_t ab = int16_t(fv + c - 1), bc = int16_t(ab + 1), ca = int16_t(ab + 2);
                vertices_[ab] = Vector3Lerp(vertices_[A], vertices_[B], 0.5f);
                vertices_[bc] = Vector3Lerp(vertices_[B], vertices_[C], 0.5f);
                vertices_[ca] = Vector3Lerp(vertices_[C], vertices_[A], 0.5f);
                setFace(ff + d - 1, A, ab, ca);
                setFace(ff + d, B, bc, ab);
                setFace(ff + d + 1, C, ca, bc);
                setFace(ff + k, bc, ca, ab);
                c += 3;
                d += 3;
            }
        }
        mesh.VertexCount = int16_t(c - 1);
        mesh.FaceCount = int16_t(d - 1);
    }
    if (byEdge)
        TrimMesh(m);
    return FitMesh(m);
}

int16_t Renderer3d::TessellateMeshByFace(int meshIndex, int iterations) {
    return tessellate(meshIndex, iterations, false);
}

int16_t Renderer3d::TessellateMeshByEdge(int meshIndex, int iterations) {
    return tessellate(meshIndex, iterations, true);
}

int16_t Renderer3d::AbsoluteParent(int meshIndex) const {
    if (!usedMesh(meshIndex))
        return 0;
    // A mesh without a used parent is its own answer. With 5 under 3, 3 under 1 and 1 under none,
    // index 5 gives 1.
    int m = meshIndex;
    // A chain longer than the store is a loop: stop there.
    for (int guard = 0; guard <= kCapacity && usedMesh(meshes_[m].Parent); ++guard)
        m = meshes_[m].Parent;
    return int16_t(m);
}

float Renderer3d::GetCameraFOV(int cameraIndex) {
    // FovTan is the tangent of half the angle and the result is in radians: 1 gives 2 * atan(1),
    // about 1.571 or 90 degrees.
    return single(2 * std::atan(double(camera(cameraIndex).FovTan)));
}

} // namespace qex::v3d
