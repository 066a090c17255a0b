// <iostream> before the container is made: its pool constructs sequences at
// library load, and their lists print.
#include <iostream>

#include "pictor/AnimationSequence.h"

#include "foundation/Container.h"
#include "pictor/TraceNumber.h"

using YarrimCollections::IList;
using YarrimCollections::List;

namespace YarrimPT
{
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
    current = animations->getAt(index);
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

void AnimationSequence::restart()
{
    elapsed = 0;
    animations->clear();
    startTrigger = nullptr;
    transformable = nullptr;
    current = nullptr;
    index = 0;
    done = false;
}
}
