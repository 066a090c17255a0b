#include "pictor/Animator.h"

#include <algorithm>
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
    , pending()
    , pendingCount(0)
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
    , pending()
    , pendingCount(0)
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
    pendingCount = 0;
    sequences->traverse(this, runSequence);
    while (pendingCount > 0)
        updateFirstPending();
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
    Animator& animator = *static_cast<Animator*>(context);
    if (animator.pendingCount == updateLag)
        animator.updateFirstPending();
    // Each pending sequence is one stage further on than the one walked after it.
    for (int i = 0; i < animator.pendingCount; ++i)
        animator.pending[i]->prefetch(animator.pendingCount - i);
    animator.pending[animator.pendingCount++] = sequence;
    sequence->prefetch(0);
    return true;
}

void Animator::updateFirstPending()
{
    // Updated behind the walk, so a sequence that ends leaves the list once
    // the walk has gone past it.
    AnimationSequence* first = pending[0];
    std::copy(pending + 1, pending + pendingCount, pending);
    pendingCount -= 1;
    first->update(frameTime);
}
}
