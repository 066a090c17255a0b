#pragma once

#include <string>

#include "foundation/IContainer.h"
#include "foundation/IList.h"
#include "foundation/List.h"
#include "pictor/IAnimationSequence.h"

namespace YarrimPT
{
class Animation;

// Plays its animations one after another, each to its end. Every sequence
// lives in one container made at library load; a finished sequence leaves it.
class AnimationSequence : public IAnimationSequence
{
public:
    // The container's pool constructs its objects, so the constructor stays public;
    // users go through create().
    AnimationSequence();
    virtual ~AnimationSequence();

    // Null when the container is full.
    static IAnimationSequence* create();
    // Every sequence still playing, in creation order.
    static YarrimCollections::IList<AnimationSequence>* getAllSequences();

    void update(double dt) override;
    void addAnimation(IAnimation* animation) override;
    void setStartTrigger(ITrigger* trigger) override;
    void setTransformable(ITransformable3D* transformable) override;

    bool isSequenceDone();
    // Fetches what the next update reads, for a walk that runs ahead of its
    // updates (Animator): stage 0 this sequence, 1 its animation, 2 the link
    // to the animation's model, 3 that model's pose. Each stage needs the
    // one before it to have arrived.
    void prefetch(int stage) const;

private:
    // A pooled object handed out again must not carry its last user's state.
    void restart();

    std::string name;
    double elapsed;   // seconds since the current animation began
    // Never freed: the animations live until the process ends.
    YarrimCollections::List<IAnimation>* animations;
    ITrigger* startTrigger;
    ITransformable3D* transformable;
    IAnimation* current;
    int index;
    bool done;
    // current, when it is one of the system's own animations: what prefetch
    // follows past the animation itself.
    const Animation* playing;

    static YarrimCollections::IContainer<AnimationSequence>* _pSequenceContainer;
};
}
