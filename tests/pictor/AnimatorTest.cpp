/*
 * Drives an animator frame by frame with a scripted clock and checks which animations are played,
 * at what time and in what order. Each animate() takes one reading, turns it into seconds since
 * the first frame and passes that to the sequences of the list in use, whose scripted animations
 * record it. The list is either one handed over with setSequenceList or the animator's own. Tests
 * that use the shared container of all sequences need it empty at the start, because leftovers
 * would be played and counted too.
 */
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "NamedCase.h"
#include "SequenceFixture.h"
#include "foundation/List.h"
#include "pictor/Animator.h"

using YarrimPT::AnimationSequence;
using YarrimPT::Animator;

namespace
{
// An animator whose clock reads the given milliseconds, one per frame.
class ScriptedClockAnimator : public Animator
{
public:
    // The script needs at least one reading per frame that will be animated, since
    // clockMilliseconds takes the front element without checking for an empty queue.
    explicit ScriptedClockAnimator(std::deque<double> readings)
        : readings(std::move(readings))
    {
    }

    // Swallows the trace that the played animations print. Google Test allows one stdout capture
    // at a time, so this must not be called while a test holds its own.
    void animateQuietly(int frames)
    {
        testing::internal::CaptureStdout();
        for (int i = 0; i < frames; ++i)
            animate();
        testing::internal::GetCapturedStdout();
    }

protected:
    double clockMilliseconds() override
    {
        const double now = readings.front();
        readings.pop_front();
        return now;
    }

private:
    std::deque<double> readings;
};

// The real clock, opened for the test.
class RealClockAnimator : public Animator
{
public:
    using Animator::clockMilliseconds;
};

class AnimatorTest : public SequenceFixture
{
};

struct ClockCase : NamedCase
{
    std::deque<double> readings;
    std::vector<double> elapsed;   // what the sequence's animation is played at
};

// The first reading becomes time 0 and later ones are (reading - first) / 1000: 5250 - 5000 = 250
// ms gives 0.25. In the second case the first reading is itself 0, so an animator that took 0 to
// mean "not started yet" would restart at 100 and play 0 instead of 0.1.
const ClockCase clockCases[] = {
    {"first frame passes 0", {5000, 5250, 5500}, {0, 0.25, 0.5}},
    {"a clock that reads 0 at the first frame", {0, 100, 250}, {0, 0.1, 0.25}},
};

// The parameter comes in through WithParamInterface because the fixture already has a base class
// that supplies the sequences and animations.
class AnimatorClockTest : public AnimatorTest, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(AnimatorClockTest, FrameTimesFromTheClock)
{
    const ClockCase& c = GetParam();
    AnimationSequence* sequence = makeSequence();
    ScriptedAnimation* animation = makeAnimation();
    sequence->addAnimation(animation);

    YarrimCollections::List<AnimationSequence> list;
    list.append(sequence);
    ScriptedClockAnimator animator(c.readings);
    animator.setSequenceList(&list);
    animator.animateQuietly(static_cast<int>(c.readings.size()));

    ASSERT_EQ(c.elapsed.size(), animation->times.size());
    for (size_t i = 0; i < c.elapsed.size(); ++i)
        EXPECT_NEAR(c.elapsed[i], animation->times[i], 1e-12) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Clocks, AnimatorClockTest, ::testing::ValuesIn(clockCases), NamedCaseTestName());

TEST_F(AnimatorTest, SequenceEndingMidWalkLeavesTheOthersUpdatedOncePerFrame)
{
    ASSERT_EQ(0, sequenceCount()) << "needs a container without other tests' sequences";
    AnimationSequence* first = makeSequence();
    AnimationSequence* second = makeSequence();
    AnimationSequence* third = makeSequence();
    ScriptedAnimation* endless1 = makeAnimation();
    ScriptedAnimation* short2 = makeAnimation(0.15);
    ScriptedAnimation* endless3 = makeAnimation();
    first->addAnimation(endless1);
    second->addAnimation(short2);
    third->addAnimation(endless3);

    // The frames play 0, 0.1, 0.2, 0.3 and 0.4 seconds. The 0.15 second animation is first past
    // its end at 0.2, so it records three times while the endless ones record five.
    ScriptedClockAnimator animator({0, 100, 200, 300, 400});
    animator.setSequenceList(AnimationSequence::getAllSequences());
    // Frame 3 ends the second sequence's animation, frame 4 the sequence.
    animator.animateQuietly(4);
    EXPECT_TRUE(second->isSequenceDone());
    EXPECT_EQ(2, sequenceCount());
    EXPECT_EQ(4u, endless3->times.size()) << "the third is updated in the frame the second leaves";

    animator.animateQuietly(1);
    EXPECT_EQ(5u, endless1->times.size());
    EXPECT_EQ(3u, short2->times.size());
    EXPECT_EQ(5u, endless3->times.size());
    EXPECT_NEAR(0.4, endless3->times.back(), 1e-12);
}

// The walk updates some way behind the sequence it has reached: in lists
// shorter and longer than that lead every sequence is played once a frame in
// list order, and sequences that end leave without disturbing the others.
TEST_F(AnimatorTest, ListsOfEveryLengthArePlayedOnceAFrameInOrder)
{
    ASSERT_EQ(0, sequenceCount()) << "needs a container without other tests' sequences";
    for (int length : {1, 2, 4, 5, 9})
    {
        // The animations write to this local log through playLog, so no sequence may still be
        // playing when the round ends.
        std::vector<const ScriptedAnimation*> played;
        std::vector<const ScriptedAnimation*> all;
        std::vector<ScriptedAnimation*> lasting;
        for (int i = 0; i < length; ++i)
        {
            // The second and the last end in the third frame and leave in the fourth.
            const bool ends = i == 1 || (length > 2 && i == length - 1);
            // Length 1 has no ending sequence, length 2 has one, and the longer lists have two, of
            // which the last tests removal at the tail.
            ScriptedAnimation* animation = ends ? makeAnimation(0.15) : makeAnimation();
            animation->playLog = &played;
            makeSequence()->addAnimation(animation);
            all.push_back(animation);
            if (!ends)
                lasting.push_back(animation);
        }
        ScriptedClockAnimator animator({0, 100, 200, 300, 400, 500, 600});
        animator.setSequenceList(AnimationSequence::getAllSequences());
        // Comparing whole logs checks order and count together. For length 9 the first three
        // frames play all nine and the next two play the seven that remain: 3 * 9 + 2 * 7 = 41
        // entries. A skipped or doubled sequence would shift everything after it.
        std::vector<const ScriptedAnimation*> expected;
        for (int frame = 0; frame < 5; ++frame)
        {
            if (frame < 3)
                expected.insert(expected.end(), all.begin(), all.end());
            else
                expected.insert(expected.end(), lasting.begin(), lasting.end());
        }
        animator.animateQuietly(5);
        EXPECT_EQ(played, expected) << length << " sequences";
        EXPECT_EQ(static_cast<int>(lasting.size()), sequenceCount()) << length << " sequences";

        // Empties the shared container for the next length: as above, one frame ends the
        // animations and the next removes their sequences. Together with the five frames before,
        // this uses up all seven clock readings.
        for (ScriptedAnimation* animation : lasting)
            animation->finishNow = true;
        animator.animateQuietly(2);
        ASSERT_EQ(0, sequenceCount()) << length << " sequences";
    }
}

TEST_F(AnimatorTest, GivenListOutlivesTheAnimator)
{
    AnimationSequence* sequence = makeSequence();
    YarrimCollections::List<AnimationSequence> list;
    list.append(sequence);
    {
        // Three animators, the original, a copy and an assigned one, refer to the same list and
        // are all destroyed at the end of this block. If one of them deleted or emptied the list,
        // the checks below would fail.
        auto animator = std::make_unique<ScriptedClockAnimator>(std::deque<double>{0});
        animator->setSequenceList(&list);
        Animator copy(*animator);   // NOLINT(cppcoreguidelines-slicing): the animator part is copied
        Animator assigned;
        assigned = *animator;   // NOLINT(cppcoreguidelines-slicing): the animator part is copied
    }
    EXPECT_EQ(1, list.count());
    EXPECT_EQ(sequence, list.first());
}

class AnimatorSetUp : public SequenceFixture
{
};

TEST_F(AnimatorSetUp, OwnListIsSetUpOnceAndCanBeWalked)
{
    // A sequence that exists but was never handed to the animator.
    ScriptedAnimation* elsewhere = makeAnimation();
    makeSequence()->addAnimation(elsewhere);

    testing::internal::CaptureStdout();
    // The message is printed during construction, so the capture has to start before this line.
    ScriptedClockAnimator animator({0, 100});
    EXPECT_EQ("Overriding container defaults\n", testing::internal::GetCapturedStdout());
    testing::internal::CaptureStdout();
    // Called directly and not through animateQuietly, because the test's own capture is active and
    // its text is what gets checked.
    animator.animate();
    animator.animate();
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "the list is set up once";
    EXPECT_TRUE(elsewhere->times.empty()) << "the own list starts empty";
}

TEST(AnimatorClock, CountsElapsedMillisecondsNotProcessorTime)
{
    RealClockAnimator animator;
    const double before = animator.clockMilliseconds();
    EXPECT_GE(before, 0.0);
    // A sleeping thread uses almost no processor time, so a clock based on that would advance by
    // about 0 here. The upper bound also catches a wrong unit: in microseconds the pause would
    // read as at least 50000.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double after = animator.clockMilliseconds();
    EXPECT_GE(after - before, 50.0);
    EXPECT_LT(after - before, 5000.0);
}
}
