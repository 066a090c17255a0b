/*
 * Moves three axes from a placement vector to a target, each by its own accelerate, cruise and
 * decelerate phases. Initialization derives the phase times and distances from the public inputs,
 * so these must be set before it runs. Each calculation then evaluates the axes at timeSec and
 * hands the combined pose to the model through the setter chosen at construction.
 */
#include "pictor/AxisAnimation.h"

using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
namespace
{
void setComponent(VidlayVECTOR3* v, int axis, float value)
{
    if (axis == 0)
        v->x = value;
    else if (axis == 1)
        v->y = value;
    else
        v->z = value;
}
}

AxisAnimation::AxisAnimation(PlacementValue startValue, PoseSetter applyPose)
    : startValue(startValue)
    , applyPose(applyPose)
{
}

AxisAnimation::~AxisAnimation() {}

void AxisAnimation::initialize()
{
    // The placement as the universe file gave it, not the model's current pose.
    start = target ? target->*startValue : VidlayVECTOR3();
    // On one axis, distance 10 with speed 2 and both rates 1 gives ramps of 2 seconds covering 2
    // each, so cruising covers 6 in 3 seconds. The total is 7 seconds, and braking starts at 5
    // seconds and distance 8.
    accelerationTime = speed.divideThrough0is0(&acceleration);
    decelerationTime = speed.divideThrough0is0(&deceleration);
    distance = to.subtract(&start);
    accelerationDistance = acceleration.scale(0.5f).multiply(&accelerationTime).multiply(&accelerationTime);
    decelerationDistance = deceleration.scale(0.5f).multiply(&decelerationTime).multiply(&decelerationTime);
    cruiseDistance = distance.subtract(&accelerationDistance).subtract(&decelerationDistance);
    cruiseTime = cruiseDistance.divideThrough0is0(&speed);
    totalTime = accelerationTime.add(&decelerationTime).add(&cruiseTime);
    // The slowest axis sets the cycle length; an axis that finishes sooner holds its full distance
    // meanwhile.
    duration = totalTime.getMax();
    decelerationStartTime = accelerationTime.add(&cruiseTime);
    decelerationStartDistance = accelerationDistance.add(&cruiseDistance);
}

bool AxisAnimation::calculate()
{
    VidlayVECTOR3 pose;
    bool done = true;
    // The call stands before && so that an unfinished axis cannot short-circuit the others out of
    // writing their components.
    for (int axis = 0; axis < 3; ++axis)
        done = calculateAxis(timeSec, axis, &pose) && done;
    if (ITransformable3D* transformable = model())
        (transformable->*applyPose)(pose);
    return done;
}

bool AxisAnimation::calculateAxis(double t, int axis, VidlayVECTOR3* out)
{
    const float tf = static_cast<float>(t);
    float offset;
    bool ended = false;
    if (t < 0)
    {
        // A mirrored cycle runs down past 0, so a negative time counts as ended, at the start
        // pose.
        offset = 0.0f;
        ended = true;
    }
    else if (t > totalTime.component(axis))
    {
        offset = distance.component(axis);
        ended = true;
    }
    else if (t < accelerationTime.component(axis))
    {
        offset = acceleration.component(axis) * static_cast<float>(0.5 * t * t);
    }
    else if (t < decelerationStartTime.component(axis))
    {
        offset = accelerationDistance.component(axis) + speed.component(axis) * (tf - accelerationTime.component(axis));
    }
    else
    {
        // With the numbers from initialize, t = 6 gives u = 1 and an offset of 8 + 2 - 0.5 = 9.5.
        const float u = tf - decelerationStartTime.component(axis);
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): the law is evaluated in double, its offset kept in float
        offset = decelerationStartDistance.component(axis) + speed.component(axis) * u -
                 0.5 * deceleration.component(axis) * u * u;
    }
    setComponent(out, axis, start.component(axis) + offset);
    return ended;
}
}
