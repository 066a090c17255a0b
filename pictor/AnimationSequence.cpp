// <iostream> before the container is made: its pool constructs sequences at
// library load, and their lists print.
#include <cstddef>
#include <iostream>

#include "pictor/AnimationSequence.h"

#include "foundation/Container.h"
#include "foundation/keel/Prefetch.h"
#include "pictor/Animation.h"
#include "pictor/TraceNumber.h"

using YarrimCollections::IList;
using YarrimCollections::List;

namespace YarrimPT
{
namespace
{
// The system's animations fit in these bytes (an axis animation takes 296).
const std::size_t animationBytes = 320;
}

YarrimCollections::IContainer<AnimationSequence>* AnimationSequence::_pSequenceContainer =
    new YarrimCollections::Container<AnimationSequence>();

AnimationSequence::AnimationSequence()
    : elapsed(0)
    , animations(new List<IAnimation>())
    , startTrigger(nullptr)
    , transformable(nullptr)
    , current(nullptr)
    , index(0)
    , done(false)
    , playing(nullptr)
{
    animations->setup(5, 1.0f);
}

AnimationSequence::~AnimationSequence() {}

IAnimationSequence* AnimationSequence::create()
{
    if (!_pSequenceContainer->isSetup())
        _pSequenceContainer->setup(10, 1.0f);
    AnimationSequence* sequence = _pSequenceContainer->append();
    if (sequence)
        sequence->restart();
    return sequence;
}

IList<AnimationSequence>* AnimationSequence::getAllSequences()
{
    return _pSequenceContainer->getList();
}

void AnimationSequence::update(double dt)
{
    // Once out of the container its slot may already serve a new sequence.
    if (done)
        return;

    elapsed += dt;
    IAnimation* previous = current;
    current = animations->getAt(index);
    if (current != previous)
        playing = dynamic_cast<const Animation*>(current);
    writeTraceLine(std::cout, "", elapsed);
    if (!current)
    {
        std::cout << "animation sequence done\n";
        done = true;
        _pSequenceContainer->remove(this);
        return;
    }
    if (current->calculate(elapsed))
    {
        // The overrun is dropped: the next animation starts at 0.
        index += 1;
        elapsed = 0;
    }
}

void AnimationSequence::addAnimation(IAnimation* animation)
{
    animations->append(animation);
}

void AnimationSequence::setStartTrigger(ITrigger* trigger)
{
    startTrigger = trigger;
}

void AnimationSequence::setTransformable(ITransformable3D* newTransformable)
{
    transformable = newTransformable;
}

bool AnimationSequence::isSequenceDone()
{
    return done;
}

void AnimationSequence::prefetch(int stage) const
{
    if (stage == 0)
    {
        YarrimKeel::prefetch(this, sizeof *this);
    }
    else if (stage == 1)
    {
        // The animation the last update played is the current one, unless
        // that update ended it.
        if (current)
            YarrimKeel::prefetch(current, animationBytes);
        YarrimKeel::prefetch(animations, sizeof *animations);
    }
    else if (playing)
    {
        if (stage == 2)
            playing->prefetchTarget();
        else
            playing->prefetchModel();
    }
}

void AnimationSequence::restart()
{
    elapsed = 0;
    animations->clear();
    startTrigger = nullptr;
    transformable = nullptr;
    current = nullptr;
    index = 0;
    done = false;
    playing = nullptr;
}
}
