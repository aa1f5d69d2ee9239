// The five stages of a frame: world, camera, projection, face sort, drawing.
#include "graphics3d/scene3d.h"

#include <algorithm>
#include <cmath>

namespace g3d {

namespace {

Matrix4 ProjectionMatrix(float t, float nearP, float farP, float sx, float sy, float cx, float cy, bool ortho,
                         float zoom) {
    if (ortho) {
        return MatrixFromRows({zoom, 0, 0, 0}, {0, -zoom, 0, 0},
                              {0, 0, float(1.0 / (double(farP) - nearP)), 0},
                              {cx, cy, float(-double(nearP) / (double(farP) - nearP)), 1});
    }
    const float k = float(double(t) / nearP);
    return MatrixFromRows({sx, 0, 0, 0}, {0, -sy, 0, 0},
                          {float(double(k) * cx), float(double(k) * cy),
                           float(double(farP) * t / (double(nearP) * (double(farP) - nearP))), k},
                          {0, 0, float(-double(farP) * t / (double(farP) - nearP)), 0});
}

uint16_t nextRandom(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return uint16_t((state >> 16) & 0x7FFF);
}

Matrix4 orientation(const Vector3& scale, const Vector3& rotation, const Vector3& position) {
    Matrix4 m = MatrixMultiply(MatrixIdentity(), MatrixScale(scale));
    m = MatrixMultiply(m, MatrixRotate(3, rotation.X));
    m = MatrixMultiply(m, MatrixRotate(1, rotation.Y));
    m = MatrixMultiply(m, MatrixRotate(2, rotation.Z));
    return MatrixMultiply(m, MatrixTranslate(position));
}

} // namespace

void QuickSortFaces(std::vector<float>& keys, std::vector<int16_t>& order, int lo, int hi,
                    uint32_t& randomState) {
    while (lo < hi) {
        auto swap = [&](int i, int j) {
            std::swap(keys[i], keys[j]);
            std::swap(order[i], order[j]);
        };
        if (hi - lo == 1) {
            if (keys[lo] > keys[hi])
                swap(lo, hi);
            return;
        }
        const int pivotAt = lo + int(nextRandom(randomState) / 32768.0 * (hi - lo + 1));
        swap(pivotAt, hi);
        const float pivot = keys[hi];
        int i = lo, j = hi;
        do {
            while (keys[i] <= pivot && i < j)
                ++i;
            while (keys[j] >= pivot && j > i)
                --j;
            if (i < j)
                swap(i, j);
        } while (i < j);
        swap(i, hi);
        // The shorter side by recursion, the longer by the loop: bounded depth.
        if (i - lo < hi - i) {
            QuickSortFaces(keys, order, lo, i - 1, randomState);
            lo = i + 1;
        } else {
            QuickSortFaces(keys, order, i + 1, hi, randomState);
            hi = i - 1;
        }
    }
}

Vector3 Scene3d::FaceCenter(int f) const {
    const Face3d& face = faces_.at(f);
    const Vector3 sum = Vector3Add(Vector3Add(worldVertices_.at(face.A), worldVertices_.at(face.B)),
                                   worldVertices_.at(face.C));
    return Vector3Scale(sum, float(1.0 / 3.0));
}

Vector3 Scene3d::FaceNormal(int f) const {
    const Face3d& face = faces_.at(f);
    const Vector3& a = worldVertices_.at(face.A);
    return Vector3Cross(Vector3Subtract(worldVertices_.at(face.B), a),
                        Vector3Subtract(worldVertices_.at(face.C), a));
}

void Scene3d::AlignMeshesToWorld() {
    const int lo = meshRange_.First, hi = meshRange_.LastIndex();
    for (int i = lo; i <= hi; ++i)
        if (meshes_.at(meshes_[i].Parent).Changed == kTrue)
            meshes_[i].Changed = kTrue;
    for (int i = lo; i <= hi; ++i) {
        Mesh3d& m = meshes_[i];
        if (m.Changed == kTrue) {
            m.Changed = kFalse;
            m.WorldMatrix = orientation(m.Scale, m.Rotation, m.Position);
            const Matrix4& parent = meshes_.at(m.Parent).WorldMatrix;
            if (!MatrixEqual(parent, MatrixZero()))
                m.WorldMatrix = MatrixMultiply(m.WorldMatrix, parent);
        }
        for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v)
            worldVertices_.at(v) = Vector3Transform(vertices_.at(v), m.WorldMatrix);
    }
}

void Scene3d::AlignWorldToCamera(int cameraIndex) {
    Camera3d& cam = cameras_.at(cameraIndex);
    for (int i = meshRange_.First; i <= meshRange_.LastIndex(); ++i) {
        if (cam.Changed == kTrue) {
            cam.Changed = kFalse;
            cam.ViewMatrix = MatrixInverse(orientation(Vector3One(), cam.Rotation, cam.Position));
        }
        const Mesh3d& m = meshes_[i];
        for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v)
            cameraVertices_.at(v) = Vector3Transform(worldVertices_.at(v), cam.ViewMatrix);
    }
}

void Scene3d::ProjectScene(const RasterImage& canvas, int cameraIndex) {
    const Camera3d& cam = cameras_.at(cameraIndex);
    const float cx = float(canvas.width() / 2.0), cy = float(canvas.height() / 2.0);
    const float s = std::max(cx, cy);
    Matrix4 p = MatrixZero();
    if (cam.NearPlane > 0 && cam.NearPlane < cam.FarPlane)
        p = ProjectionMatrix(float(double(cam.NearPlane) * cam.FovTan), cam.NearPlane, cam.FarPlane, s, s, cx,
                             cy, cam.Orthographic == kTrue, cam.Zoom);
    else
        ShowError(kErrCamSettings);
    for (int i = meshRange_.First; i <= meshRange_.LastIndex(); ++i) {
        const Mesh3d& m = meshes_[i];
        if (m.Visible != kTrue)
            continue;
        for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v) {
            const Vector4 q = Vector3TransformW(cameraVertices_.at(v), p);
            if (q.W != 0)
                screenVertices_.at(v) = Vector3Scale(Vector4ToVector3(q), float(1.0 / q.W));
        }
    }
}

void Scene3d::SortFaces(int cameraIndex) {
    const Camera3d& cam = cameras_.at(cameraIndex);
    const Vector3 eyeBack = Vector3Subtract(cam.Position, DirectionFromAngles(cam.Rotation));
    int k = 0;
    for (int i = meshRange_.First; i <= meshRange_.LastIndex(); ++i) {
        const Mesh3d& m = meshes_[i];
        if (m.Visible != kTrue)
            continue;
        for (int f = m.FirstFace; f < m.FirstFace + m.FaceCount; ++f) {
            const Face3d& face = faces_.at(f);
            // A corner at or behind the eye would project mirrored across the
            // picture: such a face is left out rather than drawn as garbage.
            if (cam.Orthographic != kTrue &&
                (cameraVertices_.at(face.A).Z <= 0 || cameraVertices_.at(face.B).Z <= 0 ||
                 cameraVertices_.at(face.C).Z <= 0))
                continue;
            const Vector3 n = FaceNormal(f);
            const float c1 = Vector3CosAngle(Vector3Subtract(cam.Position, FaceCenter(f)), n);
            const float c2 = Vector3CosAngle(eyeBack, n);
            if (c1 > 0 || (cam.Orthographic == kTrue && c2 > 0) || cam.ShowBackFaces == kTrue) {
                depthKeys_.at(k) = -(screenVertices_.at(face.A).Z + screenVertices_.at(face.B).Z +
                                     screenVertices_.at(face.C).Z);
                faceOrder_.at(k) = int16_t(f);
                ++k;
            }
        }
    }
    for (int j = k; j < int(faceOrder_.size()) && faceOrder_[j] != 0; ++j)
        faceOrder_[j] = 0;
    // The pivots start from the same seed every frame, so that a scene drawn
    // twice gives the same picture even where faces tie.
    uint32_t randomState = kSortSeed;
    QuickSortFaces(depthKeys_, faceOrder_, 0, k - 1, randomState);
}

ColorRGB Scene3d::ShadeColor(const Vector3& p, const Vector3& n, int faceIndex, int cameraIndex) {
    const Face3d& face = faces_.at(faceIndex);
    const Camera3d& cam = cameras_.at(cameraIndex);
    ColorRGB acc;
    for (int i = lightRange_.First; i <= lightRange_.LastIndex(); ++i) {
        const Light3d& l = lights_.at(i);
        if (l.Enabled != kTrue)
            continue;
        float spot = 1;
        if (l.ConeOuter > 0) {
            spot = std::max(0.0f,
                            Vector3CosAngle(DirectionFromAngles(l.Rotation), Vector3Subtract(p, l.Position)));
            if (l.ConeOuter == l.ConeInner)
                ShowError(kErrLightSettings);
            else
                spot = std::clamp(float((double(l.ConeOuter) - spot) / (double(l.ConeOuter) - l.ConeInner)),
                                  0.0f, 1.0f);
        }
        const float diffuse = std::max(0.0f, Vector3CosAngle(Vector3Subtract(l.Position, p), n));
        float spec = 0;
        if (cam.Specular == kTrue)
            spec = std::max(0.0f, Vector3CosAngle(Vector3Reflect(Vector3Subtract(p, l.Position), n),
                                                  Vector3Subtract(cam.Position, p)));
        float att = 1;
        if (cam.DistanceFade == kTrue) {
            if (l.FalloffFar == l.FalloffNear)
                ShowError(kErrLightSettings);
            else
                att = std::clamp(float((double(l.FalloffFar) - Vector3Distance(p, l.Position)) /
                                       (double(l.FalloffFar) - l.FalloffNear)),
                                 0.0f, 1.0f);
        }
        if (cam.ColorCorrect == kTrue)
            acc = ColorAdd(acc, ColorScale(ColorAdd(ColorScale(face.Color, diffuse),
                                                    ColorScale(l.Color, float(double(spec) * face.Alpha))),
                                           float(double(spot) * att)));
        else
            acc =
                ColorAdd(acc, ColorScale(l.Color, float((double(spec) * face.Alpha + diffuse) * att * spot)));
    }
    acc.R = std::min<int16_t>(acc.R, 255);
    acc.G = std::min<int16_t>(acc.G, 255);
    acc.B = std::min<int16_t>(acc.B, 255);
    float fade = 1;
    if (cam.DistanceFade == kTrue) {
        if (cam.FadeFar == cam.FadeNear)
            ShowError(kErrCamSettings);
        else
            fade = std::clamp(float((double(cam.FadeFar) - Vector3Distance(p, cam.Position)) /
                                    (double(cam.FadeFar) - cam.FadeNear)),
                              0.0f, 1.0f);
    }
    if (cam.ColorCorrect == kTrue)
        return ColorBlend(cam.FadeColor, acc, fade);
    return ColorBlend(cam.FadeColor, ColorBlend(face.Color, acc, face.Alpha), fade);
}

void Scene3d::fillFace(RasterImage& canvas, int f, const ColorRGB& c) {
    const Face3d& face = faces_.at(f);
    canvas.fillColor = RasterImage::fromLong(ColorToLong(c));
    const ScreenPoint pts[3] = {screenPoint(face.A), screenPoint(face.B), screenPoint(face.C)};
    canvas.polygon(pts);
}

void Scene3d::fillFaceGradient(RasterImage& canvas, int f, const ColorRGB& a, const ColorRGB& b,
                               const ColorRGB& c) {
    const Face3d& face = faces_.at(f);
    const ScreenPoint pts[3] = {screenPoint(face.A), screenPoint(face.B), screenPoint(face.C)};
    const ColorRGB cols[3] = {a, b, c};
    canvas.gradientTriangle(pts, cols);
}

void Scene3d::DrawScene(RasterImage& canvas, int cameraIndex) {
    const Camera3d& cam = cameras_.at(cameraIndex);
    int listed = 0;
    while (listed < int(faceOrder_.size()) && faceOrder_[listed] != 0)
        ++listed;
    const int style = cam.DrawStyle;
    switch (style) {
    case 0:
    case 1:
        canvas.drawMode = RasterOp::CopyPen;
        canvas.penStyle = PenStyle::Solid;
        canvas.fillStyle = style == 0 ? FillStyle::Transparent : FillStyle::Solid;
        canvas.foreColor = 0xFFFFFFFF;
        if (style == 1)
            for (int k = 0; k < listed; ++k)
                faceColors_.at(faceOrder_[k]) = faces_.at(faceOrder_[k]).Color;
        break;
    case 2:
    case 3:
        canvas.drawMode = style == 2 ? RasterOp::CopyPen : RasterOp::MergePen;
        canvas.penStyle = PenStyle::Invisible;
        canvas.fillStyle = FillStyle::Solid;
        for (int k = 0; k < listed; ++k) {
            const int f = faceOrder_[k];
            faceColors_.at(f) = ShadeColor(FaceCenter(f), FaceNormal(f), f, cameraIndex);
        }
        break;
    case 4:
        canvas.drawMode = RasterOp::Invert;
        canvas.penStyle = PenStyle::Solid;
        canvas.fillStyle = FillStyle::Transparent;
        break;
    case 5:
        for (int k = 0; k < listed; ++k) {
            const Face3d& face = faces_.at(faceOrder_[k]);
            vertexNormals_.at(face.A) = vertexNormals_.at(face.B) = vertexNormals_.at(face.C) = Vector3Zero();
        }
        for (int k = 0; k < listed; ++k) {
            const Face3d& face = faces_.at(faceOrder_[k]);
            const Vector3 n = FaceNormal(faceOrder_[k]);
            for (int16_t v : {face.A, face.B, face.C})
                vertexNormals_.at(v) = Vector3Add(vertexNormals_.at(v), n);
        }
        for (int k = 0; k < listed; ++k) {
            const Face3d& face = faces_.at(faceOrder_[k]);
            for (int16_t v : {face.A, face.B, face.C})
                vertexColors_.at(v) =
                    ShadeColor(worldVertices_.at(v), vertexNormals_.at(v), faceOrder_[k], cameraIndex);
        }
        break;
    default:
        break;
    }
    for (int k = 0; k < listed; ++k) {
        const int f = faceOrder_[k];
        const Face3d& face = faces_.at(f);
        if (style == 5)
            fillFaceGradient(canvas, f, vertexColors_.at(face.A), vertexColors_.at(face.B),
                             vertexColors_.at(face.C));
        else
            fillFace(canvas, f, faceColors_.at(f));
    }
    // Point, line, text and curve meshes go on top of the faces.
    for (int i = meshRange_.First; i <= meshRange_.LastIndex(); ++i) {
        const Mesh3d& m = meshes_[i];
        if (m.Visible != kTrue || m.FaceCount != 1 || m.VertexCount < 1)
            continue;
        const float depth = screenVertices_.at(m.FirstVertex).Z;
        if (!(depth > 0 && depth < 1))
            continue;
        const uint32_t c = RasterImage::fromLong(ColorToLong(faces_.at(m.FirstFace).Color));
        const ScreenPoint p0 = screenPoint(m.FirstVertex);
        if (m.VertexCount == 1) {
            if (!m.Tag.empty()) {
                canvas.foreColor = c;
                if (canvas.textHook)
                    canvas.textHook(canvas, p0.x, p0.y, m.Tag, c);
            } else {
                canvas.drawMode = RasterOp::CopyPen;
                canvas.setPixel(p0.x, p0.y, c);
            }
        } else if (m.VertexCount == 2 || m.VertexCount == 4) {
            canvas.drawMode = RasterOp::CopyPen;
            canvas.penStyle = PenStyle::Solid;
            canvas.foreColor = c;
            if (m.VertexCount == 2) {
                canvas.line(p0, screenPoint(m.FirstVertex + 1));
            } else {
                const ScreenPoint pts[4] = {p0, screenPoint(m.FirstVertex + 1),
                                            screenPoint(m.FirstVertex + 2), screenPoint(m.FirstVertex + 3)};
                canvas.bezier(pts);
            }
        }
    }
}

bool Scene3d::RenderImage(RasterImage& canvas, int cameraIndex) {
    if (!usedCamera(cameraIndex)) {
        ShowError(kErrIndex);
        return false;
    }
    try {
        AlignMeshesToWorld();
        AlignWorldToCamera(cameraIndex);
        ProjectScene(canvas, cameraIndex);
        SortFaces(cameraIndex);
        DrawScene(canvas, cameraIndex);
    } catch (const MathError&) {
        // The frame stops where the arithmetic failed; what was drawn stays.
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

} // namespace g3d
