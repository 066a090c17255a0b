#pragma once

#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "ScriptedAnimation.h"
#include "pictor/AnimationSequence.h"

// Sequences live in one container for the whole process; every sequence a test
// makes is played to its end afterwards, so the next test finds the container
// as this one did.
class SequenceFixture : public ::testing::Test
{
protected:
    YarrimPT::AnimationSequence* makeSequence()
    {
        auto* sequence = static_cast<YarrimPT::AnimationSequence*>(YarrimPT::AnimationSequence::create());
        if (sequence)
            made.push_back(sequence);
        return sequence;
    }

    ScriptedAnimation* makeAnimation(double endsAt = std::numeric_limits<double>::infinity())
    {
        animations.push_back(std::make_unique<ScriptedAnimation>(endsAt));
        return animations.back().get();
    }

    static int sequenceCount() { return YarrimPT::AnimationSequence::getAllSequences()->count(); }

    void TearDown() override
    {
        for (auto& animation : animations)
            animation->finishNow = true;
        testing::internal::CaptureStdout();
        for (int round = 0; round < 100; ++round)
            for (YarrimPT::AnimationSequence* sequence : made)
                sequence->update(0);
        testing::internal::GetCapturedStdout();
    }

    std::deque<YarrimPT::AnimationSequence*> made;
    std::deque<std::unique_ptr<ScriptedAnimation>> animations;
};
