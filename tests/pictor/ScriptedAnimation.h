#pragma once

#include <limits>
#include <vector>

#include "pictor/IAnimation.h"

// An animation that ends at a set time (or when told to) and records every
// time it was played at.
class ScriptedAnimation final : public YarrimPT::IAnimation
{
public:
    explicit ScriptedAnimation(double endsAt = std::numeric_limits<double>::infinity())
        : endsAt(endsAt)
    {
    }
    ~ScriptedAnimation() {}

    bool calculate(double time) override
    {
        times.push_back(time);
        if (playLog)
            playLog->push_back(this);
        return finishNow || time >= endsAt;
    }
    double getDuration() override { return endsAt; }

    double endsAt;
    bool finishNow = false;
    std::vector<double> times;
    std::vector<const ScriptedAnimation*>* playLog = nullptr;   // shared by animations whose order counts
};
