#include "graphics3d/scene3d.h"

#include <algorithm>
#include <cmath>

namespace g3d {

std::string sceneErrorText(int errorNumber) {
    switch (errorNumber) {
    case kErrMesh:
        return "Unable to allocate memory for mesh!";
    case kErrCamera:
        return "Unable to allocate memory for camera!";
    case kErrLight:
        return "Unable to allocate memory for light!";
    case kErrCamSettings:
        return "Bad camera settings!";
    case kErrLightSettings:
        return "Bad light settings!";
    case kErrIndex:
        return "Index out of range!";
    default:
        return "Unknown error!";
    }
}

Scene3d::Scene3d()
    : vertices_(kCapacity + 1), worldVertices_(kCapacity + 1), cameraVertices_(kCapacity + 1),
      screenVertices_(kCapacity + 1), vertexNormals_(kCapacity + 1), faces_(kCapacity + 1),
      meshes_(kCapacity + 1), cameras_(kCapacity + 1), lights_(kCapacity + 1), vertexColors_(kCapacity + 1),
      faceColors_(kCapacity + 1), depthKeys_(kCapacity + 1), faceOrder_(kCapacity + 1) {}

void Scene3d::ShowError(int errorNumber) const {
    if (onError)
        onError(errorNumber);
}

bool Scene3d::usedMesh(int i) const {
    return i >= 1 && i >= meshRange_.First && i <= meshRange_.LastIndex();
}
bool Scene3d::usedCamera(int i) const {
    return i >= 1 && i >= cameraRange_.First && i <= cameraRange_.LastIndex();
}
bool Scene3d::usedLight(int i) const {
    return i >= 1 && i >= lightRange_.First && i <= lightRange_.LastIndex();
}

const Mesh3d& Scene3d::mesh(int i) const {
    return i >= 0 && i <= kCapacity ? meshes_[i] : scratchMesh_;
}
const Face3d& Scene3d::face(int i) const {
    return faces_.at(size_t(std::clamp(i, 0, kCapacity)));
}
const Vector3& Scene3d::vertex(int i) const {
    return vertices_[size_t(std::clamp(i, 0, kCapacity))];
}
const Vector3& Scene3d::screenVertex(int i) const {
    return screenVertices_[size_t(std::clamp(i, 0, kCapacity))];
}
const Vector3& Scene3d::worldVertex(int i) const {
    return worldVertices_[size_t(std::clamp(i, 0, kCapacity))];
}
const Vector3& Scene3d::cameraVertex(int i) const {
    return cameraVertices_[size_t(std::clamp(i, 0, kCapacity))];
}

Camera3d& Scene3d::camera(int i) {
    if (usedCamera(i))
        return cameras_[i];
    ShowError(kErrIndex);
    scratchCamera_ = {};
    return scratchCamera_;
}

Light3d& Scene3d::light(int i) {
    if (usedLight(i))
        return lights_[i];
    ShowError(kErrIndex);
    scratchLight_ = {};
    return scratchLight_;
}

Mesh3d& Scene3d::meshSettings(int i) {
    if (usedMesh(i))
        return meshes_[i];
    ShowError(kErrIndex);
    scratchMesh_ = {};
    return scratchMesh_;
}

bool Scene3d::setVertex(int i, const Vector3& v) {
    if (i < 1 || i > kCapacity) {
        ShowError(kErrIndex);
        return false;
    }
    vertices_[i] = v;
    return true;
}

bool Scene3d::setFace(int i, int16_t a, int16_t b, int16_t c) {
    auto ok = [](int v) { return v >= 1 && v <= kCapacity; };
    if (i < 1 || i > kCapacity || !ok(a) || !ok(b) || !ok(c)) {
        ShowError(kErrIndex);
        return false;
    }
    faces_[i].A = a;
    faces_[i].B = b;
    faces_[i].C = c;
    return true;
}

void Scene3d::InitializeScene() {
    meshRange_.First = 1;
    cameraRange_.First = 1;
    lightRange_.First = 1;
}

namespace {
int16_t nextSlot(const IndexRange& r) {
    const int next = r.LastIndex() + 1;
    return next > kCapacity || r.First < 1 ? int16_t{0} : int16_t(next);
}
} // namespace

int16_t Scene3d::AllocateMesh() const {
    return nextSlot(meshRange_);
}
int16_t Scene3d::AllocateCamera() const {
    return nextSlot(cameraRange_);
}
int16_t Scene3d::AllocateLight() const {
    return nextSlot(lightRange_);
}

int16_t Scene3d::allocateRun(int n, bool faces) const {
    if (n < 0 || n > kCapacity)
        return 0;
    auto first = [&](const Mesh3d& m) { return faces ? m.FirstFace : m.FirstVertex; };
    auto last = [&](const Mesh3d& m) {
        return (faces ? m.FirstFace + m.FaceCount : m.FirstVertex + m.VertexCount) - 1;
    };
    const int lo = meshRange_.First, hi = meshRange_.LastIndex();
    if (n != 0) {
        // First fit in front of an existing run.
        for (int i = lo; i <= hi; ++i) {
            int below = 0;
            for (int j = lo; j <= hi; ++j)
                if (first(meshes_[j]) < first(meshes_[i]))
                    below = std::max(below, last(meshes_[j]));
            if (first(meshes_[i]) - below - 1 >= n)
                return int16_t(below + 1);
        }
    }
    int top = 0;
    for (int j = lo; j <= hi; ++j)
        top = std::max(top, last(meshes_[j]));
    return top + n > kCapacity ? int16_t{0} : int16_t(top + 1);
}

int16_t Scene3d::AllocateVertices(int n) const {
    return allocateRun(n, false);
}
int16_t Scene3d::AllocateFaces(int n) const {
    return allocateRun(n, true);
}

int16_t Scene3d::AddMesh(int vertexCount, int faceCount) {
    const int16_t m = AllocateMesh();
    const int16_t v = AllocateVertices(vertexCount);
    const int16_t f = AllocateFaces(faceCount);
    if (m == 0 || v == 0 || f == 0) {
        ShowError(kErrMesh);
        return 0;
    }
    Mesh3d& mesh = meshes_[m];
    mesh = {};
    mesh.FirstVertex = v;
    mesh.VertexCount = int16_t(vertexCount);
    mesh.FirstFace = f;
    mesh.FaceCount = int16_t(faceCount);
    mesh.Scale = Vector3One();
    mesh.Changed = kTrue;
    mesh.Visible = kTrue;
    ++meshRange_.Count;
    return m;
}

int16_t Scene3d::AddMeshBox3d(const Vector3& size) {
    const int16_t m = AddMesh(8, 12);
    if (m == 0)
        return 0;
    const float X = size.X, Y = size.Y, Z = size.Z;
    const Vector3 pts[8] = {{0, 0, 0}, {X, 0, 0}, {X, 0, Z}, {0, 0, Z},
                            {0, Y, 0}, {X, Y, 0}, {X, Y, Z}, {0, Y, Z}};
    static constexpr int16_t tri[12][3] = {{0, 4, 5}, {0, 5, 1}, {1, 5, 6}, {1, 6, 2}, {2, 6, 7}, {2, 7, 3},
                                           {3, 7, 4}, {3, 4, 0}, {3, 0, 1}, {3, 1, 2}, {4, 7, 6}, {4, 6, 5}};
    const Mesh3d& mesh = meshes_[m];
    for (int i = 0; i < 8; ++i)
        vertices_[mesh.FirstVertex + i] = pts[i];
    for (int i = 0; i < 12; ++i) {
        Face3d& f = faces_[mesh.FirstFace + i];
        f.A = int16_t(mesh.FirstVertex + tri[i][0]);
        f.B = int16_t(mesh.FirstVertex + tri[i][1]);
        f.C = int16_t(mesh.FirstVertex + tri[i][2]);
    }
    return m;
}

int16_t Scene3d::AttachMeshes(int meshIndexA, int meshIndexB) {
    if (!usedMesh(meshIndexA) || !usedMesh(meshIndexB) || meshIndexA == meshIndexB) {
        ShowError(kErrIndex);
        return 0;
    }
    const Mesh3d a = meshes_[meshIndexA], b = meshes_[meshIndexB];
    const int16_t n = AddMesh(a.VertexCount + b.VertexCount, a.FaceCount + b.FaceCount);
    if (n == 0)
        return 0;
    const Mesh3d& m = meshes_[n];
    for (int i = 0; i < a.VertexCount; ++i)
        vertices_[m.FirstVertex + i] = vertices_[a.FirstVertex + i];
    for (int i = 0; i < b.VertexCount; ++i)
        vertices_[m.FirstVertex + a.VertexCount + i] = vertices_[b.FirstVertex + i];
    auto copyFaces = [&](const Mesh3d& src, int to, int shift) {
        for (int i = 0; i < src.FaceCount; ++i) {
            Face3d f = faces_[src.FirstFace + i];
            f.A = int16_t(f.A + shift);
            f.B = int16_t(f.B + shift);
            f.C = int16_t(f.C + shift);
            faces_[to + i] = f;
        }
    };
    copyFaces(a, m.FirstFace, m.FirstVertex - a.FirstVertex);
    copyFaces(b, m.FirstFace + a.FaceCount, m.FirstVertex + a.VertexCount - b.FirstVertex);
    // Removing the higher index first keeps the lower one valid whichever
    // order the caller passed them in.
    RemoveMesh(std::max(meshIndexA, meshIndexB));
    RemoveMesh(std::min(meshIndexA, meshIndexB));
    return int16_t(n - 2);
}

void Scene3d::TransformMesh3d(int meshIndex, const Matrix4& m) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const Mesh3d& mesh = meshes_[meshIndex];
    for (int i = 0; i < mesh.VertexCount; ++i)
        vertices_[mesh.FirstVertex + i] = Vector3Transform(vertices_[mesh.FirstVertex + i], m);
}

void Scene3d::SetMeshColor3d(int meshIndex, const ColorRGB& color, float alpha) {
    if (!usedMesh(meshIndex))
        return ShowError(kErrIndex);
    const Mesh3d& mesh = meshes_[meshIndex];
    for (int i = 0; i < mesh.FaceCount; ++i) {
        faces_[mesh.FirstFace + i].Color = color;
        faces_[mesh.FirstFace + i].Alpha = alpha;
    }
}

void Scene3d::RemoveMesh(int r) {
    if (!usedMesh(r))
        return ShowError(kErrIndex);
    const int last = meshRange_.LastIndex();
    for (int i = meshRange_.First; i <= last; ++i) {
        if (i == r || meshes_[i].Parent == 0)
            continue;
        if (meshes_[i].Parent == r)
            meshes_[i].Parent = 0;
        if (meshes_[i].Parent > r)
            --meshes_[i].Parent;
    }
    for (int i = r; i < last; ++i)
        meshes_[i] = meshes_[i + 1];
    meshes_[last] = {};
    --meshRange_.Count;
}

void Scene3d::ClearMeshes(int meshIgnore) {
    for (int i = meshRange_.LastIndex(); i >= meshRange_.First && i >= 1; --i)
        if (i != meshIgnore)
            RemoveMesh(i);
}

int16_t Scene3d::AddCamera() {
    const int16_t c = AllocateCamera();
    if (c == 0) {
        ShowError(kErrCamera);
        return 0;
    }
    ++cameraRange_.Count;
    Camera3d& cam = cameras_[c];
    cam = {};
    SetCameraFOV(c, DegreesToRadians(60));
    cam.NearPlane = 1;
    cam.FarPlane = 1600;
    cam.FadeNear = 1;
    cam.FadeFar = 1600;
    cam.Changed = kTrue;
    return c;
}

void Scene3d::RemoveCamera(int cameraIndex) {
    if (!usedCamera(cameraIndex))
        return ShowError(kErrIndex);
    const int last = cameraRange_.LastIndex();
    for (int i = cameraIndex; i < last; ++i)
        cameras_[i] = cameras_[i + 1];
    cameras_[last] = {};
    --cameraRange_.Count;
}

void Scene3d::ClearCameras(int cameraIgnore) {
    for (int i = cameraRange_.LastIndex(); i >= cameraRange_.First && i >= 1; --i)
        if (i != cameraIgnore)
            RemoveCamera(i);
}

int16_t Scene3d::AddLight() {
    const int16_t l = AllocateLight();
    if (l == 0) {
        ShowError(kErrLight);
        return 0;
    }
    ++lightRange_.Count;
    Light3d& light = lights_[l];
    light = {};
    light.Color = ColorFromLong(0xFFFFFF);
    light.FalloffNear = 1;
    light.FalloffFar = 1600;
    light.Enabled = kTrue;
    return l;
}

void Scene3d::RemoveLight(int lightIndex) {
    if (!usedLight(lightIndex))
        return ShowError(kErrIndex);
    const int last = lightRange_.LastIndex();
    for (int i = lightIndex; i < last; ++i)
        lights_[i] = lights_[i + 1];
    lights_[last] = {};
    --lightRange_.Count;
}

void Scene3d::ClearLights(int lightIgnore) {
    for (int i = lightRange_.LastIndex(); i >= lightRange_.First && i >= 1; --i)
        if (i != lightIgnore)
            RemoveLight(i);
}

void Scene3d::ResetScene(int meshIgnore, int cameraIgnore, int lightIgnore) {
    ClearMeshes(meshIgnore);
    ClearCameras(cameraIgnore);
    ClearLights(lightIgnore);
}

void Scene3d::SetCameraFOV(int cameraIndex, float angle) {
    if (!usedCamera(cameraIndex))
        return ShowError(kErrIndex);
    cameras_[cameraIndex].FovTan = float(std::tan(double(angle) / 2));
}

void Scene3d::OrbitCamera3d(int cameraIndex, const Vector3& origin, float radius, float longitude,
                            float latitude) {
    if (!usedCamera(cameraIndex))
        return ShowError(kErrIndex);
    Camera3d& cam = cameras_[cameraIndex];
    const Vector3 d = DirectionFromAngles({0, latitude, -longitude});
    cam.Position = Vector3Add(origin, Vector3Scale(d, -radius));
    cam.Rotation.Y = latitude;
    cam.Rotation.Z = -longitude;
    cam.Changed = kTrue;
}

} // namespace g3d
