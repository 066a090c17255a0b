/*
 * Drives a straight-line move that accelerates, cruises and brakes, and compares the model's
 * position at chosen times with points worked out by hand. The fixture places the model at (1, 2,
 * 3); setUpMove fills in and initializes the move, and play then samples it at a list of times,
 * collecting positions and done flags. Further tests take zero divisors, a move of no length, and
 * a placement without a model.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "NamedCase.h"
#include "PlacedModelFixture.h"
#include "pictor/Transformable3DReference.h"
#include "pictor/Translation.h"

using YarrimPT::Transformable3DReference;
using YarrimPT::Translation;
using YarrimVidlay::VidlayVECTOR3;

namespace
{
class TranslationFixture : public PlacedModelFixture
{
protected:
    TranslationFixture()
    {
        placement.position = VidlayVECTOR3(1, 2, 3);
        model.setPosition(placement.position);
    }

    // The inputs are all set before initialize runs, and the tests ask for the duration right
    // afterwards, before any time is played.
    void setUpMove(float speed, float acceleration, float deceleration, VidlayVECTOR3 to)
    {
        move.speed = speed;
        move.acceleration = acceleration;
        move.deceleration = deceleration;
        move.to = to;
        move.target = &placement;
        move.initialize();
    }

    std::vector<bool> play(const std::vector<double>& times, std::vector<VidlayVECTOR3>* positions)
    {
        return PlacedModelFixture::play(move, times, &TransformableProbe::positionNow, positions);
    }

    Translation move;
};

// Along the direction (6, 8, 0), of length 10, from (1, 2, 3).
VidlayVECTOR3 along(float travelled)
{
    return VidlayVECTOR3(1 + 6 * travelled / 10, 2 + 8 * travelled / 10, 3);
}

TEST_F(TranslationFixture, TrapezoidAlongTheLine)
{
    // 2 s accelerating over 2, 3 s cruising over 6, 2 s braking over 2.
    setUpMove(2, 1, 1, along(10));
    EXPECT_DOUBLE_EQ(7.0, move.getDuration());

    // At 3.5 s the ramp has given 2 and 1.5 s of cruising 3 more, hence 5. At 6 s one braking
    // second adds 1.5 to the 8 covered so far. The order matters, as the sample at 7 s repeats the
    // distance of the one before it.
    struct
    {
        double time;
        float travelled;
        bool done;
    } samples[] = {
        {1.0, 0.5f, false}, {3.5, 5.0f, false},
        {6.0, 9.5f, false}, {7.0, 9.5f, false},   // exactly at the end the previous distance stands
        {7.5, 10.0f, true},
    };
    std::vector<double> times;
    for (const auto& s : samples)
        times.push_back(s.time);
    std::vector<VidlayVECTOR3> positions;
    std::vector<bool> results = play(times, &positions);
    for (size_t i = 0; i < times.size(); ++i)
    {
        EXPECT_EQ(samples[i].done, results[i]) << "t = " << samples[i].time;
        expectVectorNear(along(samples[i].travelled), positions[i], 1e-5f);
    }
}

struct DegenerateCase : NamedCase
{
    float speed;
    float acceleration;
    float deceleration;
    float length;
    double probe;   // a time inside the move
    float travelledAtProbe;
};

// Phases whose divisor is 0 are left out; nothing turns into NaN.
const DegenerateCase degenerateCases[] = {
    {"no speed: jumps to the end", 0, 1, 1, 10, 0.0, 0},
    {"no acceleration: full speed from the start", 2, 0, 1, 10, 1.0, 2},
    {"no deceleration: stops without braking", 2, 1, 0, 10, 3.0, 4},
    {"nothing at all", 0, 0, 0, 10, 0.0, 0},
};

class TranslationDegenerateTest : public TranslationFixture, public ::testing::WithParamInterface<DegenerateCase>
{
};

// Without acceleration the speed is 2 at once, so 2 is covered at 1 s. Without deceleration the
// ramp covers 2 in 2 s and one cruising second adds 2, giving 4 at 3 s. Time 1000 lies past the
// end in each case.
TEST_P(TranslationDegenerateTest, StaysFiniteAndEndsAtTheTarget)
{
    const DegenerateCase& c = GetParam();
    setUpMove(c.speed, c.acceleration, c.deceleration, along(c.length));
    EXPECT_TRUE(std::isfinite(move.getDuration()));

    std::vector<VidlayVECTOR3> positions;
    std::vector<bool> results = play({c.probe, 1000.0}, &positions);
    for (const VidlayVECTOR3& p : positions)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    expectVectorNear(along(c.travelledAtProbe), positions[0], 1e-5f);
    EXPECT_TRUE(results[1]);
    expectVectorNear(along(c.length), positions[1], 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TranslationDegenerateTest, ::testing::ValuesIn(degenerateCases), NamedCaseTestName());

TEST_F(TranslationFixture, MoveToItsOwnStartLeavesTheModelWhereItIs)
{
    setUpMove(1, 1, 1, placement.position);
    // Moved away after initialize, so any write of the start position by the zero-length move
    // would show as (1, 2, 3).
    model.setPosition(VidlayVECTOR3(9, 9, 9));
    std::vector<VidlayVECTOR3> positions;
    std::vector<bool> results = play({0.5, 1.0, 100.0}, &positions);
    for (const VidlayVECTOR3& p : positions)
        expectVectorNear(VidlayVECTOR3(9, 9, 9), p, 0.0f);
    EXPECT_TRUE(results.back());
}

TEST_F(TranslationFixture, StartsFromThePlacementAndRebuildsTheWorldMatrix)
{
    model.setPosition(VidlayVECTOR3(-5, -5, -5));
    setUpMove(2, 1, 1, along(10));
    std::vector<VidlayVECTOR3> positions;
    play({0.0}, &positions);
    expectVectorNear(VidlayVECTOR3(1, 2, 3), positions[0], 0.0f);
    // Component 13 is the y of the translation, here the 2 of the placement and not the -5 the
    // model had.
    EXPECT_EQ(2.0f, model.getTransformationMatrix()->getComponents()[13]);
}

TEST(TranslationTest, WithoutAModelTimeAdvancesAndNothingIsPosed)
{
    Transformable3DReference placement;
    Translation move;
    move.speed = move.acceleration = move.deceleration = 1;
    move.to = VidlayVECTOR3(3, 0, 0);
    move.target = &placement;
    move.initialize();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(move.calculate(0.5));
    EXPECT_TRUE(move.calculate(10));
    testing::internal::GetCapturedStdout();
}
}
