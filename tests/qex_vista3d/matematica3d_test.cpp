/*
 * Pins the numeric behaviour of the qex::v3d helpers: scalar functions, vectors, angle triples,
 * matrices, colours, seeded random values and fills on a raster picture. Expected values are
 * mostly exact, so a change of formula, rounding or error handling shows up even where the new
 * result would be mathematically better. Impossible input either throws MathError, returns 0 or
 * draws nothing, depending on the function, and the tests hold each of these choices.
 */
#include "qex/vista3d/matematica3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qex::v3d;
using g3d::ColorRGB;

TEST(Matematica3d, ScalarsAndTheirSpecialValues) {
    // The exact double of ln(1000) / ln(10); std::log10 would give 3, so replacing the quotient
    // changes this result.
    EXPECT_EQ(Log10(1000), 2.9999999999999996);
    EXPECT_EQ(Log10(100), 2.0);
    EXPECT_THROW((void)Log10(0), g3d::MathError);
    EXPECT_THROW((void)Log10(-3), g3d::MathError);
    EXPECT_EQ(LogBase(8, 1), 0.0);
    EXPECT_EQ(LogBase(8, 2), 3.0);
    // This truncated pi/2 is a special value that yields 0, while 1.5707963 goes through 1 / cos
    // and gives about 3.7e7.
    EXPECT_EQ(Sec(1.570796326794895), 0.0);
    EXPECT_GT(std::abs(Sec(1.5707963)), 1e6);
    EXPECT_EQ(Cotan(0), 0.0);
    EXPECT_EQ(Cosec(3.14159265358979), 0.0);
    // Outside [-1, 1] the result is 0, neither NaN nor an exception.
    EXPECT_EQ(ArcSin(2), 0.0);
    EXPECT_EQ(ArcSin(1), 1.570796326794895);
    EXPECT_EQ(ArcCos(-1), 3.14159265358979);
    EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-15);
    // The formulas as the view has them, not the textbook inverses.
    EXPECT_NEAR(ArcSec(2), 2.4278682746450277, 1e-15);
    // 0.8571 is atan(2 / sqrt(3)); the ArcSec value above is the same number plus pi/2.
    EXPECT_NEAR(ArcCosec(2), 0.8570719478501311, 1e-15);
    EXPECT_NEAR(ArcCotan(0), 1.5707963267948966, 1e-15);     // 2 atan(1), full precision
    EXPECT_NEAR(ArcCotan(1), 3 * 0.7853981633974483, 1e-15); // atan(x) + pi/2, not pi/2 - atan(x)
    EXPECT_FLOAT_EQ(RadToDeg(1.5707964f), 90.0f);
}

TEST(Matematica3d, VectorsAndAngleTriples) {
    EXPECT_EQ(Vector2Scale({3, 5}, 0.5f), (Vector2{2, 2})); // 1.5 and 2.5 round to even
    EXPECT_EQ(Vector2Lerp({0, 0}, {10, 4}, 0.25f), (Vector2{2, 1}));
    EXPECT_THROW((void)Vector2Reciprocal({0, 1}), g3d::MathError);
    EXPECT_EQ(Vector3ToVector2({2.5f, -0.5f, 9}), (Vector2{2, 0}));
    EXPECT_EQ(Vector3Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), (g3d::Vector3{1, 2, 3}));
    // Removes from the first vector its part along the second: (1,1,0) - (1,0,0). A cross product
    // would give (0,0,-1).
    EXPECT_EQ(Vector3Perpendicular({1, 1, 0}, {1, 0, 0}), (g3d::Vector3{0, 1, 0}));
    EXPECT_EQ(Vector3ToString({1.5f, -2, 0}, ','), "1,5\t-2\t0");

    auto near = [](g3d::Vector3 a, g3d::Vector3 b) {
        return std::abs(a.X - b.X) < 1e-6 && std::abs(a.Y - b.Y) < 1e-6 && std::abs(a.Z - b.Z) < 1e-6;
    };
    // Zero angles point along +Z. A positive Y angle tips the direction towards -Y, a positive Z
    // angle turns it towards +X.
    EXPECT_EQ(AnglesToVector({0, 0, 0}), (g3d::Vector3{0, 0, 1}));
    EXPECT_TRUE(near(AnglesToVector({0, 1.5707964f, 0}), {0, -1, 0}));
    EXPECT_TRUE(near(AnglesToVector({0, 0, 1.5707964f}), {1, 0, 0}));
    // Straight up leaves the heading undefined, so the test fixes it at pi/2.
    const g3d::Vector3 a = VectorToAngles({0, 1, 0});
    EXPECT_EQ(a.X, 0);
    EXPECT_FLOAT_EQ(a.Y, -1.5707964f);
    EXPECT_FLOAT_EQ(a.Z, 1.5707964f);
    // Inverse within rounding for an oblique direction.
    const g3d::Vector3 d = g3d::Vector3Normalize({-1, -2, 3});
    EXPECT_TRUE(near(AnglesToVector(VectorToAngles(d)), d));
    EXPECT_NEAR(AnglesCosAngle(VectorToAngles(d), AnglesOpposite(VectorToAngles(d))), -1, 1e-6);
}

TEST(Matematica3d, MatricesAndColours) {
    float r1[4], r2[4], r3[4], r4[4];
    // The offset sits in the fourth row, the layout for row vectors multiplied from the left.
    MatrixTranslateRows({1, 2, 3}, r1, r2, r3, r4);
    EXPECT_EQ(r4[0], 1);
    EXPECT_EQ(r4[2], 3);
    EXPECT_EQ(r4[3], 1);
    EXPECT_EQ(r1[0], 1);
    EXPECT_EQ(r1[3], 0);
    EXPECT_EQ(MatrixDivide(g3d::MatrixTranslate({1, 2, 3}), g3d::MatrixTranslate({1, 2, 3})),
              g3d::MatrixIdentity());
    EXPECT_THROW((void)MatrixDivide(g3d::MatrixIdentity(), g3d::MatrixZero()), g3d::MathError);
    EXPECT_EQ(Vector3TransformInverse({0, 0, 0}, g3d::MatrixTranslate({1, 2, 3})),
              (g3d::Vector3{-1, -2, -3}));
    EXPECT_EQ(MatrixToString(g3d::MatrixIdentity()), "1\t0\t0\t0\r\n0\t1\t0\t0\r\n0\t0\t1\t0\r\n0\t0\t0\t1");

    // 255 - 300 = -45: inverting does not clamp, whereas ColorToLong below does.
    EXPECT_EQ(ColorInvert({300, 0, 0}), (ColorRGB{-45, 255, 255}));
    EXPECT_EQ(g3d::ColorToLong({300, 0, 0}), 255);
    EXPECT_EQ(g3d::ColorFromLong(-1), (ColorRGB{255, 255, 255}));
    // Plain mean, 61 / 3 cut to 20; a luminance weighting would give about 18.
    EXPECT_EQ(ColorToGrey({10, 20, 31}), (ColorRGB{20, 20, 20}));
    // 2665442 is 0x28ABE2 with red in the low byte: E2 = 226, AB = 171, 28 = 40.
    EXPECT_EQ(ColorFromString("2665442"), (ColorRGB{226, 171, 40}));
    EXPECT_EQ(ColorFromString("&HFF"), (ColorRGB{255, 0, 0}));
    EXPECT_THROW((void)ColorFromString("rosso"), g3d::MathError);
    EXPECT_EQ(ColorLongFromString("16777471"), 255); // only the low three bytes
    EXPECT_EQ(ColorToHex({255, 0, 16}), "1000FF");
    EXPECT_EQ(ColorLongToHex(0), "0");
}

TEST(Matematica3d, RandomValuesAreRepeatableAndInRange) {
    // Equal seeds give equal sequences only while both generators are drawn equally often, hence
    // the discarded draw from b in the loop.
    Casuale a(42), b(42);
    for (int i = 0; i < 200; ++i) {
        const Vector2 v = Vector2Random(a);
        EXPECT_TRUE(v.X >= -1 && v.X <= 1 && v.Y >= -1 && v.Y <= 1);
        EXPECT_EQ(v, Vector2Random(b));
        const int n = RandomInteger(a, 3, 7);
        (void)RandomInteger(b, 3, 7);
        EXPECT_TRUE(n >= 3 && n <= 7);
        const ColorRGB c = ColorRandom(a);
        EXPECT_EQ(c, ColorRandom(b));
        EXPECT_TRUE(c.R >= 0 && c.R <= 255);
    }
    EXPECT_EQ(RandomInteger(a, 5, 5), 5);
}

TEST(Matematica3d, FillsOnAPicture) {
    g3d::RasterImage p(40, 20);
    FillRectangle(p, 2, 2, 10, 8, 0x0000FF, g3d::RasterOp::CopyPen); // red
    // Fill colours keep red in the low byte, pixels are 0xAARRGGBB, so 0x0000FF reads back as
    // FFFF0000.
    EXPECT_EQ(p.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(p.pixel(15, 5), 0xFFFFFFFFu);
    GradientRectangle(p, 20, 0, 40, 20, 1, 0x000000, 0xFFFFFF);
    EXPECT_LT(p.pixel(21, 10) & 0xFF, p.pixel(38, 10) & 0xFF); // dark to light, left to right
    g3d::RasterImage q(30, 30);
    GradientRectangle(q, 0, 0, 30, 30, 3, 0, 0); // no such direction: nothing drawn
    FillArrowHead(q, 10, 10, 9, 5, 0, g3d::RasterOp::CopyPen);
    for (uint32_t px : q.pixels())
        ASSERT_EQ(px, 0xFFFFFFFFu);
    FillArrowHead(q, 15, 5, 1, 10, 0x00FF00, g3d::RasterOp::CopyPen); // tip up, base 10 below
    EXPECT_EQ(q.pixel(15, 12), 0xFF00FF00u);
    EXPECT_EQ(q.pixel(15, 2), 0xFFFFFFFFu);
    GradientHue(q, 0, 20, 30, 30, 1);
    EXPECT_EQ(q.pixel(0, 25), 0xFFFF00FFu); // starts at magenta
}

} // namespace
