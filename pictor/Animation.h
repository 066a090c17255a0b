#pragma once

#include <string>

#include "pictor/IAnimation.h"
#include "pictor/ITransformable3D.h"
#include "pictor/Transformable3DReference.h"

namespace YarrimPT
{
// Cycle bookkeeping of every animation: a run has mirrorCount + repeatCount + 1
// cycles of `duration` seconds, and with a mirror count every odd cycle runs
// backwards. Subclasses compute and apply the pose at `timeSec`.
class Animation : public IAnimation
{
public:
    bool calculate(double time) override;
    double getDuration() override;
    // The pose at timeSec; true when it lies past the law's end or before its start.
    virtual bool calculate() = 0;
    // Computes the law from the inputs and the target placement; once, before
    // the first calculate.
    virtual void initialize() = 0;

    void MirrorCount(int count);
    void RepeatCount(int count);

    // For a walk that runs ahead of the updates: the placement's link to its
    // model, then, once that has arrived, the model's pose and matrices.
    void prefetchTarget() const;
    void prefetchModel() const;

protected:
    Animation();
    virtual ~Animation();

    // The model the placement holds; null while it has none (a placement whose
    // oct-tree node has never been drawn), in which case no pose is applied.
    ITransformable3D* model() const;
    // In 64 bits: both counts may be as large as an int holds.
    long long cycles() const;

    std::string name;

public:
    // The placement this animation drives, set before initialize.
    Transformable3DReference* target;

protected:
    double duration;
    int mirrorCount;
    int repeatCount;
    bool repeat;
    long long redo;
    double timeSec;
};
}
