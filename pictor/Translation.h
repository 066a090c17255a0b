#pragma once

#include "pictor/Animation.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// Moves a model along the straight line from its placement position to `to`,
// with the trapezoid law applied to the distance along the line.
class Translation : public Animation
{
public:
    Translation();
    virtual ~Translation();

    using Animation::calculate;
    bool calculate() override;
    void initialize() override;

    // Along the line; non-zero and of one sign for a true trapezoid. A zero
    // speed, acceleration or deceleration drops the phase it divides.
    float speed;
    float acceleration;
    float deceleration;
    YarrimVidlay::VidlayVECTOR3 to;

private:
    YarrimVidlay::VidlayVECTOR3 start;
    float accelerationTime;
    float decelerationTime;
    float decelerationStartTime;
    float decelerationStartDistance;
    float accelerationDistance;
    float decelerationDistance;
    float cruiseDistance;
    float cruiseTime;
    float distance;
    float travelled;   // distance covered at the last calculate
    YarrimVidlay::VidlayVECTOR3 direction;   // to - start, not normalised
};
}
