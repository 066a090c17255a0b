/*
 * Follows animation sequences from their creation in a shared container, through playing their
 * animations in turn, to the printed end that takes them out again. The fixture makes the
 * sequences and scripted animations; an animation keeps the times its updates were given, and from
 * these the tests read what was played and when. Updates also print the time, so they run with
 * stdout captured. Counts are compared with the one before the test, except where the container
 * has to be empty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SequenceFixture.h"
#include "pictor/AnimationSequence.h"
#include "pictor/Rotation.h"
#include "pictor/Transformable3D.h"
#include "pictor/Transformable3DReference.h"

using YarrimPT::AnimationSequence;

namespace
{
class AnimationSequenceTest : public SequenceFixture
{
protected:
    // Returns what the update printed. GoogleTest allows one capture of stdout at a time, so this
    // must not be called while a test has its own capture open.
    static std::string updateQuietly(AnimationSequence* sequence, double dt)
    {
        testing::internal::CaptureStdout();
        sequence->update(dt);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(AnimationSequenceTest, EmptySequenceAnnouncesItsEndAndLeavesTheContainer)
{
    const int before = sequenceCount();
    AnimationSequence* sequence = makeSequence();
    ASSERT_NE(nullptr, sequence);
    EXPECT_EQ(before + 1, sequenceCount());
    EXPECT_EQ(sequence, AnimationSequence::getAllSequences()->last());
    EXPECT_FALSE(sequence->isSequenceDone());

    // With nothing to play, the very first update prints its time and then the end.
    EXPECT_EQ("0.25\nanimation sequence done\n", updateQuietly(sequence, 0.25));
    EXPECT_TRUE(sequence->isSequenceDone());
    EXPECT_EQ(before, sequenceCount());
    EXPECT_EQ(-1, AnimationSequence::getAllSequences()->contains(sequence));

    // Finished means finished: no second announcement, no second removal.
    EXPECT_EQ("", updateQuietly(sequence, 0.25));
    EXPECT_EQ(before, sequenceCount());
}

// The animator fetches what a sequence's next update reads before it updates
// it. On every kind of animation a sequence can hold, before its first update
// and after it, fetching reads nothing but what the update itself reads (the
// sanitizer build would stop on a read past an object) and changes nothing.
TEST_F(AnimationSequenceTest, FetchingAheadOfAnUpdateChangesNothingWhateverItPlays)
{
    YarrimPT::Transformable3D model;
    YarrimPT::Transformable3DReference placed;
    placed.transformable = &model;
    // Its transformable is left unset, unlike that of placed, so the rotation aimed at it has a
    // target without a model.
    YarrimPT::Transformable3DReference unplaced;
    YarrimPT::Rotation moving;
    moving.target = &placed;
    YarrimPT::Rotation waiting;
    waiting.target = &unplaced;
    YarrimPT::Rotation untargeted;
    // A turn of 10 radians at 1 rad/s lasts past both updates.
    for (YarrimPT::Rotation* rotation : {&moving, &waiting, &untargeted})
    {
        rotation->to = YarrimVidlay::VidlayVECTOR3(10, 0, 0);
        rotation->speed = rotation->acceleration = rotation->deceleration = YarrimVidlay::VidlayVECTOR3(1, 0, 0);
        rotation->initialize();
    }
    ScriptedAnimation* scripted = makeAnimation();
    // The null stands for a sequence that gets no animation. It is the only one expected to be
    // done after two short updates.
    std::vector<YarrimPT::IAnimation*> plays = {nullptr, scripted, &untargeted, &waiting, &moving};

    std::vector<AnimationSequence*> sequences;
    for (YarrimPT::IAnimation* animation : plays)
    {
        AnimationSequence* sequence = makeSequence();
        sequences.push_back(sequence);
        if (animation)
            sequence->addAnimation(animation);
        // The first round fetches before any update has run, the second after one.
        for (int update = 0; update < 2; ++update)
        {
            for (int stage = 0; stage < 4; ++stage)
                sequence->prefetch(stage);
            updateQuietly(sequence, 0.25);
        }
        EXPECT_EQ(animation == nullptr, sequence->isSequenceDone());
    }
    // Eight fetches went to this sequence, yet only the two updates show, with the time adding up
    // undisturbed.
    EXPECT_EQ((std::vector<double>{0.25, 0.5}), scripted->times);

    // The rotations end here, before they go.
    scripted->finishNow = true;
    // It takes two updates: the first ends the animation, the second finds nothing left and ends
    // the sequence. The rotations are locals of this test, and a sequence still playing one would
    // keep a pointer to it after the return.
    for (AnimationSequence* sequence : sequences)
        for (int update = 0; update < 2; ++update)
            updateQuietly(sequence, 1000);
    for (AnimationSequence* sequence : sequences)
        EXPECT_TRUE(sequence->isSequenceDone());
}

TEST_F(AnimationSequenceTest, PlaysItsAnimationsInTurnDroppingTheOverrun)
{
    AnimationSequence* sequence = makeSequence();
    ScriptedAnimation* first = makeAnimation(1.0);
    ScriptedAnimation* second = makeAnimation(1.0);
    sequence->addAnimation(first);
    sequence->addAnimation(second);

    std::string printed;
    // At 0.6 a frame each animation of length 1 takes two frames, 0.6 and 1.2. The fifth frame
    // finds the list empty and ends the sequence.
    for (int frame = 0; frame < 5; ++frame)
        printed += updateQuietly(sequence, 0.6);

    // The last time is passed on as 1.2, not cut to the length of 1.
    EXPECT_EQ(std::vector<double>({0.6, 1.2}), first->times);
    // The next animation starts at 0 in the following update, not at 0.2.
    EXPECT_EQ(std::vector<double>({0.6, 1.2}), second->times);
    EXPECT_EQ("0.6\n1.2\n0.6\n1.2\n0.6\nanimation sequence done\n", printed);
    EXPECT_TRUE(sequence->isSequenceDone());
}

TEST_F(AnimationSequenceTest, SecondCreateLeavesTheFirstAlone)
{
    AnimationSequence* first = makeSequence();
    ScriptedAnimation* animation = makeAnimation();
    // Added before the second sequence is made, so that a creation which reset the first would
    // lose it and fail the checks below.
    first->addAnimation(animation);
    AnimationSequence* second = makeSequence();
    ASSERT_NE(first, second);

    YarrimCollections::IList<AnimationSequence>* all = AnimationSequence::getAllSequences();
    // Sequences are listed in the order of their creation.
    EXPECT_LT(all->contains(first), all->contains(second));
    updateQuietly(first, 0.5);
    EXPECT_EQ(std::vector<double>({0.5}), animation->times);
    EXPECT_FALSE(first->isSequenceDone());
}

TEST_F(AnimationSequenceTest, PooledSequenceHandedOutAgainStartsFresh)
{
    AnimationSequence* used = makeSequence();
    ScriptedAnimation* old = makeAnimation(0.5);
    used->addAnimation(old);
    updateQuietly(used, 0.5);   // the animation ends
    updateQuietly(used, 0.25);   // the sequence ends and gives its slot back
    ASSERT_TRUE(used->isSequenceDone());

    AnimationSequence* reused = makeSequence();
    // An assertion, as the rest says nothing about reuse if another slot came back.
    ASSERT_EQ(used, reused) << "the pool hands out its first free slot";
    EXPECT_FALSE(reused->isSequenceDone());

    ScriptedAnimation* fresh = makeAnimation();
    reused->addAnimation(fresh);
    // A time left over from the 0.25 of the last update would print 0.35 here.
    EXPECT_EQ("0.1\n", updateQuietly(reused, 0.1));
    EXPECT_EQ(std::vector<double>({0.1}), fresh->times);
    // Still its single time from before: the old animation did not stay in the reused sequence.
    EXPECT_EQ(std::vector<double>({0.5}), old->times);
}

TEST_F(AnimationSequenceTest, FullAnimationListAddsNothing)
{
    AnimationSequence* sequence = makeSequence();
    // A length of 0 ends the animation in its first update, so each entry of the list uses up
    // exactly one.
    ScriptedAnimation* kept = makeAnimation(0.0);
    sequence->addAnimation(kept);
    // 128 blocks of 5: the list holds 640 animations.
    testing::internal::CaptureStdout();
    // Starts at 1 because one entry is already in; 639 more fill the list. The same animation may
    // be listed many times.
    for (int i = 1; i < 640; ++i)
        sequence->addAnimation(kept);
    ScriptedAnimation* refused = makeAnimation(0.0);
    sequence->addAnimation(refused);
    // The capture covers all the additions, so a single message also shows that the first 640 were
    // accepted silently.
    EXPECT_EQ("Container is Full!\n", testing::internal::GetCapturedStdout());

    // 640 updates play the entries and one more ends the sequence. The bound keeps a sequence that
    // never ends from hanging the test.
    for (int i = 0; i < 641 && !sequence->isSequenceDone(); ++i)
        updateQuietly(sequence, 0.0);
    EXPECT_TRUE(sequence->isSequenceDone());
    EXPECT_TRUE(refused->times.empty());
    // One recorded time for each entry proves that none was skipped or played twice.
    EXPECT_EQ(640u, kept->times.size());
}

TEST_F(AnimationSequenceTest, ContainerHoldsAThousandTwoHundredAndEightySequences)
{
    ASSERT_EQ(0, sequenceCount()) << "needs a container without other tests' sequences";
    testing::internal::CaptureStdout();
    int created = 0;
    // Makes up to 1281 attempts. The last should get null and end the loop; if it does not,
    // created reaches 1281 and the check below fails.
    while (created <= 1280 && makeSequence())
        ++created;
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(1280, created);
    EXPECT_EQ(1280, sequenceCount());
    // Each new block of ten constructs its sequences, and each sets up its list once.
    std::string expected;
    // Counts from 10 because the first ten sequences print nothing here, which leaves 1270 lines.
    // The full message comes once, from the refused attempt.
    for (int i = 10; i < 1280; ++i)
        expected += "Overriding container defaults\n";
    expected += "Container is Full!\n";
    EXPECT_EQ(expected, printed);
}
}
