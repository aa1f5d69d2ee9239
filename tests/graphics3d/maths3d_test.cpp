// Maths of the 3D library against values worked out by hand.
#include "graphics3d/maths3d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace g3d;

namespace {
constexpr float kHalfPi = 1.5707963f;

void expectNear(const Vector3& v, float x, float y, float z, float tol = 1e-6f) {
    EXPECT_NEAR(v.X, x, tol);
    EXPECT_NEAR(v.Y, y, tol);
    EXPECT_NEAR(v.Z, z, tol);
}
} // namespace

TEST(Maths3d, RotationsTurnAxesAsTheLeftHandedFrameSays) {
    expectNear(Vector3Transform({1, 0, 0}, MatrixRotate(2, kHalfPi)), 0, 0, -1);
    expectNear(Vector3Transform({0, 1, 0}, MatrixRotate(1, kHalfPi)), 0, 0, 1);
    expectNear(Vector3Transform({1, 0, 0}, MatrixRotate(3, kHalfPi)), 0, 1, 0);
    // A half turn about Y sends (1, 2, 3) to (-1, 2, -3).
    expectNear(Vector3Transform({1, 2, 3}, MatrixRotate(2, float(kPi))), -1, 2, -3, 1e-5f);
    for (int axis : {0, 4, -1})
        EXPECT_TRUE(MatrixEqual(MatrixRotate(axis, 1), MatrixZero())) << axis;
}

TEST(Maths3d, TranslationSitsInRowFourAndTheLeftMatrixActsFirst) {
    expectNear(Vector3Transform({0, 0, 0}, MatrixTranslate({1, 2, 3})), 1, 2, 3);
    // Scale by 2 then move by (1, 2, 3): (1, 1, 1) -> (3, 4, 5); the other order gives (4, 6, 8).
    expectNear(
        Vector3Transform({1, 1, 1}, MatrixMultiply(MatrixScale({2, 2, 2}), MatrixTranslate({1, 2, 3}))), 3, 4,
        5);
    expectNear(
        Vector3Transform({1, 1, 1}, MatrixMultiply(MatrixTranslate({1, 2, 3}), MatrixScale({2, 2, 2}))), 4, 6,
        8);
    const Vector4 w =
        Vector3TransformW({1, 1, 1}, MatrixFromRows({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 2}, {0, 0, 0, 3}));
    EXPECT_EQ(w, (Vector4{1, 1, 1, 5}));
}

TEST(Maths3d, VectorProductsAndTheirZeroCases) {
    EXPECT_EQ(Vector3Cross({1, 0, 0}, {0, 1, 0}), (Vector3{0, 0, 1}));
    EXPECT_EQ(Vector3Cross({0, 1, 0}, {1, 0, 0}), (Vector3{0, 0, -1}));
    EXPECT_EQ(Vector3Cross({2, 3, 4}, {5, 6, 7}), (Vector3{-3, 6, -3}));
    EXPECT_FLOAT_EQ(Vector3Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_FLOAT_EQ(Vector3Length({3, 4, 12}), 13);
    EXPECT_FLOAT_EQ(Vector3Distance({1, 1, 1}, {4, 5, 1}), 5);
    EXPECT_EQ(Vector3Normalize({0, 0, 0}), Vector3Zero());
    expectNear(Vector3Normalize({0, 3, 4}), 0, 0.6f, 0.8f);
    EXPECT_EQ(Vector3CosAngle({0, 0, 0}, {1, 0, 0}), 0);
    EXPECT_EQ(Vector3CosAngle({1, 0, 0}, {0, 0, 0}), 0);
    EXPECT_NEAR(Vector3CosAngle({1, 0, 0}, {1, 1.7320508f, 0}), 0.5f, 1e-6f);
    expectNear(Vector3Project({3, 4, 5}, {0, 0, 2}), 0, 0, 5);
    EXPECT_EQ(Vector3Reflect({0, 0, 1}, {0, 0, 1}), Vector3Zero());
    expectNear(Vector3Reflect({1, 0, -1}, {0, 0, 1}), 1, 0, 1);
    EXPECT_EQ(Vector3ToPoint({2.5f, 3.5f, 9}), (ScreenPoint{2, 4}));
    EXPECT_EQ(Vector3ToPoint({-0.5f, -1.5f, 0}), (ScreenPoint{0, -2}));
}

TEST(Maths3d, DirectionFromAnglesIgnoresRoll) {
    for (float roll : {0.0f, 0.7f, -2.0f})
        EXPECT_EQ(DirectionFromAngles({roll, 0, 0}), (Vector3{0, 0, 1}));
    expectNear(DirectionFromAngles({0, kHalfPi, 0}), 0, -1, 0);
    // Yaw pi/2 turns the view to +X; pitch 30 degrees then tilts it down.
    expectNear(DirectionFromAngles({0, 0, kHalfPi}), 1, 0, 0);
    expectNear(DirectionFromAngles({0, 0.52359878f, 0}), 0, -0.5f, 0.8660254f);
}

TEST(Maths3d, DeterminantsAndInverse) {
    EXPECT_FLOAT_EQ(Determinant2(1, 2, 3, 4), -2);
    EXPECT_FLOAT_EQ(Determinant3(2, 0, 1, 1, 3, 2, 1, 1, 1), 2 * 1 - 0 + 1 * (1 - 3));
    const Matrix4 d = MatrixFromRows({2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 5});
    EXPECT_FLOAT_EQ(MatrixDeterminant(d), 120);
    // Upper triangular: the product of the diagonal.
    EXPECT_FLOAT_EQ(MatrixDeterminant(MatrixFromRows({1, 2, 3, 4}, {0, 2, 5, 6}, {0, 0, 3, 7}, {0, 0, 0, 4})),
                    24);
    EXPECT_TRUE(MatrixEqual(MatrixInverse(MatrixIdentity()), MatrixIdentity()));
    EXPECT_THROW((void)MatrixInverse(MatrixZero()), MathError);
    const Matrix4 inv = MatrixInverse(d);
    EXPECT_FLOAT_EQ(inv.m[0][0], 0.5f);
    EXPECT_FLOAT_EQ(inv.m[3][3], 0.2f);
    // A camera pose and its inverse bring a point back where it was.
    const Matrix4 pose = MatrixMultiply(MatrixMultiply(MatrixRotate(1, 0.3f), MatrixRotate(2, -1.1f)),
                                        MatrixTranslate({10, -20, 30}));
    expectNear(Vector3Transform(Vector3Transform({7, 8, 9}, pose), MatrixInverse(pose)), 7, 8, 9, 1e-4f);
    EXPECT_TRUE(MatrixEqual(MatrixTranspose(MatrixTranslate({1, 2, 3})),
                            MatrixFromRows({1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1})));
    EXPECT_FLOAT_EQ(MatrixMultiplyScalar(d, 0.5f).m[2][2], 2);
}

TEST(Maths3d, ColoursRoundHalvesToEvenAndPackRedLowest) {
    EXPECT_EQ(ColorBlend({0, 0, 0}, {255, 255, 255}, 0.5f), (ColorRGB{128, 128, 128}));
    EXPECT_EQ(ColorBlend({10, 20, 30}, {90, 80, 70}, 0), (ColorRGB{10, 20, 30}));
    EXPECT_EQ(ColorBlend({10, 20, 30}, {90, 80, 70}, 1), (ColorRGB{90, 80, 70}));
    EXPECT_EQ(ColorScale({3, 5, 7}, 0.5f), (ColorRGB{2, 2, 4}));
    EXPECT_EQ(ColorFromLong(0x28ABE2), (ColorRGB{226, 171, 40}));
    EXPECT_EQ(ColorToLong({226, 171, 40}), 0x28ABE2);
    EXPECT_EQ(ColorFromLong(0x7F28ABE2), (ColorRGB{226, 171, 40})); // high byte ignored
    EXPECT_EQ(ColorToLong({300, 0, 256}), 0xFF00FF);
    EXPECT_EQ(ColorAdd({100, 200, 0}, {100, 100, 5}), (ColorRGB{200, 300, 5})); // no clamping
    EXPECT_THROW((void)ColorAdd({32767, 0, 0}, {1, 0, 0}), MathError);
    EXPECT_FLOAT_EQ(DegreesToRadians(180), float(kPi));
}

TEST(Maths3d, ResultsThatAreNoSingleAreOverflows) {
    EXPECT_THROW((void)Vector3Scale({3e38f, 0, 0}, 10), MathError);
    EXPECT_THROW((void)Vector3ToPoint({3e10f, 0, 0}), MathError);
}
