#include "pictor/Animator.h"

#include <chrono>

#include "pictor/PictorTestSeam.h"

using YarrimCollections::IList;
using YarrimCollections::List;

namespace YarrimPT
{
namespace
{
// Taken when the library loads, which is as the process starts.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
double (*testClock)() = nullptr;
}

void useAnimatorClockForTests(double (*clockMilliseconds)())
{
    testClock = clockMilliseconds;
}

Animator::Animator()
    : frameTime(0)
    , lastTime(0)
    , sequences(nullptr)
    , hadFrame(false)
    , ownList(new List<AnimationSequence>())
{
    ownList->setup(50, 1.0f);
    sequences = ownList;
}

Animator::Animator(const Animator& other)
    : IAnimator(other)
    , frameTime(other.frameTime)
    , lastTime(other.lastTime)
    , sequences(other.sequences)
    , hadFrame(other.hadFrame)
    , ownList(nullptr)
{
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copying its own fields is harmless
Animator& Animator::operator=(const Animator& other)
{
    // This animator keeps (and later frees) its own list, if it has one.
    IAnimator::operator=(other);
    frameTime = other.frameTime;
    lastTime = other.lastTime;
    sequences = other.sequences;
    hadFrame = other.hadFrame;
    return *this;
}

Animator::~Animator()
{
    delete ownList;
}

void Animator::setSequenceList(IList<AnimationSequence>* list)
{
    sequences = list;
}

void Animator::animate()
{
    const double now = clockMilliseconds() / 1000.0;
    if (!hadFrame)
    {
        lastTime = now;
        hadFrame = true;
    }
    frameTime = now - lastTime;
    lastTime = now;
    sequences->traverse(this, runSequence);
}

double Animator::clockMilliseconds()
{
    if (testClock)
        return testClock();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - processStart;
    return elapsed.count();
}

bool Animator::runSequence(void* context, AnimationSequence* sequence)
{
    sequence->update(static_cast<Animator*>(context)->frameTime);
    return true;
}
}
