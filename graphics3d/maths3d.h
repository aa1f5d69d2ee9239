#pragma once
// Value types of the 3D view and the pure functions on them. Row vectors:
// p' = p x M, translation in row 4, A x B applies A first. Every result is
// computed in double and stored as float, as the renderer works in single
// precision. Y points up; the camera looks along its own +Z (left-handed).

#include <cstdint>
#include <stdexcept>

namespace g3d {

// Raised where the arithmetic has no answer (singular matrix, a colour or
// point outside its integer range); the renderer catches it per frame.
class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr double kPi = 3.14159265358979;

struct ColorRGB {
    int16_t R = 0, G = 0, B = 0;
    friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
};

struct Vector3 {
    float X = 0, Y = 0, Z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector4 {
    float X = 0, Y = 0, Z = 0, W = 0;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

// Sixteen floats row by row; m[r][c] counted from 0.
struct Matrix4 {
    float m[4][4] = {};
    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

struct ScreenPoint {
    int32_t x = 0, y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Nearest integer, halves to the even one; MathError outside int32.
[[nodiscard]] int32_t roundToLong(double v);
// The same into 16 bits; MathError outside them.
[[nodiscard]] int16_t toInteger(double v);
// A double result stored as a Single; one that does not fit is an overflow.
[[nodiscard]] float single(double v);

// Colours (&HBBGGRR packing: red in the low byte).
[[nodiscard]] ColorRGB ColorMake(int r, int g, int b);
[[nodiscard]] ColorRGB ColorAdd(const ColorRGB& c1, const ColorRGB& c2);
[[nodiscard]] ColorRGB ColorScale(const ColorRGB& c, float f);
[[nodiscard]] ColorRGB ColorBlend(const ColorRGB& c1, const ColorRGB& c2, float t);
[[nodiscard]] ColorRGB ColorFromLong(int32_t v);
[[nodiscard]] int32_t ColorToLong(const ColorRGB& c);

// Vectors.
[[nodiscard]] Vector3 Vector3Make(float x, float y, float z);
[[nodiscard]] Vector4 Vector4Make(float x, float y, float z, float w);
[[nodiscard]] Vector3 Vector3Zero();
[[nodiscard]] Vector3 Vector3One();
[[nodiscard]] Vector4 Vector3ToVector4(const Vector3& v);
[[nodiscard]] Vector3 Vector4ToVector3(const Vector4& v);
[[nodiscard]] ScreenPoint Vector3ToPoint(const Vector3& v);
[[nodiscard]] Vector3 Vector3Add(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Subtract(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Scale(const Vector3& v, float s);
[[nodiscard]] Vector4 Vector4Scale(const Vector4& v, float s);
[[nodiscard]] float Vector3Dot(const Vector3& a, const Vector3& b);
[[nodiscard]] float Vector4Dot(const Vector4& a, const Vector4& b);
[[nodiscard]] Vector3 Vector3Cross(const Vector3& a, const Vector3& b);
[[nodiscard]] float Vector3Length(const Vector3& v);
[[nodiscard]] float Vector3Distance(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Normalize(const Vector3& v);
[[nodiscard]] bool Vector3Equal(const Vector3& a, const Vector3& b);
[[nodiscard]] bool Vector4Equal(const Vector4& a, const Vector4& b);
[[nodiscard]] float Vector3CosAngle(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Project(const Vector3& v, const Vector3& d);
[[nodiscard]] Vector3 Vector3Reflect(const Vector3& v, const Vector3& n);
[[nodiscard]] Vector3 Vector3Transform(const Vector3& v, const Matrix4& m);
[[nodiscard]] Vector4 Vector3TransformW(const Vector3& v, const Matrix4& m);
[[nodiscard]] Vector3 DirectionFromAngles(const Vector3& r);

// Matrices. Axis codes of MatrixRotate: 1 X, 2 Y, 3 Z; others give zero.
[[nodiscard]] Matrix4 MatrixFromRows(const Vector4& r1, const Vector4& r2, const Vector4& r3,
                                     const Vector4& r4);
[[nodiscard]] Vector4 MatrixRow(const Matrix4& m, int r);
[[nodiscard]] Matrix4 MatrixIdentity();
[[nodiscard]] Matrix4 MatrixZero();
[[nodiscard]] Matrix4 MatrixRotate(int axis, float a);
[[nodiscard]] Matrix4 MatrixScale(const Vector3& s);
[[nodiscard]] Matrix4 MatrixTranslate(const Vector3& t);
[[nodiscard]] Matrix4 MatrixMultiply(const Matrix4& a, const Matrix4& b);
[[nodiscard]] Matrix4 MatrixMultiplyScalar(const Matrix4& m, float s);
[[nodiscard]] Matrix4 MatrixTranspose(const Matrix4& m);
[[nodiscard]] bool MatrixEqual(const Matrix4& a, const Matrix4& b);
[[nodiscard]] float Determinant2(float a, float b, float c, float d);
[[nodiscard]] float Determinant3(float a1, float a2, float a3, float b1, float b2, float b3, float c1,
                                 float c2, float c3);
[[nodiscard]] float Determinant4(const float e[16]);
[[nodiscard]] float MatrixDeterminant(const Matrix4& m);
// MathError on a singular matrix.
[[nodiscard]] Matrix4 MatrixInverse(const Matrix4& m);
[[nodiscard]] float DegreesToRadians(float d);

} // namespace g3d
