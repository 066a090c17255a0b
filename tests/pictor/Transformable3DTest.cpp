/*
 * Checks how a Transformable3D combines scale, rotation and position into its world matrix, and
 * how its operations change the stored values. Setters and relative operations work on the stored
 * pose; the matrix follows only when updateTransformationMatrix() is called, so a test that reads
 * it must update first. Placement cases send a point through the matrix, while the other tests
 * read the matrix or, through a probe, the pose itself.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "NamedCase.h"
#include "TransformableProbe.h"
#include "pictor/Transformable3D.h"

using YarrimPT::Transformable3D;
using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace
{
// 90 degrees in radians.
const float halfTurn = static_cast<float>(M_PI / 2);

// A pose, a point to send through its matrix, and where that point must arrive.
struct PlacementCase : NamedCase
{
    VidlayVECTOR3 scale;
    VidlayVECTOR3 rotation;
    VidlayVECTOR3 position;
    VidlayVECTOR3 point;
    VidlayVECTOR3 expected;
};

// A point is scaled, then turned, then moved.
const PlacementCase placementCases[] = {
    {"translation only", VidlayVECTOR3(1, 1, 1), VidlayVECTOR3(0, 0, 0), VidlayVECTOR3(1, 2, 3), VidlayVECTOR3(1, 1, 1),
     VidlayVECTOR3(2, 3, 4)},
    {"scaled before the roll turns it", VidlayVECTOR3(2, 1, 1), VidlayVECTOR3(0, 0, halfTurn), VidlayVECTOR3(1, 0, 0),
     VidlayVECTOR3(1, 0, 0), VidlayVECTOR3(1, 2, 0)},
    {"yaw turns about x", VidlayVECTOR3(1, 1, 1), VidlayVECTOR3(halfTurn, 0, 0), VidlayVECTOR3(0, 0, 0),
     VidlayVECTOR3(0, 1, 0), VidlayVECTOR3(0, 0, 1)},
    {"pitch turns about y", VidlayVECTOR3(1, 1, 1), VidlayVECTOR3(0, halfTurn, 0), VidlayVECTOR3(0, 0, 0),
     VidlayVECTOR3(0, 0, 1), VidlayVECTOR3(1, 0, 0)},
    {"roll first, then pitch", VidlayVECTOR3(1, 1, 1), VidlayVECTOR3(0, halfTurn, halfTurn), VidlayVECTOR3(0, 0, 0),
     VidlayVECTOR3(1, 0, 0), VidlayVECTOR3(0, 1, 0)},
};

class Transformable3DPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(Transformable3DPlacementTest, WorldMatrixScalesTurnsThenMoves)
{
    // In the roll case (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (1, 2,
    // 0); turned before scaling, it would end at (1, 1, 0). In the last case the roll takes x to
    // y, which the pitch about y leaves alone; pitch first would give (0, 0, -1).
    const PlacementCase& c = GetParam();
    Transformable3D object;
    object.setScale(c.scale);
    object.setRotation(c.rotation);
    object.setPosition(c.position);
    object.updateTransformationMatrix();
    expectVectorNear(c.expected, c.point.transform(object.getTransformationMatrix()), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Placements, Transformable3DPlacementTest, ::testing::ValuesIn(placementCases),
                         NamedCaseTestName());

TEST(Transformable3DTest, UnitScaleNoRotationIsATranslation)
{
    Transformable3D object;
    object.setScale(VidlayVECTOR3(1, 1, 1));
    object.setPosition(VidlayVECTOR3(1, 2, 3));
    // Taken before the update on purpose: the matrix is rewritten in place, so a pointer obtained
    // once stays valid and shows later updates.
    VidlayMATRIX* matrix = object.getTransformationMatrix();
    object.updateTransformationMatrix();
    EXPECT_EQ(matrix, object.getTransformationMatrix());
    const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    expectMatrixNear(expected, *matrix, 0.0f);
}

TEST(Transformable3DTest, UnsetScaleFlattensEverythingButTheTranslation)
{
    // A new object has scale 0 on every axis, so each point collapses onto the position until a
    // scale is set.
    Transformable3D object;
    object.setPosition(VidlayVECTOR3(4, 5, 6));
    object.updateTransformationMatrix();
    const float expected[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 1};
    expectMatrixNear(expected, *object.getTransformationMatrix(), 0.0f);
}

TEST(Transformable3DTest, ScaleMultipliesPerAxis)
{
    TransformableProbe object;
    object.setScale(VidlayVECTOR3(1, 1, 1));
    // Factors multiply the current scale: applying (2, 3, 4) twice to 1 gives (4, 9, 16), and
    // halving y then gives 4.5.
    object.scale(VidlayVECTOR3(2, 3, 4));
    expectVectorNear(VidlayVECTOR3(2, 3, 4), object.scaleNow(), 0.0f);
    object.scale(VidlayVECTOR3(2, 3, 4));
    expectVectorNear(VidlayVECTOR3(4, 9, 16), object.scaleNow(), 0.0f);
    object.scaleY(0.5f);
    expectVectorNear(VidlayVECTOR3(4, 4.5f, 16), object.scaleNow(), 0.0f);
}

// Records the per-axis and direction setters that the composite operations reach.
class RecordingTransformable : public TransformableProbe
{
public:
    // Like the other overrides, notes the call and then runs the base method, so the resulting
    // values can be checked along with the order.
    void scaleX(float factor) override
    {
        calls.push_back("x");
        Transformable3D::scaleX(factor);
    }
    void scaleY(float factor) override
    {
        calls.push_back("y");
        Transformable3D::scaleY(factor);
    }
    void scaleZ(float factor) override
    {
        calls.push_back("z");
        Transformable3D::scaleZ(factor);
    }
    void setDirection(VidlayVECTOR3 direction) override
    {
        calls.push_back("direction");
        Transformable3D::setDirection(direction);
    }

    std::vector<std::string> calls;
};

TEST(Transformable3DTest, CompositeOperationsGoThroughTheOverridableSetters)
{
    RecordingTransformable object;
    // Leaves no entry in the list: setting a scale outright does not pass through the per-axis
    // methods, whereas scale() calls them in the order x, y, z.
    object.setScale(VidlayVECTOR3(1, 1, 1));
    object.scale(VidlayVECTOR3(2, 3, 4));
    object.setOrientation(VidlayVECTOR3(0, 1, 0), 0.25f);
    EXPECT_EQ(std::vector<std::string>({"x", "y", "z", "direction"}), object.calls);
    expectVectorNear(VidlayVECTOR3(2, 3, 4), object.scaleNow(), 0.0f);
    expectVectorNear(VidlayVECTOR3(0, 1, 0), object.directionNow(), 0.0f);
}

TEST(Transformable3DTest, RelativeOperationsAdd)
{
    TransformableProbe object;
    object.setPosition(VidlayVECTOR3(1, 1, 1));
    object.move(VidlayVECTOR3(1, 2, 3));
    object.move(VidlayVECTOR3(1, 2, 3));
    expectVectorNear(VidlayVECTOR3(3, 5, 7), *object.getPosition(), 0.0f);

    // Adds to a rotation that starts at zero: x ends at 0.5 + 1 = 1.5. The values are exact in
    // binary, so no tolerance is needed.
    object.rotate(VidlayVECTOR3(0.5f, 0.25f, 0.125f));
    object.rotateX(1);
    object.rotateY(2);
    object.rotateZ(3);
    expectVectorNear(VidlayVECTOR3(1.5f, 2.25f, 3.125f), object.rotationNow(), 0.0f);
}

TEST(Transformable3DTest, OrientationSetsDirectionAndRollOnlyAndWaitsForTheUpdate)
{
    TransformableProbe object;
    object.setScale(VidlayVECTOR3(1, 1, 1));
    object.setRotation(VidlayVECTOR3(0.5f, 0.25f, 0));
    object.updateTransformationMatrix();
    // A copy, because the object rewrites its matrix in place and a pointer to it would be
    // compared with itself.
    VidlayMATRIX before(object.getTransformationMatrix());

    // The angle replaces the z rotation, while x and y keep their 0.5 and 0.25.
    object.setOrientation(VidlayVECTOR3(0, 0, 1), halfTurn);
    expectVectorNear(VidlayVECTOR3(0, 0, 1), object.directionNow(), 0.0f);
    expectVectorNear(VidlayVECTOR3(0.5f, 0.25f, halfTurn), object.rotationNow(), 0.0f);
    expectVectorNear(VidlayVECTOR3(1, 1, 1), object.scaleNow(), 0.0f);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(before.getComponents()[i], object.getTransformationMatrix()->getComponents()[i]);

    object.updateTransformationMatrix();
    // Component 0 depends on the roll, so it must differ once the update has taken the new angle
    // in.
    EXPECT_NE(before.getComponents()[0], object.getTransformationMatrix()->getComponents()[0]);
}
}
