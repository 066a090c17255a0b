#pragma once

#include "pictor/Animation.h"
#include "pictor/ITransformable3D.h"
#include "pictor/Transformable3DReference.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// The trapezoid law (accelerate, cruise, decelerate) applied to each of three
// axes on its own, from one placement vector to `to`. Rotation and Scaling
// differ only in the placement vector they start from and the setter they
// apply the pose with.
class AxisAnimation : public Animation
{
public:
    using Animation::calculate;
    bool calculate() override;
    void initialize() override;

    // Per axis, signs included: no sign is taken from the distance.
    YarrimVidlay::VidlayVECTOR3 speed;
    YarrimVidlay::VidlayVECTOR3 acceleration;
    YarrimVidlay::VidlayVECTOR3 deceleration;
    YarrimVidlay::VidlayVECTOR3 to;

protected:
    typedef YarrimVidlay::VidlayVECTOR3 Transformable3DReference::*PlacementValue;
    typedef void (ITransformable3D::*PoseSetter)(YarrimVidlay::VidlayVECTOR3);

    AxisAnimation(PlacementValue startValue, PoseSetter applyPose);
    virtual ~AxisAnimation();

    // One axis of the law at time t; writes start + offset into that component of out.
    bool calculateAxis(double t, int axis, YarrimVidlay::VidlayVECTOR3* out);

    YarrimVidlay::VidlayVECTOR3 accelerationTime;
    YarrimVidlay::VidlayVECTOR3 decelerationTime;
    YarrimVidlay::VidlayVECTOR3 decelerationStartTime;
    YarrimVidlay::VidlayVECTOR3 decelerationStartDistance;
    YarrimVidlay::VidlayVECTOR3 accelerationDistance;
    YarrimVidlay::VidlayVECTOR3 decelerationDistance;
    YarrimVidlay::VidlayVECTOR3 cruiseDistance;
    YarrimVidlay::VidlayVECTOR3 cruiseTime;
    YarrimVidlay::VidlayVECTOR3 distance;
    YarrimVidlay::VidlayVECTOR3 totalTime;
    YarrimVidlay::VidlayVECTOR3 start;

private:
    PlacementValue startValue;
    PoseSetter applyPose;
};
}
