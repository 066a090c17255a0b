#pragma once

#include "pictor/AxisAnimation.h"

namespace YarrimPT
{
// Resizes a model from its placement scale to `to`, a factor per axis.
class Scaling : public AxisAnimation
{
public:
    Scaling();
    virtual ~Scaling();
};
}
