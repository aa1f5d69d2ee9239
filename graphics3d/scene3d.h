#pragma once
// The scene store of the software renderer: fixed arrays of vertices, faces,
// meshes, cameras and lights (slots 1..kCapacity, slot 0 never used), the
// operations that fill and empty them, and RenderImage, which draws the scene
// as one camera sees it into a RasterImage. Flags are 16-bit True = -1.

#include "graphics3d/maths3d.h"
#include "graphics3d/raster.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace g3d {

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;
inline constexpr int kCapacity = 10000;

struct IndexRange {
    int16_t First = 0;
    int16_t Count = 0;
    [[nodiscard]] int LastIndex() const { return First + Count - 1; }
};

struct Face3d {
    int16_t A = 0, B = 0, C = 0;
    ColorRGB Color;
    float Alpha = 0;
};

struct Mesh3d {
    int16_t FirstVertex = 0, VertexCount = 0, FirstFace = 0, FaceCount = 0;
    Vector3 Scale, Rotation, Position;
    int16_t Parent = 0;
    int16_t Changed = kFalse;
    Matrix4 WorldMatrix;
    int16_t Visible = kFalse;
    std::string Tag;
};

struct Camera3d {
    float FovTan = 0;
    float NearPlane = 0, FarPlane = 0;
    float FadeNear = 0, FadeFar = 0;
    Vector3 Rotation, Position;
    int16_t Changed = kFalse;
    Matrix4 ViewMatrix;
    int16_t ShowBackFaces = kFalse, Specular = kFalse, DistanceFade = kFalse, ColorCorrect = kFalse;
    ColorRGB FadeColor;
    int16_t DrawStyle = 0;
    int16_t Orthographic = kFalse;
    float Zoom = 0;
    std::string Tag;
};

struct Light3d {
    ColorRGB Color;
    float FalloffNear = 0, FalloffFar = 0;
    Vector3 Rotation, Position;
    float ConeInner = 0, ConeOuter = 0;
    int16_t Enabled = kFalse;
    std::string Tag;
};

// Error numbers of the engine's own message boxes (title "Error").
enum SceneError : int {
    kErrMesh = 1,
    kErrCamera = 2,
    kErrLight = 3,
    kErrCamSettings = 4,
    kErrLightSettings = 5,
    kErrIndex = 6, // an index argument outside the used slots
};
[[nodiscard]] std::string sceneErrorText(int errorNumber);

class Scene3d {
public:
    Scene3d();

    // Where ShowError's boxes go; the window layer shows them, tests record
    // them. Unset, errors are dropped.
    std::function<void(int errorNumber)> onError;
    void ShowError(int errorNumber) const;

    // Lists of what the scene holds (read-only views for callers and tests).
    [[nodiscard]] const IndexRange& MeshRange() const { return meshRange_; }
    [[nodiscard]] const IndexRange& CameraRange() const { return cameraRange_; }
    [[nodiscard]] const IndexRange& LightRange() const { return lightRange_; }
    [[nodiscard]] const Mesh3d& mesh(int i) const;
    [[nodiscard]] const Face3d& face(int i) const;
    [[nodiscard]] const Vector3& vertex(int i) const;
    [[nodiscard]] const Vector3& screenVertex(int i) const;
    [[nodiscard]] const Vector3& worldVertex(int i) const;
    [[nodiscard]] const Vector3& cameraVertex(int i) const;
    [[nodiscard]] const std::vector<int16_t>& FaceOrder() const { return faceOrder_; }
    [[nodiscard]] const std::vector<float>& DepthKeys() const { return depthKeys_; }
    // Cameras and lights are written directly by their users; a bad index
    // gives a scratch record and reports error 6.
    Camera3d& camera(int i);
    Light3d& light(int i);
    // Direct access to a mesh's settings (position, parent, visibility, tag).
    Mesh3d& meshSettings(int i);
    // Vertices and faces of a mesh for builders of other shapes.
    bool setVertex(int i, const Vector3& v);
    bool setFace(int i, int16_t a, int16_t b, int16_t c);

    void InitializeScene();
    [[nodiscard]] int16_t AllocateMesh() const;
    [[nodiscard]] int16_t AllocateCamera() const;
    [[nodiscard]] int16_t AllocateLight() const;
    [[nodiscard]] int16_t AllocateVertices(int n) const;
    [[nodiscard]] int16_t AllocateFaces(int n) const;
    int16_t AddMesh(int vertexCount, int faceCount);
    int16_t AddMeshBox3d(const Vector3& size);
    int16_t AttachMeshes(int meshIndexA, int meshIndexB);
    void TransformMesh3d(int meshIndex, const Matrix4& m);
    void SetMeshColor3d(int meshIndex, const ColorRGB& color, float alpha);
    void RemoveMesh(int meshIndex);
    void ClearMeshes(int meshIgnore);
    int16_t AddCamera();
    void RemoveCamera(int cameraIndex);
    void ClearCameras(int cameraIgnore);
    int16_t AddLight();
    void RemoveLight(int lightIndex);
    void ClearLights(int lightIgnore);
    void ResetScene(int meshIgnore, int cameraIgnore, int lightIgnore);
    void SetCameraFOV(int cameraIndex, float angle);
    void OrbitCamera3d(int cameraIndex, const Vector3& origin, float radius, float longitude, float latitude);

    // One frame: the five stages below in order; an arithmetic fault ends
    // the frame quietly where it happened. False when the frame stopped short.
    bool RenderImage(RasterImage& canvas, int cameraIndex);
    void AlignMeshesToWorld();
    void AlignWorldToCamera(int cameraIndex);
    void ProjectScene(const RasterImage& canvas, int cameraIndex);
    void SortFaces(int cameraIndex);
    void DrawScene(RasterImage& canvas, int cameraIndex);
    [[nodiscard]] ColorRGB ShadeColor(const Vector3& p, const Vector3& n, int faceIndex, int cameraIndex);
    [[nodiscard]] Vector3 FaceCenter(int f) const;
    [[nodiscard]] Vector3 FaceNormal(int f) const;

protected:
    // The store itself, open to renderers that add operations of their own.
    [[nodiscard]] bool usedMesh(int i) const;
    [[nodiscard]] bool usedCamera(int i) const;
    [[nodiscard]] bool usedLight(int i) const;
    [[nodiscard]] int16_t allocateRun(int n, bool faces) const;
    void fillFace(RasterImage& canvas, int f, const ColorRGB& c);
    void fillFaceGradient(RasterImage& canvas, int f, const ColorRGB& a, const ColorRGB& b,
                          const ColorRGB& c);
    [[nodiscard]] ScreenPoint screenPoint(int v) const { return Vector3ToPoint(screenVertices_[v]); }

    std::vector<Vector3> vertices_, worldVertices_, cameraVertices_, screenVertices_, vertexNormals_;
    std::vector<Face3d> faces_;
    std::vector<Mesh3d> meshes_;
    std::vector<Camera3d> cameras_;
    std::vector<Light3d> lights_;
    std::vector<ColorRGB> vertexColors_, faceColors_;
    std::vector<float> depthKeys_;
    std::vector<int16_t> faceOrder_;
    IndexRange meshRange_, cameraRange_, lightRange_;
    Camera3d scratchCamera_;
    Light3d scratchLight_;
    Mesh3d scratchMesh_;
    static constexpr uint32_t kSortSeed = 12345;
};

// Sorts keys[lo..hi] ascending and carries order[] along, with a random pivot.
void QuickSortFaces(std::vector<float>& keys, std::vector<int16_t>& order, int lo, int hi,
                    uint32_t& randomState);

} // namespace g3d
