/*
 * Checks the projection matrix and the bounding sphere that Frustum3D derives from its near plane,
 * far plane, near height and aspect ratio. A table of frustums drives the parameterised tests; two
 * plain tests cover one radius as a number and the state of a fresh frustum.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "NamedCase.h"
#include "pictor/Frustum3D.h"

using YarrimPT::Frustum3D;

namespace
{
struct FrustumCase : NamedCase
{
    double nearPlane;
    double farPlane;
    double nearHeight;
    double aspectRatio;
    // Row by row, for row vectors: element 0 is 2 * near / (height * aspect), element 5 is 2 *
    // near / height, and depth maps near to 0 and far to 1. For near 1 and far 11 that gives 11 /
    // 10 = 1.1 and -1 * 11 / 10 = -1.1.
    float projection[16];
    // Halfway between the planes: (0.1 + 100) / 2 = 50.05.
    float centreZ;
    double radius;
};

const FrustumCase frustumCases[] = {
    {"the engine's camera",
     0.1,
     100,
     0.2,
     4.0 / 3.0,
     {0.75f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100.0f / 99.9f, 1, 0, 0, -10.0f / 99.9f, 0},
     50.05f,
     // |(133.33, 100, 100) - (0, 0, 50.05)|
     std::sqrt((400.0 / 3) * (400.0 / 3) + 100.0 * 100.0 + 49.95 * 49.95)},
    {"square, near 1, far 11, height 2",
     1,
     11,
     2,
     1,
     {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1.1f, 1, 0, 0, -1.1f, 0},
     6.0f,
     // |(11, 11, 11) - (0, 0, 6)|
     std::sqrt(267.0)},
};

class Frustum3DCaseTest : public ::testing::TestWithParam<FrustumCase>
{
protected:
    Frustum3D frustumFor(const FrustumCase& c)
    {
        Frustum3D frustum;
        frustum.nearPlane = c.nearPlane;
        frustum.farPlane = c.farPlane;
        frustum.nearHeight = c.nearHeight;
        frustum.aspectRatio = c.aspectRatio;
        return frustum;
    }
};

TEST_P(Frustum3DCaseTest, PerspectiveMatrix)
{
    Frustum3D frustum = frustumFor(GetParam());
    YarrimVidlay::VidlayMATRIX* matrix = frustum.calculatePerspectiveMatrix();
    // The result is the frustum's own member, so the pointer is valid only as long as the frustum.
    EXPECT_EQ(&frustum.perspectiveMatrix, matrix);
    expectMatrixNear(GetParam().projection, *matrix, 1e-6f);
}

TEST_P(Frustum3DCaseTest, BoundingSphereEnclosesTheFarCorners)
{
    const FrustumCase& c = GetParam();
    Frustum3D frustum = frustumFor(c);
    YarrimVidlay::VidlaySPHERE* sphere = frustum.calculateBoundingSphere();
    EXPECT_EQ(&frustum.boundingSphere, sphere);
    EXPECT_FLOAT_EQ(0.0f, sphere->center.x);
    EXPECT_FLOAT_EQ(0.0f, sphere->center.y);
    EXPECT_FLOAT_EQ(c.centreZ, sphere->center.z);
    EXPECT_NEAR(c.radius, sphere->radius, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Frustums, Frustum3DCaseTest, ::testing::ValuesIn(frustumCases), NamedCaseTestName());

TEST(Frustum3DTest, EngineSphereRadiusIsAbout174)
{
    Frustum3D frustum;
    frustum.nearPlane = 0.1;
    frustum.farPlane = 100;
    frustum.nearHeight = 0.2;
    frustum.aspectRatio = 4.0 / 3.0;
    // The root of 133.33² + 100² + 49.95², which is about 30272.8.
    EXPECT_NEAR(173.99, frustum.calculateBoundingSphere()->radius, 0.005);
}

TEST(Frustum3DTest, StartsEmpty)
{
    Frustum3D frustum;
    EXPECT_EQ(0, frustum.nearPlane);
    EXPECT_EQ(0, frustum.farPlane);
    EXPECT_EQ(0, frustum.aspectRatio);
    EXPECT_EQ(0, frustum.nearHeight);
    EXPECT_EQ(0, frustum.boundingSphere.radius);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    expectMatrixNear(identity, frustum.perspectiveMatrix, 0.0f);
}
}
