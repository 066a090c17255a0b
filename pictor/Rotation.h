#pragma once

#include "pictor/AxisAnimation.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// Turns a model from its placement rotation to `to`, in radians per axis.
class Rotation : public AxisAnimation
{
public:
    Rotation();
    virtual ~Rotation();

    bool calculateAngle(double t, int axis, YarrimVidlay::VidlayVECTOR3* out);
};
}
