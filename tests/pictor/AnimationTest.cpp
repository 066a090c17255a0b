/*
 * Checks how an animation splits the time it is given into forward and mirrored cycles, when it
 * reports its end and what it prints. The probe class stores the in-cycle time it is asked to
 * pose, so a test can compare it with the time passed to calculate(double). Those calls also print
 * a trace, so the tests capture stdout around them.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NamedCase.h"
#include "TransformableProbe.h"
#include "pictor/Animation.h"
#include "pictor/Transformable3DReference.h"

using YarrimPT::Animation;

namespace
{
// A law of one second: the pose is over before 0 and after 1.
class OneSecondAnimation : public Animation
{
public:
    OneSecondAnimation() { duration = 1; }

    using Animation::calculate;
    // The base's calculate(double) reaches this hook with timeSec set to the time within the
    // cycle; the using-declaration above keeps that overload visible, which this override would
    // otherwise hide. Both limits belong to the cycle: 1.0 is still running, 1.5 is over.
    bool calculate() override
    {
        cycleTimes.push_back(timeSec);
        return timeSec < 0 || timeSec > 1;
    }
    void initialize() override {}

    std::vector<double> cycleTimes;
};

struct Step
{
    double time;
    double timeInCycle;
    bool done;
};

struct CycleCase : NamedCase
{
    int mirror;
    int repeat;
    std::vector<Step> steps;
};

// There are 1 + mirror + repeat cycles, and a step beyond a limit ends the current one. With
// mirror 1, 1.5 ends the forward cycle; 1.75 is then played backwards as 2 - 1.75 = 0.25. With
// repeat 1 as well, the first 2.5 gives 2 - 2.5 = -0.5 and ends the backward cycle, so the second
// 2.5 counts forward as 2.5 - 2 = 0.5.
const CycleCase cycleCases[] = {
    {"one cycle", 0, 0, {{0.5, 0.5, false}, {1.0, 1.0, false}, {1.5, 1.5, true}}},
    {"repeat 2: three forward cycles",
     0,
     2,
     {{0.5, 0.5, false}, {1.5, 1.5, false}, {2.0, 1.0, false}, {2.5, 1.5, false}, {3.25, 1.25, true}}},
    {"mirror 1: forward, then back until below 0",
     1,
     0,
     {{1.5, 1.5, false}, {1.75, 0.25, false}, {2.0, 0.0, false}, {2.5, -0.5, true}}},
    {"mirror 1 repeat 1: forward, backward, forward",
     1,
     1,
     {{1.5, 1.5, false}, {2.5, -0.5, false}, {2.5, 0.5, false}, {3.5, 1.5, true}}},
    {"mirror 2: every odd cycle runs backwards",
     2,
     0,
     {{1.5, 1.5, false}, {2.5, -0.5, false}, {2.75, 0.75, false}, {3.5, 1.5, true}}},
    {"the largest counts: the sum does not overflow",
     INT_MAX,
     INT_MAX,
     {{1.5, 1.5, false}, {2.5, -0.5, false}, {2.75, 0.75, false}}},
};

class AnimationCycleTest : public ::testing::TestWithParam<CycleCase>
{
};

TEST_P(AnimationCycleTest, TimeWithinCycleAndEnd)
{
    const CycleCase& c = GetParam();
    OneSecondAnimation animation;
    animation.MirrorCount(c.mirror);
    animation.RepeatCount(c.repeat);
    std::vector<bool> results;
    testing::internal::CaptureStdout();
    for (const Step& step : c.steps)
        results.push_back(animation.calculate(step.time));
    testing::internal::GetCapturedStdout();

    ASSERT_EQ(c.steps.size(), animation.cycleTimes.size());
    for (size_t i = 0; i < c.steps.size(); ++i)
    {
        EXPECT_EQ(c.steps[i].done, results[i]) << "step " << i;
        EXPECT_DOUBLE_EQ(c.steps[i].timeInCycle, animation.cycleTimes[i]) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cycles, AnimationCycleTest, ::testing::ValuesIn(cycleCases), NamedCaseTestName());

TEST(AnimationTest, DurationCoversEveryCycle)
{
    // The expected value is 1 + mirror + repeat seconds; for the largest counts that is 1 + 2 *
    // 2147483647 = 4294967295, more than an int sum can hold.
    struct
    {
        int mirror;
        int repeat;
        double duration;
    } cases[] = {{0, 0, 1}, {0, 2, 3}, {1, 0, 2}, {1, 1, 3}, {3, 2, 6}, {INT_MAX, INT_MAX, 4294967295.0}};
    for (const auto& c : cases)
    {
        OneSecondAnimation animation;
        animation.MirrorCount(c.mirror);
        animation.RepeatCount(c.repeat);
        EXPECT_DOUBLE_EQ(c.duration, animation.getDuration()) << c.mirror << "/" << c.repeat;
    }
}

TEST(AnimationTest, TracesEveryCallAndEachCycleEnd)
{
    OneSecondAnimation animation;
    animation.MirrorCount(1);
    testing::internal::CaptureStdout();
    animation.calculate(0.5);
    animation.calculate(1.5);
    animation.calculate(2.5);
    // The timeSec lines carry the in-cycle time, the cycle-end lines the time passed in: the last
    // call shows up as 2 - 2.5 = -0.5 and as 2.5.
    EXPECT_EQ(" timeSec: 0.5\n"
              " timeSec: 1.5\n"
              "mc/rc: 1/0 redo: 0 repeat: 1 time: 1.5\n"
              " timeSec: -0.5\n"
              "mc/rc: 1/0 redo: 1 repeat: 0 time: 2.5\n",
              testing::internal::GetCapturedStdout());
}

TEST(AnimationTest, RebuildsTheModelsWorldMatrixOnlyWhenThereIsAModel)
{
    YarrimPT::Transformable3DReference placement;
    OneSecondAnimation animation;
    animation.target = &placement;
    testing::internal::CaptureStdout();
    // A placement whose node was never drawn has no model yet: time goes on.
    EXPECT_FALSE(animation.calculate(0.5));

    TransformableProbe model;
    model.setScale(YarrimVidlay::VidlayVECTOR3(1, 1, 1));
    model.setPosition(YarrimVidlay::VidlayVECTOR3(1, 2, 3));
    placement.transformable = &model;
    EXPECT_TRUE(animation.calculate(1.5));
    testing::internal::GetCapturedStdout();
    // Element 14 is the z of the translation row, so 3 shows that the matrix was built from the
    // position set above.
    EXPECT_EQ(3.0f, model.getTransformationMatrix()->getComponents()[14]);
}
}
