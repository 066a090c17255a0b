/*
 * Checks the perspective camera's combined view and projection matrix against values worked out by
 * hand, and the way its setters, update and frustum relate. Setters only store their values;
 * updateTransformationMatrix then rebuilds the matrix in place, so a test has to call it before
 * reading a new pose. Vectors are rows multiplied from the left, which puts the translation in
 * elements 12 to 14.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "NamedCase.h"
#include "pictor/CameraPerspective.h"

using YarrimPT::CameraPerspective;
using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace
{
// The engine's set-up: near 0.1, far 100, near height 0.2, aspect 4/3.
const float p0 = 0.75f;
// The depth terms are far / (far - near) and -near * far / (far - near). They take depth 0.1 to 0
// and depth 100 to 1 once divided by w. The x scale p0 is 2 * 0.1 / 0.2 = 1 divided by the aspect
// 4/3.
const float p10 = 100.0f / 99.9f;
const float p14 = -10.0f / 99.9f;

void setUpLikeTheEngine(CameraPerspective& camera, VidlayVECTOR3 position, VidlayVECTOR3 direction)
{
    camera.setDirection(direction);
    camera.setAspectRatio(4.0 / 3.0);
    camera.setNearPlane(0.1);
    camera.setFarPlane(100);
    camera.setNearHeight(0.2);
    camera.setPosition(position);
}

struct ViewCase : NamedCase
{
    VidlayVECTOR3 position;
    VidlayVECTOR3 direction;
    float viewProjection[16];
};

// The view matrix's rows are the camera axes; times the projection its last
// row carries the camera's position.
const ViewCase viewCases[] = {
    {"looking along +z from (0, 0, -3): the view is a shift by 3",
     VidlayVECTOR3(0, 0, -3),
     VidlayVECTOR3(0, 0, 1),
     {p0, 0, 0, 0, 0, 1, 0, 0, 0, 0, p10, 1, 0, 0, 3 * p10 + p14, 3}},
    {"looking along +x from (1, 2, 3): x axis (0, 0, -1), y axis (0, 1, 0)",
     VidlayVECTOR3(1, 2, 3),
     VidlayVECTOR3(1, 0, 0),
     {0, 0, p10, 1, 0, 1, 0, 0, -p0, 0, 0, 0, 3 * p0, -2, -p10 + p14, -1}},
    {"a direction of length 2 is used as it stands: x axis (2, 0, 0), y axis (0, 4, 0)",
     VidlayVECTOR3(0, 0, 0),
     VidlayVECTOR3(0, 0, 2),
     {2 * p0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 2 * p10, 2, 0, 0, p14, 0}},
};

class CameraPerspectiveViewTest : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(CameraPerspectiveViewTest, MatrixIsViewThenProjection)
{
    const ViewCase& c = GetParam();
    CameraPerspective camera;
    setUpLikeTheEngine(camera, c.position, c.direction);
    camera.updateTransformationMatrix();
    expectMatrixNear(c.viewProjection, *camera.getTransformationMatrix(), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraPerspectiveViewTest, ::testing::ValuesIn(viewCases), NamedCaseTestName());

// (x, y, z, 1) times the matrix, divided by w.
VidlayVECTOR3 project(const VidlayMATRIX& matrix, VidlayVECTOR3 p)
{
    // The translation lies in m[12] to m[15], and clip[3] becomes the depth in front of the
    // camera. A point level with the camera has depth 0 and cannot be projected.
    const float* m = matrix.getComponents();
    float clip[4];
    for (int c = 0; c < 4; ++c)
        clip[c] = p.x * m[c] + p.y * m[4 + c] + p.z * m[8 + c] + m[12 + c];
    return VidlayVECTOR3(clip[0] / clip[3], clip[1] / clip[3], clip[2] / clip[3]);
}

TEST(CameraPerspectiveTest, FrustumCornersMapToTheClipVolume)
{
    CameraPerspective camera;
    setUpLikeTheEngine(camera, VidlayVECTOR3(0, 0, -3), VidlayVECTOR3(0, 0, 1));
    camera.updateTransformationMatrix();

    // The camera stands at z = -3, so world z -2.9 is depth 0.1 and world z 97 is depth 100. For
    // the far corner x is -133.33 * 0.75 = -100, and divided by w = 100 that gives -1.
    struct Corner
    {
        VidlayVECTOR3 world;
        VidlayVECTOR3 device;
    } corners[] = {
        // top right of the near plane: half height 0.1, half width 0.1333
        {VidlayVECTOR3(0.4f / 3, 0.1f, -2.9f), VidlayVECTOR3(1, 1, 0)},
        // bottom left of the far plane: at 100 the half height is 100
        {VidlayVECTOR3(-400.0f / 3, -100, 97), VidlayVECTOR3(-1, -1, 1)},
    };
    for (const Corner& corner : corners)
    {
        expectVectorNear(corner.device, project(*camera.getTransformationMatrix(), corner.world), 1e-4f);
    }
}

TEST(CameraPerspectiveTest, MatrixKeepsItsAddressAndChangesOnlyOnUpdate)
{
    CameraPerspective camera;
    // This pointer is kept across the update on purpose: the same object must still be the
    // identity after the setters and hold the new matrix afterwards.
    VidlayMATRIX* before = camera.getTransformationMatrix();
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    setUpLikeTheEngine(camera, VidlayVECTOR3(0, 0, -3), VidlayVECTOR3(0, 0, 1));
    camera.setOrientation(VidlayVECTOR3(0, 0, 1), 0.5);
    expectMatrixNear(identity, *before, 0.0f);

    camera.updateTransformationMatrix();
    EXPECT_EQ(before, camera.getTransformationMatrix());
    // The roll angle is stored but does not turn the view.
    expectMatrixNear(viewCases[0].viewProjection, *before, 1e-5f);
}

// Records the setters that setOrientation reaches.
class RecordingCamera : public CameraPerspective
{
public:
    // Logs the call and then forwards it, so the camera still receives the value. If
    // setOrientation wrote the fields itself, calls would stay empty.
    void setDirection(VidlayVECTOR3 direction) override
    {
        calls.push_back("direction");
        CameraPerspective::setDirection(direction);
    }
    void setRollAngle(double angle) override
    {
        calls.push_back("roll");
        CameraPerspective::setRollAngle(angle);
    }

    std::vector<std::string> calls;
};

TEST(CameraPerspectiveTest, OrientationGoesThroughBothOverridableSetters)
{
    RecordingCamera camera;
    camera.setOrientation(VidlayVECTOR3(0, 0, 1), 0.5);
    EXPECT_EQ(std::vector<std::string>({"direction", "roll"}), camera.calls);
}

TEST(CameraPerspectiveTest, FrustumIsTheCamerasOwnAndGetsItsSettings)
{
    CameraPerspective camera;
    setUpLikeTheEngine(camera, VidlayVECTOR3(0, 0, -3), VidlayVECTOR3(0, 0, 1));
    // The cast gives null for any other frustum type, which the assertion stops on before the
    // fields are read. The camera keeps ownership, so the pointer is not deleted here.
    auto* frustum = dynamic_cast<YarrimPT::Frustum3D*>(camera.getFrustum());
    ASSERT_NE(nullptr, frustum);
    EXPECT_EQ(frustum, camera.getFrustum());
    EXPECT_DOUBLE_EQ(0.1, frustum->nearPlane);
    EXPECT_DOUBLE_EQ(100, frustum->farPlane);
    EXPECT_DOUBLE_EQ(4.0 / 3.0, frustum->aspectRatio);
    EXPECT_DOUBLE_EQ(0.2, frustum->nearHeight);
}
}
