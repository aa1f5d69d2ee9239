#pragma once
// The renderer of a calculation window's 3D view: the shared scene store and
// frame drawing, plus the store operations, mesh shapes and camera and light
// accessors the attenuation program's view offers, and the view state the
// window keeps in it. Every index is checked: one outside what is in use is
// reported as error 6 and changes nothing.

#include "graphics3d/scene3d.h"
#include "qex/vista3d/matematica3d.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qex::v3d {

class Renderer3d : public g3d::Scene3d {
public:
    // View state kept for the window.
    int16_t Mycamera = 0;
    int16_t Mylight = 0;
    float OrbitLongitude = 0;
    float OrbitLatitude = 0;
    float OrbitRadius = 0;
    float OrbitSpeed = 0;
    float DollySpeed = 0;
    int16_t BeginRenderLoop = g3d::kFalse;
    int16_t RefreshScene = g3d::kFalse;
    int16_t LastFaceOver = 0;

    // Copies: the new index, 0 when there is no room.
    int16_t CopyMesh(int meshIndex);
    int16_t CopyCamera(int cameraIndex);
    int16_t CopyLight(int lightIndex);

    void RemoveFace(int faceIndex);
    void RemoveVertex(int vertexIndex, int substitute);

    // Lookups, 0 for none. Tags compare case-blind.
    [[nodiscard]] int16_t MeshByTag(const std::string& text) const;
    [[nodiscard]] int16_t CameraByTag(const std::string& text) const;
    [[nodiscard]] int16_t LightByTag(const std::string& text) const;
    [[nodiscard]] int16_t MeshByVertex(int vertexIndex) const;
    [[nodiscard]] int16_t MeshByFace(int faceIndex) const;
    [[nodiscard]] int16_t FaceByVertex(int vertexIndex) const;
    [[nodiscard]] bool IsVertexInMesh(int vertexIndex, int meshIndex) const;
    [[nodiscard]] bool IsFaceInMesh(int faceIndex, int meshIndex) const;
    [[nodiscard]] bool IsVertexInFace(int vertexIndex, int faceIndex) const;

    // Run maintenance: each returns the mesh's index after the move, 0 on failure.
    int16_t UnlockMesh(int meshIndex);
    int16_t TrimMesh(int meshIndex);
    int16_t FitMesh(int meshIndex);

    // Shapes: the new mesh's index, 0 when there was no room (error 1 shown).
    using g3d::Scene3d::AddMeshBox3d;
    int16_t AddMeshBox3d(float x, float y, float z) { return AddMeshBox3d(g3d::Vector3{x, y, z}); }
    int16_t AddMeshText3d(const std::string& text, float x1, float y1, float z1);
    int16_t AddMeshLine3d(float x1, float y1, float z1, float x2, float y2, float z2);
    int16_t AddMeshSphere(float radius, int longitudeSteps, int latitudeSteps);
    int16_t AddMeshHemisphere(float radius, int longitudeSteps, int latitudeSteps);
    int16_t AddMeshTorus(float radiusA, float radiusB, int longitudeSteps, int latitudeSteps);
    int16_t AddMeshCylinder(float radius, float height, int longitudeSteps);
    int16_t AddMeshCone(float radius, float height, int longitudeSteps);
    int16_t AddMeshPie(float radius, float height, float longitudeStart, float longitudeEnd,
                       int longitudeSteps);
    int16_t AddMeshGrid(float x, float z, int xSteps, int zSteps, bool doubleSided);
    int16_t AddMeshGeoSphere(float radius, int iterations);
    int16_t AddMeshTetrahedron(float radius);
    // Values summing to 0 make nothing and give 0.
    int16_t AddMeshPieGraph(float radius, float height, int longitudeSteps, const std::vector<float>& value,
                            const std::vector<int32_t>& color);

    // Operations on a mesh.
    using g3d::Scene3d::TransformMesh3d;
    void TransformMesh3d(int meshIndex, const float va[4], const float vb[4], const float vc[4],
                         const float vd[4]);
    void CenterMesh(int meshIndex);
    using g3d::Scene3d::SetMeshColor3d;
    void SetMeshColor3d(int meshIndex, int32_t color, float alpha);
    void SetMeshColorRandom(int meshIndex);
    void SetMeshBlank(int meshIndex);
    void InvertMesh(int meshIndex);
    void LandscapeMesh(int meshIndex, float height);
    void RippleMesh(int meshIndex, float waveLength, float amplitude, float shift);
    int16_t TessellateMeshByFace(int meshIndex, int iterations);
    int16_t TessellateMeshByEdge(int meshIndex, int iterations);
    [[nodiscard]] int16_t AbsoluteParent(int meshIndex) const;

    // Cameras and lights.
    [[nodiscard]] float GetCameraFOV(int cameraIndex);
    [[nodiscard]] float GetVCameraOriginx(int cameraIndex) { return camera(cameraIndex).Position.X; }
    [[nodiscard]] float GetVCameraOriginy(int cameraIndex) { return camera(cameraIndex).Position.Y; }
    [[nodiscard]] float GetVCameraOriginz(int cameraIndex) { return camera(cameraIndex).Position.Z; }
    void SetVCameraZoom(int cameraIndex, int zoom) { camera(cameraIndex).Zoom = float(zoom); }
    void SetVCameraDrawStile(int cameraIndex, int drawStyle) {
        camera(cameraIndex).DrawStyle = int16_t(drawStyle);
    }
    void SetVCameraColorCorrect(int cameraIndex, bool correct) {
        camera(cameraIndex).ColorCorrect = correct ? g3d::kTrue : g3d::kFalse;
    }
    void SetVLightOrigin(int lightIndex, float x, float y, float z) {
        light(lightIndex).Position = {x, y, z};
    }
    [[nodiscard]] float GetVLightOriginx(int lightIndex) { return light(lightIndex).Position.X; }
    [[nodiscard]] float GetVLightOriginy(int lightIndex) { return light(lightIndex).Position.Y; }
    [[nodiscard]] float GetVLightOriginz(int lightIndex) { return light(lightIndex).Position.Z; }

private:
    [[nodiscard]] bool inRun(int index, int first, int count) const {
        return index >= first && index < first + count;
    }
    // Ring-grid shapes: rows of (steps + 1) vertices from vertex(i, j), then trim and fit.
    template <class Vertice> int16_t ringGrid(int rows, int steps, Vertice vertex, bool doubleSided = false);
    int16_t tessellate(int meshIndex, int iterations, bool byEdge);
    // Copies a mesh's vertices and faces (corners moved along) into mesh n's
    // runs, then its record, keeping n's run starts.
    void copiaInBlocco(const g3d::Mesh3d& src, int n);

    Casuale casuale_{7};
};

} // namespace qex::v3d
