/*
 * Turns the time since an animation began into a position within its current cycle, has the
 * subclass compute and apply the pose there, then rebuilds the model's matrix. When the subclass
 * reports the end of a cycle, the count of finished cycles decides whether another one follows or
 * the caller is told that the run is over.
 */
#include "pictor/Animation.h"

#include <iostream>

#include "foundation/keel/Prefetch.h"
#include "pictor/TraceNumber.h"
#include "pictor/Transformable3D.h"

namespace YarrimPT
{
Animation::Animation()
    : target(nullptr)
    , duration(0)
    , mirrorCount(0)
    , repeatCount(0)
    , repeat(false)
    , redo(0)
    , timeSec(0)
{
}

Animation::~Animation() {}

bool Animation::calculate(double time)
{
    // With duration 2 and one mirror, time 3 falls in cycle 1 and gives 2 * 2 - 3 = 1, moving back
    // towards the start; without a mirror it gives 3 - 2 = 1, moving forwards.
    if (!repeat)
        timeSec = time;
    else if (mirrorCount > 0 && redo % 2 == 1)
        timeSec = static_cast<double>(redo + 1) * duration - time;
    else
        timeSec = time - static_cast<double>(redo) * duration;

    writeTraceLine(std::cout, " timeSec: ", timeSec);

    bool done = calculate();
    if (ITransformable3D* transformable = model())
        transformable->updateTransformationMatrix();

    if (done)
    {
        // Compared before redo is raised: with one mirror there are 2 cycles, so the first end
        // (redo 0) continues and the second (redo 1) finishes.
        if (cycles() == redo + 1)
        {
            repeat = false;
        }
        else
        {
            repeat = true;
            done = false;
        }
        std::cout << "mc/rc: " << mirrorCount << "/" << repeatCount << " redo: " << redo << " repeat: " << repeat;
        writeTraceLine(std::cout, " time: ", time);
        redo += 1;
    }
    return done;
}

double Animation::getDuration()
{
    return static_cast<double>(cycles()) * duration;
}

void Animation::MirrorCount(int count)
{
    mirrorCount = count;
}

void Animation::RepeatCount(int count)
{
    repeatCount = count;
}

long long Animation::cycles() const
{
    return static_cast<long long>(mirrorCount) + repeatCount + 1;
}

void Animation::prefetchTarget() const
{
    if (target)
        YarrimKeel::prefetch(&target->transformable);
}

void Animation::prefetchModel() const
{
    // A model's transformable part comes first in it.
    if (ITransformable3D* transformable = model())
        YarrimKeel::prefetch(transformable, sizeof(Transformable3D));
}

ITransformable3D* Animation::model() const
{
    return target ? target->transformable : nullptr;
}
}
