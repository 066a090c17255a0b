/*
 * Drives a replaceable list of sequences, one animate call per frame; a forward declaration
 * suffices because only pointers are passed.
 */
#pragma once

#include "foundation/IList.h"

namespace YarrimPT
{
class AnimationSequence;

class IAnimator
{
public:
    virtual ~IAnimator() {}

    virtual void setSequenceList(YarrimCollections::IList<AnimationSequence>* sequences) = 0;
    virtual void animate() = 0;

protected:
    IAnimator() {}
    IAnimator(const IAnimator&) {}
    IAnimator& operator=(const IAnimator&) { return *this; }
};
}
