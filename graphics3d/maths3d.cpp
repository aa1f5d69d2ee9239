#include "graphics3d/maths3d.h"

#include <cmath>
#include <limits>

namespace g3d {

float single(double v) {
    const auto f = static_cast<float>(v);
    if (!std::isfinite(f))
        throw MathError("overflow");
    return f;
}

int16_t toInteger(double v) {
    if (!std::isfinite(v))
        throw MathError("overflow");
    const double r = std::nearbyint(v); // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        throw MathError("overflow");
    return static_cast<int16_t>(r);
}

int32_t roundToLong(double v) {
    if (!std::isfinite(v))
        throw MathError("overflow");
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw MathError("overflow");
    return static_cast<int32_t>(r);
}

ColorRGB ColorMake(int r, int g, int b) {
    return {toInteger(r), toInteger(g), toInteger(b)};
}

ColorRGB ColorAdd(const ColorRGB& c1, const ColorRGB& c2) {
    return {toInteger(double(c1.R) + c2.R), toInteger(double(c1.G) + c2.G), toInteger(double(c1.B) + c2.B)};
}

ColorRGB ColorScale(const ColorRGB& c, float f) {
    return {toInteger(double(c.R) * f), toInteger(double(c.G) * f), toInteger(double(c.B) * f)};
}

ColorRGB ColorBlend(const ColorRGB& c1, const ColorRGB& c2, float t) {
    auto mix = [t](double a, double b) { return toInteger(a + (b - a) * t); };
    return {mix(c1.R, c2.R), mix(c1.G, c2.G), mix(c1.B, c2.B)};
}

ColorRGB ColorFromLong(int32_t v) {
    return {int16_t(v & 0xFF), int16_t((v & 0xFF00) >> 8), int16_t((v & 0xFF0000) >> 16)};
}

int32_t ColorToLong(const ColorRGB& c) {
    // Above 255 counts as 255; a negative channel has no packed form, so 0.
    auto ch = [](int16_t v) { return v > 255 ? 255 : (v < 0 ? 0 : int32_t(v)); };
    return ch(c.R) + 256 * ch(c.G) + 65536 * ch(c.B);
}

Vector3 Vector3Make(float x, float y, float z) {
    return {x, y, z};
}
Vector4 Vector4Make(float x, float y, float z, float w) {
    return {x, y, z, w};
}
Vector3 Vector3Zero() {
    return {0, 0, 0};
}
Vector3 Vector3One() {
    return {1, 1, 1};
}
Vector4 Vector3ToVector4(const Vector3& v) {
    return {v.X, v.Y, v.Z, 1};
}
Vector3 Vector4ToVector3(const Vector4& v) {
    return {v.X, v.Y, v.Z};
}
ScreenPoint Vector3ToPoint(const Vector3& v) {
    return {roundToLong(v.X), roundToLong(v.Y)};
}

Vector3 Vector3Add(const Vector3& a, const Vector3& b) {
    return {single(double(a.X) + b.X), single(double(a.Y) + b.Y), single(double(a.Z) + b.Z)};
}
Vector3 Vector3Subtract(const Vector3& a, const Vector3& b) {
    return {single(double(a.X) - b.X), single(double(a.Y) - b.Y), single(double(a.Z) - b.Z)};
}
Vector3 Vector3Scale(const Vector3& v, float s) {
    return {single(double(v.X) * s), single(double(v.Y) * s), single(double(v.Z) * s)};
}
Vector4 Vector4Scale(const Vector4& v, float s) {
    return {single(double(v.X) * s), single(double(v.Y) * s), single(double(v.Z) * s),
            single(double(v.W) * s)};
}
float Vector3Dot(const Vector3& a, const Vector3& b) {
    return single(double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z);
}
float Vector4Dot(const Vector4& a, const Vector4& b) {
    return single(double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z + double(a.W) * b.W);
}
Vector3 Vector3Cross(const Vector3& a, const Vector3& b) {
    return {Determinant2(a.Y, a.Z, b.Y, b.Z), single(-double(Determinant2(a.X, a.Z, b.X, b.Z))),
            Determinant2(a.X, a.Y, b.X, b.Y)};
}
float Vector3Length(const Vector3& v) {
    return single(std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z));
}
float Vector3Distance(const Vector3& a, const Vector3& b) {
    return Vector3Length(Vector3Subtract(a, b));
}
Vector3 Vector3Normalize(const Vector3& v) {
    const float len = Vector3Length(v);
    if (len == 0)
        return Vector3Zero();
    return Vector3Scale(v, single(1.0 / len));
}
bool Vector3Equal(const Vector3& a, const Vector3& b) {
    return a == b;
}
bool Vector4Equal(const Vector4& a, const Vector4& b) {
    return a == b;
}
float Vector3CosAngle(const Vector3& a, const Vector3& b) {
    if (Vector3Equal(a, Vector3Zero()) || Vector3Equal(b, Vector3Zero()))
        return 0;
    return Vector3Dot(Vector3Normalize(a), Vector3Normalize(b));
}
Vector3 Vector3Project(const Vector3& v, const Vector3& d) {
    const Vector3 n = Vector3Normalize(d);
    return Vector3Scale(n, Vector3Dot(v, n));
}
Vector3 Vector3Reflect(const Vector3& v, const Vector3& n) {
    if (Vector3CosAngle(v, n) < 0)
        return Vector3Add(v, Vector3Scale(Vector3Project(v, n), -2));
    return Vector3Zero();
}
Vector4 Vector3TransformW(const Vector3& v, const Matrix4& m) {
    double out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = double(v.X) * m.m[0][c] + double(v.Y) * m.m[1][c] + double(v.Z) * m.m[2][c] + m.m[3][c];
    return {single(out[0]), single(out[1]), single(out[2]), single(out[3])};
}
Vector3 Vector3Transform(const Vector3& v, const Matrix4& m) {
    return Vector4ToVector3(Vector3TransformW(v, m));
}

Vector3 DirectionFromAngles(const Vector3& r) {
    const Matrix4 m =
        MatrixMultiply(MatrixMultiply(MatrixIdentity(), MatrixRotate(1, r.Y)), MatrixRotate(2, r.Z));
    return Vector3Transform({0, 0, 1}, m);
}

Matrix4 MatrixFromRows(const Vector4& r1, const Vector4& r2, const Vector4& r3, const Vector4& r4) {
    Matrix4 m;
    const Vector4* rows[4] = {&r1, &r2, &r3, &r4};
    for (int r = 0; r < 4; ++r) {
        m.m[r][0] = rows[r]->X;
        m.m[r][1] = rows[r]->Y;
        m.m[r][2] = rows[r]->Z;
        m.m[r][3] = rows[r]->W;
    }
    return m;
}
Vector4 MatrixRow(const Matrix4& m, int r) {
    return {m.m[r][0], m.m[r][1], m.m[r][2], m.m[r][3]};
}
Matrix4 MatrixIdentity() {
    Matrix4 m;
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1;
    return m;
}
Matrix4 MatrixZero() {
    return {};
}
Matrix4 MatrixRotate(int axis, float a) {
    const float c = single(std::cos(double(a))), s = single(std::sin(double(a)));
    switch (axis) {
    case 1:
        return MatrixFromRows({1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1});
    case 2:
        return MatrixFromRows({c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1});
    case 3:
        return MatrixFromRows({c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    default:
        return MatrixZero();
    }
}
Matrix4 MatrixScale(const Vector3& s) {
    Matrix4 m = MatrixIdentity();
    m.m[0][0] = s.X;
    m.m[1][1] = s.Y;
    m.m[2][2] = s.Z;
    return m;
}
Matrix4 MatrixTranslate(const Vector3& t) {
    Matrix4 m = MatrixIdentity();
    m.m[3][0] = t.X;
    m.m[3][1] = t.Y;
    m.m[3][2] = t.Z;
    return m;
}
Matrix4 MatrixMultiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += double(a.m[r][k]) * b.m[k][c];
            out.m[r][c] = single(sum);
        }
    return out;
}
Matrix4 MatrixMultiplyScalar(const Matrix4& m, float s) {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = single(double(m.m[r][c]) * s);
    return out;
}
Matrix4 MatrixTranspose(const Matrix4& m) {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = m.m[c][r];
    return out;
}
bool MatrixEqual(const Matrix4& a, const Matrix4& b) {
    return a == b;
}

float Determinant2(float a, float b, float c, float d) {
    return single(double(a) * d - double(b) * c);
}
float Determinant3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3) {
    return single(double(a1) * Determinant2(b2, b3, c2, c3) - double(a2) * Determinant2(b1, b3, c1, c3) +
                  double(a3) * Determinant2(b1, b2, c1, c2));
}

namespace {
// The 3 x 3 minor of a 4 x 4 matrix without row r and column c.
float minor3(const float e[16], int r, int c) {
    float v[9];
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == r)
            continue;
        for (int j = 0; j < 4; ++j)
            if (j != c)
                v[k++] = e[i * 4 + j];
    }
    return Determinant3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}
} // namespace

float Determinant4(const float e[16]) {
    double sum = 0;
    for (int c = 0; c < 4; ++c)
        sum += (c % 2 == 0 ? 1.0 : -1.0) * e[c] * minor3(e, 0, c);
    return single(sum);
}
float MatrixDeterminant(const Matrix4& m) {
    return Determinant4(&m.m[0][0]);
}

Matrix4 MatrixInverse(const Matrix4& m) {
    Matrix4 cof;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            cof.m[r][c] = ((r + c) % 2 == 0 ? 1.0f : -1.0f) * minor3(&m.m[0][0], r, c);
    const float det = MatrixDeterminant(m);
    if (det == 0)
        throw MathError("division by zero");
    return MatrixTranspose(MatrixMultiplyScalar(cof, single(1.0 / det)));
}

float DegreesToRadians(float d) {
    return single(double(d) * kPi / 180.0);
}

} // namespace g3d
