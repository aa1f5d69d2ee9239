#include "qex/vista3d/matematica3d.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qex::v3d {

using g3d::kPi;
using g3d::MathError;
using g3d::roundToLong;
using g3d::single;
using g3d::toInteger;

double Casuale::prossimo() {
    stato_ = stato_ * 1103515245u + 12345u;
    return double((stato_ >> 8) & 0xFFFFFF) / double(1u << 24);
}

float RadToDeg(float r) {
    return single(double(r) * 180.0 / kPi);
}

double Log10(double x) {
    if (!(x > 0))
        throw MathError("invalid argument");
    return std::log(x) / std::log(10.0);
}

double LogBase(double x, double base) {
    if (base == 1)
        return 0;
    if (!(x > 0) || !(base > 0))
        throw MathError("invalid argument");
    return std::log(x) / std::log(base);
}

double Sec(double x) {
    return x == kPiMezzi || x == -kPiMezzi ? 0 : 1 / std::cos(x);
}
double Cosec(double x) {
    return x == 0 || x == kPi ? 0 : 1 / std::sin(x);
}
double Cotan(double x) {
    return x == 0 || x == kPi ? 0 : 1 / std::tan(x);
}
double ArcSin(double x) {
    if (x == 1)
        return kPiMezzi;
    if (x == -1)
        return -kPiMezzi;
    return std::abs(x) < 1 ? std::atan(x / std::sqrt(1 - x * x)) : 0;
}
double ArcCos(double x) {
    if (x == 1)
        return 0;
    if (x == -1)
        return kPi;
    return std::abs(x) < 1 ? std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0) : 0;
}
namespace {
double segno(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}
} // namespace
double ArcSec(double x) {
    if (x == 1)
        return 0;
    if (x == -1)
        return kPi;
    return std::abs(x) > 1 ? std::atan(x / std::sqrt(x * x - 1)) + segno(x - 1) * 2 * std::atan(1.0) : 0;
}
double ArcCosec(double x) {
    if (x == 1)
        return kPiMezzi;
    if (x == -1)
        return -kPiMezzi;
    return std::abs(x) > 1 ? std::atan(x / std::sqrt(x * x - 1)) + (segno(x) - 1) * 2 * std::atan(1.0) : 0;
}
double ArcCotan(double x) {
    return std::atan(x) + 2 * std::atan(1.0);
}

// ---- 2D vectors

namespace {
int32_t somma32(double v) {
    return roundToLong(v);
}
} // namespace

Vector2 Vector2Make(int32_t x, int32_t y) {
    return {x, y};
}
Vector2 Vector2Zero() {
    return {0, 0};
}
Vector2 Vector2One() {
    return {1, 1};
}
Vector2 Vector2Add(const Vector2& a, const Vector2& b) {
    return {somma32(double(a.X) + b.X), somma32(double(a.Y) + b.Y)};
}
Vector2 Vector2Subtract(const Vector2& a, const Vector2& b) {
    return {somma32(double(a.X) - b.X), somma32(double(a.Y) - b.Y)};
}
Vector2 Vector2Multiply(const Vector2& a, const Vector2& b) {
    return {somma32(double(a.X) * b.X), somma32(double(a.Y) * b.Y)};
}
Vector2 Vector2Scale(const Vector2& a, float s) {
    return {roundToLong(double(a.X) * s), roundToLong(double(a.Y) * s)};
}
Vector2 Vector2Reciprocal(const Vector2& a) {
    if (a.X == 0 || a.Y == 0)
        throw MathError("division by zero");
    return {roundToLong(1.0 / a.X), roundToLong(1.0 / a.Y)};
}
float Vector2Dot(const Vector2& a, const Vector2& b) {
    return single(double(a.X) * b.X + double(a.Y) * b.Y);
}
float Vector2DotReciprocal(const Vector2& a, const Vector2& b) {
    return Vector2Dot(a, Vector2Reciprocal(b));
}
bool Vector2Equal(const Vector2& a, const Vector2& b) {
    return a == b;
}
Vector2 Vector2Lerp(const Vector2& a, const Vector2& b, float t) {
    return {roundToLong(a.X + double(t) * (double(b.X) - a.X)),
            roundToLong(a.Y + double(t) * (double(b.Y) - a.Y))};
}
Vector2 Vector2Random(Casuale& r) {
    const double x = r.prossimo();
    const double y = r.prossimo();
    return {roundToLong(2 * x - 1), roundToLong(2 * y - 1)};
}

namespace {
std::string numero(float v, char sep) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    std::replace(s.begin(), s.end(), '.', sep);
    return s;
}
} // namespace

std::string Vector2ToString(const Vector2& a) {
    return std::to_string(a.X) + "\t" + std::to_string(a.Y);
}

// ---- 3D and homogeneous vectors

Vector3 Vector3Multiply(const Vector3& a, const Vector3& b) {
    return {single(double(a.X) * b.X), single(double(a.Y) * b.Y), single(double(a.Z) * b.Z)};
}
Vector3 Vector3Reciprocal(const Vector3& a) {
    if (a.X == 0 || a.Y == 0 || a.Z == 0)
        throw MathError("division by zero");
    return {single(1.0 / a.X), single(1.0 / a.Y), single(1.0 / a.Z)};
}
float Vector3DotReciprocal(const Vector3& a, const Vector3& b) {
    return g3d::Vector3Dot(a, Vector3Reciprocal(b));
}
Vector3 Vector3Perpendicular(const Vector3& a, const Vector3& b) {
    return g3d::Vector3Subtract(a, g3d::Vector3Project(a, b));
}
Vector3 Vector3Lerp(const Vector3& a, const Vector3& b, float t) {
    auto l = [t](float x, float y) { return single(x + double(t) * (double(y) - x)); };
    return {l(a.X, b.X), l(a.Y, b.Y), l(a.Z, b.Z)};
}
Vector3 Vector3Random(Casuale& r) {
    const double x = r.prossimo(), y = r.prossimo(), z = r.prossimo();
    return {single(2 * x - 1), single(2 * y - 1), single(2 * z - 1)};
}
Vector3 Vector3RandomAngles(Casuale& r) {
    const double x = r.prossimo(), y = r.prossimo(), z = r.prossimo();
    return {single((2 * x - 1) * kPi), single((2 * y - 1) * kPi), single((2 * z - 1) * kPi)};
}
std::string Vector3ToString(const Vector3& a, char sep) {
    return numero(a.X, sep) + "\t" + numero(a.Y, sep) + "\t" + numero(a.Z, sep);
}
Vector4 Vector4Zero() {
    return {0, 0, 0, 0};
}
Vector4 Vector4One() {
    return {1, 1, 1, 1};
}
namespace {
template <class F> Vector4 perComponente(const Vector4& a, const Vector4& b, F f) {
    return {single(f(double(a.X), double(b.X))), single(f(double(a.Y), double(b.Y))),
            single(f(double(a.Z), double(b.Z))), single(f(double(a.W), double(b.W)))};
}
} // namespace
Vector4 Vector4Add(const Vector4& a, const Vector4& b) {
    return perComponente(a, b, [](double x, double y) { return x + y; });
}
Vector4 Vector4Subtract(const Vector4& a, const Vector4& b) {
    return perComponente(a, b, [](double x, double y) { return x - y; });
}
Vector4 Vector4Multiply(const Vector4& a, const Vector4& b) {
    return perComponente(a, b, [](double x, double y) { return x * y; });
}
Vector4 Vector4Reciprocal(const Vector4& a) {
    if (a.X == 0 || a.Y == 0 || a.Z == 0 || a.W == 0)
        throw MathError("division by zero");
    return perComponente(a, a, [](double x, double) { return 1 / x; });
}
float Vector4DotReciprocal(const Vector4& a, const Vector4& b) {
    return g3d::Vector4Dot(a, Vector4Reciprocal(b));
}
Vector4 Vector4Lerp(const Vector4& a, const Vector4& b, float t) {
    return perComponente(a, b, [t](double x, double y) { return x + double(t) * (y - x); });
}
Vector4 Vector4Random(Casuale& r) {
    const double x = r.prossimo(), y = r.prossimo(), z = r.prossimo(), w = r.prossimo();
    return {single(2 * x - 1), single(2 * y - 1), single(2 * z - 1), single(2 * w - 1)};
}
std::string Vector4ToString(const Vector4& a, char sep) {
    return numero(a.X, sep) + "\t" + numero(a.Y, sep) + "\t" + numero(a.Z, sep) + "\t" + numero(a.W, sep);
}

Vector3 Vector2ToVector3(const Vector2& a) {
    return {single(a.X), single(a.Y), 0};
}
Vector4 Vector2ToVector4(const Vector2& a) {
    return {single(a.X), single(a.Y), 0, 1};
}
Vector2 Vector3ToVector2(const Vector3& a) {
    return {roundToLong(a.X), roundToLong(a.Y)};
}
Vector2 Vector4ToVector2(const Vector4& a) {
    return {roundToLong(a.X), roundToLong(a.Y)};
}

// ---- Angle triples

Vector3 AnglesToVector(const Vector3& a) {
    return g3d::DirectionFromAngles(a);
}
Vector3 VectorToAngles(const Vector3& v) {
    const Vector3 h{v.X, 0, v.Z};
    double yaw = ArcCos(g3d::Vector3CosAngle(h, {0, 0, 1}));
    if (v.X < 0)
        yaw = -yaw;
    double pitch = ArcCos(g3d::Vector3CosAngle(v, h));
    if (v.Y > 0)
        pitch = -pitch;
    return {0, single(pitch), single(yaw)};
}
Vector3 AnglesOpposite(const Vector3& a) {
    return VectorToAngles(g3d::Vector3Scale(AnglesToVector(a), -1));
}
float AnglesCosAngle(const Vector3& a, const Vector3& b) {
    return g3d::Vector3CosAngle(AnglesToVector(a), AnglesToVector(b));
}
float AnglesCosAngleZ(const Vector3& a) {
    return g3d::Vector3CosAngle({0, 0, 1}, AnglesToVector(a));
}

// ---- Matrices

namespace {
template <class F> Matrix4 perElemento(const Matrix4& a, const Matrix4& b, F f) {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = single(f(double(a.m[r][c]), double(b.m[r][c])));
    return out;
}
} // namespace

Matrix4 MatrixOne() {
    Matrix4 m;
    for (auto& row : m.m)
        for (float& e : row)
            e = 1;
    return m;
}
Matrix4 MatrixRandom(Casuale& r) {
    const Vector4 a = Vector4Random(r), b = Vector4Random(r), c = Vector4Random(r), d = Vector4Random(r);
    return g3d::MatrixFromRows(a, b, c, d);
}
void MatrixTranslateRows(const Vector3& v, float row1[4], float row2[4], float row3[4], float row4[4]) {
    const Matrix4 m = g3d::MatrixTranslate(v);
    float* rows[4] = {row1, row2, row3, row4};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            rows[r][c] = m.m[r][c];
}
Matrix4 MatrixMultiplyElements(const Matrix4& a, const Matrix4& b) {
    return perElemento(a, b, [](double x, double y) { return x * y; });
}
Matrix4 MatrixAdd(const Matrix4& a, const Matrix4& b) {
    return perElemento(a, b, [](double x, double y) { return x + y; });
}
Matrix4 MatrixSubtract(const Matrix4& a, const Matrix4& b) {
    return perElemento(a, b, [](double x, double y) { return x - y; });
}
Matrix4 MatrixLerp(const Matrix4& a, const Matrix4& b, float t) {
    return perElemento(a, b, [t](double x, double y) { return x + double(t) * (y - x); });
}
Matrix4 MatrixDivide(const Matrix4& a, const Matrix4& b) {
    return g3d::MatrixMultiply(a, g3d::MatrixInverse(b));
}
std::string MatrixToString(const Matrix4& a, char sep) {
    std::string s;
    for (int r = 0; r < 4; ++r) {
        if (r > 0)
            s += "\r\n";
        s += Vector4ToString(g3d::MatrixRow(a, r), sep);
    }
    return s;
}
Vector4 Vector4Transform(const Vector4& v, const Matrix4& m) {
    double out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = double(v.X) * m.m[0][c] + double(v.Y) * m.m[1][c] + double(v.Z) * m.m[2][c] +
                 double(v.W) * m.m[3][c];
    return {single(out[0]), single(out[1]), single(out[2]), single(out[3])};
}
Vector3 Vector3TransformInverse(const Vector3& v, const Matrix4& m) {
    return g3d::Vector3Transform(v, g3d::MatrixInverse(m));
}

// ---- Colours

ColorRGB ColorGrey(int v) {
    return g3d::ColorMake(v, v, v);
}
ColorRGB ColorBlack() {
    return {0, 0, 0};
}
int32_t ColorLongFromString(const std::string& s) {
    return g3d::ColorToLong(ColorFromString(s));
}
ColorRGB ColorFromString(const std::string& text) {
    std::string s = text;
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t") + 1);
    int base = 10;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        s = s.substr(2);
        base = 16;
    }
    long long n = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), n, base);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size())
        throw MathError("type mismatch");
    if (n < INT32_MIN || n > UINT32_MAX)
        throw MathError("overflow");
    return g3d::ColorFromLong(int32_t(uint32_t(n)));
}
std::string ColorLongToHex(int32_t n) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, uint32_t(n), 16);
    std::string s(buf, res.ptr);
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return char(std::toupper(c)); });
    return s;
}
std::string ColorToHex(const ColorRGB& c) {
    return ColorLongToHex(g3d::ColorToLong(c));
}
std::string ColorToString(const ColorRGB& c) {
    return std::to_string(c.R) + "\t" + std::to_string(c.G) + "\t" + std::to_string(c.B);
}
ColorRGB ColorToGrey(const ColorRGB& c) {
    const int16_t v = toInteger((double(c.R) + c.G + c.B) / 3);
    return {v, v, v};
}
ColorRGB ColorInvert(const ColorRGB& c) {
    return {toInteger(255.0 - c.R), toInteger(255.0 - c.G), toInteger(255.0 - c.B)};
}
ColorRGB ColorSubtract(const ColorRGB& a, const ColorRGB& b) {
    return {toInteger(double(a.R) - b.R), toInteger(double(a.G) - b.G), toInteger(double(a.B) - b.B)};
}
ColorRGB ColorMax(const ColorRGB& a, const ColorRGB& b) {
    return {std::max(a.R, b.R), std::max(a.G, b.G), std::max(a.B, b.B)};
}
ColorRGB ColorMin(const ColorRGB& a, const ColorRGB& b) {
    return {std::min(a.R, b.R), std::min(a.G, b.G), std::min(a.B, b.B)};
}
bool ColorEqual(const ColorRGB& a, const ColorRGB& b) {
    return a == b;
}
ColorRGB ColorRandom(Casuale& r) {
    const double x = r.prossimo(), y = r.prossimo(), z = r.prossimo();
    return {toInteger(255 * x), toInteger(255 * y), toInteger(255 * z)};
}

int16_t RandomInteger(Casuale& r, int lo, int hi) {
    return toInteger(std::floor(r.prossimo() * (double(hi) - lo + 1)) + lo);
}

// ---- 2D fills

namespace {

uint32_t pixel(int32_t bgr) {
    return g3d::RasterImage::fromLong(bgr);
}

void triangolo(g3d::RasterImage& p, g3d::ScreenPoint a, g3d::ScreenPoint b, g3d::ScreenPoint c) {
    const g3d::ScreenPoint t[3] = {a, b, c};
    p.polygon(t);
}

void impostaRiempimento(g3d::RasterImage& p, int32_t fillColor, g3d::RasterOp drawMode) {
    p.drawMode = drawMode;
    p.penStyle = g3d::PenStyle::Invisible;
    p.fillStyle = g3d::FillStyle::Solid;
    p.fillColor = pixel(fillColor);
}

g3d::ScreenPoint punto(double x, double y) {
    return {roundToLong(x), roundToLong(y)};
}

} // namespace

void FillRectangle(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int32_t fillColor,
                   g3d::RasterOp drawMode) {
    impostaRiempimento(picture, fillColor, drawMode);
    const auto a = punto(x1, y1), b = punto(x2, y1), c = punto(x2, y2), d = punto(x1, y2);
    triangolo(picture, a, b, c);
    triangolo(picture, a, c, d);
}

void FillArrowHead(g3d::RasterImage& picture, float x, float y, int direction, float size, int32_t fillColor,
                   g3d::RasterOp drawMode) {
    impostaRiempimento(picture, fillColor, drawMode);
    const double s = size, h = size / 2.0;
    g3d::ScreenPoint p1{}, p2{}, p3{};
    switch (direction) {
    case 1:
        p1 = punto(x, y), p2 = punto(x + h, y + s), p3 = punto(x - h, y + s);
        break;
    case 2:
        p1 = punto(x, y), p2 = punto(x - s, y + h), p3 = punto(x - s, y - h);
        break;
    case 3:
        p1 = punto(x, y), p2 = punto(x - h, y - s), p3 = punto(x + h, y - s);
        break;
    case 4:
        p1 = punto(x, y), p2 = punto(x + s, y - h), p3 = punto(x + s, y + h);
        break;
    default:
        break;
    }
    triangolo(picture, p1, p2, p3);
}

void GradientRectangle(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction,
                       int32_t color1, int32_t color2) {
    if (direction != 1 && direction != 2)
        return;
    const int xa = roundToLong(std::min(x1, x2)), xb = roundToLong(std::max(x1, x2));
    const int ya = roundToLong(std::min(y1, y2)), yb = roundToLong(std::max(y1, y2));
    const ColorRGB c1 = g3d::ColorFromLong(color1), c2 = g3d::ColorFromLong(color2);
    const int span = direction == 1 ? xb - xa : yb - ya;
    for (int y = std::max(ya, 0); y < std::min(yb, picture.height()); ++y)
        for (int x = std::max(xa, 0); x < std::min(xb, picture.width()); ++x) {
            const double t = span > 0 ? double(direction == 1 ? x - xa : y - ya) / span : 0;
            auto ch = [t](int a, int b) {
                return uint32_t(std::clamp(int(std::lround(a + t * (b - a))), 0, 255));
            };
            picture.setPixel(x, y,
                             0xFF000000u | (ch(c1.R, c2.R) << 16) | (ch(c1.G, c2.G) << 8) | ch(c1.B, c2.B));
        }
}

namespace {
void bande(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction,
           const int32_t* colori, int n) {
    if (direction != 1 && direction != 2)
        return;
    const double passo = direction == 1 ? (double(x2) - x1) / n : (double(y2) - y1) / n;
    for (int k = 0; k < n; ++k) {
        if (direction == 1)
            GradientRectangle(picture, single(x1 + k * passo), y1, single(x1 + (k + 1) * passo), y2, 1,
                              colori[k], colori[k + 1]);
        else
            GradientRectangle(picture, x1, single(y1 + k * passo), x2, single(y1 + (k + 1) * passo), 2,
                              colori[k], colori[k + 1]);
    }
}
} // namespace

void GradientShades(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction,
                    int32_t color) {
    const int32_t colori[3] = {0, color, 0xFFFFFF};
    bande(picture, x1, y1, x2, y2, direction, colori, 2);
}

void GradientHue(g3d::RasterImage& picture, float x1, float y1, float x2, float y2, int direction) {
    const int32_t colori[7] = {16711935, 255, 65535, 65280, 16776960, 16711680, 16711935};
    bande(picture, x1, y1, x2, y2, direction, colori, 6);
}

} // namespace qex::v3d
