#pragma once
// What the attenuation program's 3D view adds to the shared 3D value library:
// 2D vectors, the remaining vector, matrix and colour operations, the extra
// trigonometric functions, random values and the 2D fills of a picture.
// Random values come from an explicit generator with a fixed seed, so that a
// picture drawn twice is the same picture.

#include "graphics3d/maths3d.h"
#include "graphics3d/raster.h"

#include <cstdint>
#include <string>

namespace qex::v3d {

using g3d::ColorRGB;
using g3d::Matrix4;
using g3d::Vector3;
using g3d::Vector4;

struct Vector2 {
    int32_t X = 0, Y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// Uniform numbers in [0, 1) from a linear congruential generator.
class Casuale {
public:
    explicit Casuale(uint32_t seme = 1) : stato_(seme) {}
    double prossimo();

private:
    uint32_t stato_;
};

inline constexpr double kPiMezzi = 1.570796326794895;

// Scalars. Log10 and LogBase of a value <= 0 raise g3d::MathError.
[[nodiscard]] float RadToDeg(float r);
[[nodiscard]] double Log10(double x);
[[nodiscard]] double LogBase(double x, double base);
[[nodiscard]] double Sec(double x);
[[nodiscard]] double Cosec(double x);
[[nodiscard]] double Cotan(double x);
[[nodiscard]] double ArcSin(double x);
[[nodiscard]] double ArcCos(double x);
[[nodiscard]] double ArcSec(double x);
[[nodiscard]] double ArcCosec(double x);
[[nodiscard]] double ArcCotan(double x);

// 2D vectors in whole units; a Single factor is rounded half to even.
[[nodiscard]] Vector2 Vector2Make(int32_t x, int32_t y);
[[nodiscard]] Vector2 Vector2Zero();
[[nodiscard]] Vector2 Vector2One();
[[nodiscard]] Vector2 Vector2Add(const Vector2& a, const Vector2& b);
[[nodiscard]] Vector2 Vector2Subtract(const Vector2& a, const Vector2& b);
[[nodiscard]] Vector2 Vector2Multiply(const Vector2& a, const Vector2& b);
[[nodiscard]] Vector2 Vector2Scale(const Vector2& a, float s);
[[nodiscard]] Vector2 Vector2Reciprocal(const Vector2& a);
[[nodiscard]] float Vector2Dot(const Vector2& a, const Vector2& b);
[[nodiscard]] float Vector2DotReciprocal(const Vector2& a, const Vector2& b);
[[nodiscard]] bool Vector2Equal(const Vector2& a, const Vector2& b);
[[nodiscard]] Vector2 Vector2Lerp(const Vector2& a, const Vector2& b, float t);
[[nodiscard]] Vector2 Vector2Random(Casuale& r);
[[nodiscard]] std::string Vector2ToString(const Vector2& a);

// 3D and homogeneous vectors beyond the shared ones.
[[nodiscard]] Vector3 Vector3Multiply(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Reciprocal(const Vector3& a);
[[nodiscard]] float Vector3DotReciprocal(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Perpendicular(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Vector3Lerp(const Vector3& a, const Vector3& b, float t);
[[nodiscard]] Vector3 Vector3Random(Casuale& r);
[[nodiscard]] Vector3 Vector3RandomAngles(Casuale& r);
[[nodiscard]] std::string Vector3ToString(const Vector3& a, char separatoreDecimale = '.');
[[nodiscard]] Vector4 Vector4Zero();
[[nodiscard]] Vector4 Vector4One();
[[nodiscard]] Vector4 Vector4Add(const Vector4& a, const Vector4& b);
[[nodiscard]] Vector4 Vector4Subtract(const Vector4& a, const Vector4& b);
[[nodiscard]] Vector4 Vector4Multiply(const Vector4& a, const Vector4& b);
[[nodiscard]] Vector4 Vector4Reciprocal(const Vector4& a);
[[nodiscard]] float Vector4DotReciprocal(const Vector4& a, const Vector4& b);
[[nodiscard]] Vector4 Vector4Lerp(const Vector4& a, const Vector4& b, float t);
[[nodiscard]] Vector4 Vector4Random(Casuale& r);
[[nodiscard]] std::string Vector4ToString(const Vector4& a, char separatoreDecimale = '.');

// Conversions.
[[nodiscard]] Vector3 Vector2ToVector3(const Vector2& a);
[[nodiscard]] Vector4 Vector2ToVector4(const Vector2& a);
[[nodiscard]] Vector2 Vector3ToVector2(const Vector3& a);
[[nodiscard]] Vector2 Vector4ToVector2(const Vector4& a);

// Angle triples (X about Z, Y pitch about X, Z yaw about Y).
[[nodiscard]] Vector3 AnglesToVector(const Vector3& a);
[[nodiscard]] Vector3 VectorToAngles(const Vector3& v);
[[nodiscard]] Vector3 AnglesOpposite(const Vector3& a);
[[nodiscard]] float AnglesCosAngle(const Vector3& a, const Vector3& b);
[[nodiscard]] float AnglesCosAngleZ(const Vector3& a);

// Matrices beyond the shared ones. MatrixDivide and Vector3TransformInverse
// raise g3d::MathError for a singular matrix.
[[nodiscard]] Matrix4 MatrixOne();
[[nodiscard]] Matrix4 MatrixRandom(Casuale& r);
// MatrixTranslate(v) written row by row into four arrays of four Singles.
void MatrixTranslateRows(const Vector3& v, float row1[4], float row2[4], float row3[4], float row4[4]);
[[nodiscard]] Matrix4 MatrixMultiplyElements(const Matrix4& a, const Matrix4& b);
[[nodiscard]] Matrix4 MatrixAdd(const Matrix4& a, const Matrix4& b);
[[nodiscard]] Matrix4 MatrixSubtract(const Matrix4& a, const Matrix4& b);
[[nodiscard]] Matrix4 MatrixLerp(const Matrix4& a, const Matrix4& b, float t);
[[nodiscard]] Matrix4 MatrixDivide(const Matrix4& a, const Matrix4& b);
[[nodiscard]] std::string MatrixToString(const Matrix4& a, char separatoreDecimale = '.');
[[nodiscard]] Vector4 Vector4Transform(const Vector4& v, const Matrix4& m);
[[nodiscard]] Vector3 Vector3TransformInverse(const Vector3& v, const Matrix4& m);

// Colours beyond the shared ones.
[[nodiscard]] ColorRGB ColorGrey(int v);
[[nodiscard]] ColorRGB ColorBlack();
// Text to a colour: a whole number (decimal, or hexadecimal after "&H");
// anything else raises g3d::MathError.
[[nodiscard]] ColorRGB ColorFromString(const std::string& s);
[[nodiscard]] int32_t ColorLongFromString(const std::string& s);
[[nodiscard]] std::string ColorLongToHex(int32_t n);
[[nodiscard]] std::string ColorToHex(const ColorRGB& c);
[[nodiscard]] std::string ColorToString(const ColorRGB& c);
[[nodiscard]] ColorRGB ColorToGrey(const ColorRGB& c);
[[nodiscard]] ColorRGB ColorInvert(const ColorRGB& c);
[[nodiscard]] ColorRGB ColorSubtract(const ColorRGB& a, const ColorRGB& b);
[[nodiscard]] ColorRGB ColorMax(const ColorRGB& a, const ColorRGB& b);
[[nodiscard]] ColorRGB ColorMin(const ColorRGB& a, const ColorRGB& b);
[[nodiscard]] bool ColorEqual(const ColorRGB& a, const ColorRGB& b);
[[nodiscard]] ColorRGB ColorRandom(Casuale& r);

// A whole number from lo to hi inclusive.
[[nodiscard]] int16_t RandomInteger(Casuale& r, int lo, int hi);

// 2D fills on a picture. Colours are packed &HBBGGRR; coordinates in pixels.
// Directions: 1 left to right (arrow: tip up), 2 top to bottom; the arrow
// also takes 3 and 4. Any other direction draws nothing.
void FillRectangle(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int32_t fillColor,
                   g3d::RasterOp drawMode);
void FillArrowHead(g3d::RasterImage& picture, float x, float y, int direction, float size, int32_t fillColor,
                   g3d::RasterOp drawMode);
void GradientRectangle(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction,
                       int32_t color1, int32_t color2);
void GradientShades(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction,
                    int32_t color);
void GradientHue(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction);

} // namespace qex::v3d
