/*
 * Checks the motion law by which Rotation and Scaling move a placed model: each axis speeds up,
 * cruises and brakes on its way from the placement's value to a target. A test sets the target
 * values, the law and the reference, calls initialize(), and then plays the animation at chosen
 * times, comparing poses and the returned flag. The flag tells whether the whole animation is
 * over, while the duration is that of the slowest axis times the number of cycles.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "NamedCase.h"
#include "PlacedModelFixture.h"
#include "pictor/Rotation.h"
#include "pictor/Scaling.h"
#include "pictor/Transformable3DReference.h"

using YarrimPT::Rotation;
using YarrimPT::Scaling;
using YarrimPT::Transformable3DReference;
using YarrimVidlay::VidlayVECTOR3;

namespace
{
// What is expected at one time: the x value, and whether the call reports the end. At exactly the
// end time done is still false; it turns true once the time lies past it.
struct Sample
{
    double time;
    float x;
    bool done;
};

// A model placed at the origin, unrotated, at scale 1.
class RotationFixture : public PlacedModelFixture
{
protected:
    RotationFixture()
    {
        placement.scale = VidlayVECTOR3(1, 1, 1);
        // The rotation does not touch the scale, so the model needs its own unit scale for its
        // matrix to show the turn.
        model.setScale(placement.scale);
    }

    // Plays the rotation at the samples' times; x is the only axis that moves.
    void expectSamples(Rotation& rotation, const std::vector<Sample>& samples)
    {
        std::vector<double> times;
        for (const Sample& s : samples)
            times.push_back(s.time);
        std::vector<VidlayVECTOR3> poses;
        // play() gives one result and one pose for each time, in the same order, so the index i
        // fits all three vectors.
        std::vector<bool> results = play(rotation, times, &TransformableProbe::rotationNow, &poses);
        for (size_t i = 0; i < samples.size(); ++i)
        {
            EXPECT_EQ(samples[i].done, results[i]) << "t = " << samples[i].time;
            expectVectorNear(VidlayVECTOR3(samples[i].x, 0, 0), poses[i], 1e-6f);
        }
    }
};

// Speed, acceleration and deceleration all `law`, towards `to`.
template <class A>
void setUpLaw(A& animation, Transformable3DReference* placement, VidlayVECTOR3 to, VidlayVECTOR3 law)
{
    // A template because Rotation and Scaling share these field names without a common type being
    // needed here. The fields are set first because initialize() works from them; the tests ask
    // for the duration directly afterwards.
    animation.to = to;
    animation.speed = animation.acceleration = animation.deceleration = law;
    animation.target = placement;
    animation.initialize();
}

TEST_F(RotationFixture, TrapezoidOnOneAxis)
{
    Rotation rotation;
    // At speed 1 and acceleration 1, speeding up takes 1 s and covers 0.5, and braking does the
    // same, so a distance of 1 leaves no cruise and takes 2 s. At 0.5 s the value is 0.5 * 0.5² =
    // 0.125, and at 1.5 s it is 1 - 0.125 = 0.875.
    setUpLaw(rotation, &placement, VidlayVECTOR3(1, 0, 0), VidlayVECTOR3(1, 0, 0));
    EXPECT_DOUBLE_EQ(2.0, rotation.getDuration());

    const std::vector<Sample> samples = {
        {0.5, 0.125f, false},   // accelerating
        {1.0, 0.5f, false},   // top speed, no cruise
        {1.5, 0.875f, false},   // braking
        {2.0, 1.0f, false},   // exactly at the end
        {2.5, 1.0f, true},   // past it: every axis is over
    };
    expectSamples(rotation, samples);
    // The world matrix follows the pose: yaw turns about x.
    EXPECT_NEAR(std::cos(1.0f), model.getTransformationMatrix()->getComponents()[5], 1e-6f);
}

// One axis under one law, asked for its value at a single time; ended is what calculateAngle()
// must return.
struct AxisCase : NamedCase
{
    float speed;
    float acceleration;
    float deceleration;
    float from;
    float to;
    double time;
    float value;
    bool ended;
};

// A zero acceleration or deceleration drops that phase. With speed 2, deceleration 2 and distance
// 2, cruising takes 0.5 s and braking 1 s, so at 1.0 s the value is 2 - 0.25 = 1.75. In the
// overlap case both ramps take 2 s and cover 2 each; the cruise is then -3 long and lasts -1.5 s.
// The law ends at 2.5 s and stands at 1 - 0.125 = 0.875 at 2.0 s.
const AxisCase axisCases[] = {
    {"no speed: at the end value from the first frame", 0, 1, 1, 0, 2, 0.0, 2, false},
    {"no speed: over after the first frame", 0, 1, 1, 0, 2, 0.5, 2, true},
    {"no acceleration: full speed from the start", 2, 0, 2, 0, 2, 0.25, 0.5f, false},
    {"no acceleration: braking", 2, 0, 2, 0, 2, 1.0, 1.75f, false},
    {"no deceleration: cruising", 2, 2, 0, 0, 2, 1.25, 1.5f, false},
    {"no deceleration: stops without braking", 2, 2, 0, 0, 2, 1.5, 2, false},
    {"no deceleration: over", 2, 2, 0, 0, 2, 1.6, 2, true},
    {"towards a smaller value, all three negative", -1, -1, -1, 1, 0, 0.5, 0.875f, false},
    {"before the start", 1, 1, 1, 0, 1, -0.1, 0, true},
    {"acceleration and braking overlap: negative cruise used as it stands", 2, 1, 1, 0, 1, 2.0, 0.875f, false},
};

class RotationAxisTest : public ::testing::TestWithParam<AxisCase>
{
};

TEST_P(RotationAxisTest, CalculateAngle)
{
    const AxisCase& c = GetParam();
    Transformable3DReference placement;
    // The tested law sits on axis 1 alone. No model is attached, since calculateAngle() writes its
    // result to the vector it is given.
    placement.rotation = VidlayVECTOR3(0, c.from, 0);
    Rotation rotation;
    rotation.speed = VidlayVECTOR3(0, c.speed, 0);
    rotation.acceleration = VidlayVECTOR3(0, c.acceleration, 0);
    rotation.deceleration = VidlayVECTOR3(0, c.deceleration, 0);
    rotation.to = VidlayVECTOR3(0, c.to, 0);
    rotation.target = &placement;
    rotation.initialize();

    // The sevens mark the components that must stay untouched: only the axis asked for may be
    // written.
    VidlayVECTOR3 out(7, 7, 7);
    EXPECT_EQ(c.ended, rotation.calculateAngle(c.time, 1, &out));
    expectVectorNear(VidlayVECTOR3(7, c.value, 7), out, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Laws, RotationAxisTest, ::testing::ValuesIn(axisCases), NamedCaseTestName());

TEST_F(RotationFixture, StartsFromThePlacementNotTheCurrentPose)
{
    placement.rotation = VidlayVECTOR3(0.5f, 0, 0);
    // The model stands somewhere else on purpose. At time 0 the pose must be the placement's 0.5
    // and not the model's 3.
    model.setRotation(VidlayVECTOR3(3, 3, 3));
    Rotation rotation;
    setUpLaw(rotation, &placement, VidlayVECTOR3(1.5f, 0, 0), VidlayVECTOR3(1, 0, 0));

    std::vector<VidlayVECTOR3> poses;
    play(rotation, {0.0}, &TransformableProbe::rotationNow, &poses);
    expectVectorNear(VidlayVECTOR3(0.5f, 0, 0), poses[0], 0.0f);
}

TEST_F(RotationFixture, AxesWithShorterLawsWaitAtTheirEnd)
{
    Rotation rotation;
    // The y law covers 1 while speeding up, 2 while cruising and 1 while braking.
    setUpLaw(rotation, &placement, VidlayVECTOR3(1, 4, 0), VidlayVECTOR3(1, 2, 0));
    // x needs 2 s, y needs 1 + 1 + 1 = 3 s.
    EXPECT_DOUBLE_EQ(3.0, rotation.getDuration());

    std::vector<VidlayVECTOR3> poses;
    // At 2.5 s x has been at its end for half a second and holds 1, while y has 0.5 s of braking
    // left: 4 - 0.5 * 2 * 0.5² = 3.75. The result stays false until the last axis is over.
    std::vector<bool> results = play(rotation, {2.5, 3.5}, &TransformableProbe::rotationNow, &poses);
    EXPECT_FALSE(results[0]);
    expectVectorNear(VidlayVECTOR3(1, 3.75f, 0), poses[0], 1e-6f);
    EXPECT_TRUE(results[1]);
    expectVectorNear(VidlayVECTOR3(1, 4, 0), poses[1], 0.0f);
}

TEST_F(RotationFixture, MirroredCycleTurnsBackToTheStart)
{
    Rotation rotation;
    setUpLaw(rotation, &placement, VidlayVECTOR3(1, 0, 0), VidlayVECTOR3(1, 0, 0));
    // One mirrored repeat doubles the 2 s of the law, also when it is asked for after
    // initialize().
    rotation.MirrorCount(1);
    EXPECT_DOUBLE_EQ(4.0, rotation.getDuration());

    // The second cycle plays the law from its end back to 0: at 3.5 s it
    // stands where the first stood at 0.5 s.
    const std::vector<Sample> samples = {
        {0.5, 0.125f, false},
        {2.5, 1.0f, false},   // the forward cycle is over, another follows
        {3.5, 0.125f, false},
        {4.5, 0.0f, true},   // below 0 in the backward cycle: done
    };
    expectSamples(rotation, samples);
}

TEST(RotationTest, WithoutAModelTimeAdvancesAndNothingIsPosed)
{
    Transformable3DReference placement;
    Rotation rotation;
    setUpLaw(rotation, &placement, VidlayVECTOR3(1, 0, 0), VidlayVECTOR3(1, 0, 0));
    // Captured to keep any output out of the test log; its text is not checked.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(rotation.calculate(0.5));
    EXPECT_TRUE(rotation.calculate(2.5));
    testing::internal::GetCapturedStdout();
}

TEST_F(RotationFixture, ScalingAppliesTheSameLawToTheScale)
{
    // The animation must start from this scale and ignore the 5s on the model. z already stands at
    // its target with no speed, so it stays 2 throughout.
    placement.scale = VidlayVECTOR3(1, 1, 2);
    model.setScale(VidlayVECTOR3(5, 5, 5));
    Scaling scaling;
    setUpLaw(scaling, &placement, VidlayVECTOR3(2, 1, 2), VidlayVECTOR3(1, 0, 0));
    EXPECT_DOUBLE_EQ(2.0, scaling.getDuration());

    std::vector<VidlayVECTOR3> poses;
    std::vector<bool> results = play(scaling, {0.5, 1.5, 2.5}, &TransformableProbe::scaleNow, &poses);
    const std::vector<VidlayVECTOR3> expected = {VidlayVECTOR3(1.125f, 1, 2), VidlayVECTOR3(1.875f, 1, 2),
                                                 VidlayVECTOR3(2, 1, 2)};
    for (size_t i = 0; i < expected.size(); ++i)
        expectVectorNear(expected[i], poses[i], 1e-6f);
    EXPECT_EQ(std::vector<bool>({false, false, true}), results);
    // Components 0 and 10 carry the x and z scale as long as the model is not rotated.
    EXPECT_FLOAT_EQ(2.0f, model.getTransformationMatrix()->getComponents()[0]);
    EXPECT_FLOAT_EQ(2.0f, model.getTransformationMatrix()->getComponents()[10]);
}
}
