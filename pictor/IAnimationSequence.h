/*
 * Queues animations and advances them by time steps: update takes the seconds since the last call,
 * whereas IAnimation::calculate takes a running time. Unlike IAnimation, it has a public virtual
 * destructor.
 */
#pragma once

#include "pictor/IAnimation.h"
#include "pictor/ITransformable3D.h"
#include "pictor/ITrigger.h"

namespace YarrimPT
{
class IAnimationSequence
{
public:
    virtual ~IAnimationSequence() {}

    virtual void update(double dt) = 0;
    virtual void addAnimation(IAnimation* animation) = 0;
    virtual void setStartTrigger(ITrigger* trigger) = 0;
    virtual void setTransformable(ITransformable3D* transformable) = 0;

protected:
    IAnimationSequence() {}
    IAnimationSequence(const IAnimationSequence&) {}
    IAnimationSequence& operator=(const IAnimationSequence&) { return *this; }
};
}
