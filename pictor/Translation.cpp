/*
 * Moves a model along a line in three phases: speeding up, cruising and slowing down. initialize
 * derives the times and distances of the phases, and calculate turns the current time into a
 * distance covered and that into a position. The target, the end point and the three rates must be
 * set before initialize, and a later change to them needs another one.
 */
#include "pictor/Translation.h"

using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
namespace
{
// A zero divisor gives 0, so a missing phase or a zero-length move never
// turns a time or a position into infinity or NaN.
float divideThrough0is0(float dividend, float divisor)
{
    return divisor == 0.0f ? 0.0f : dividend / divisor;
}
}

Translation::Translation()
    : speed(0)
    , acceleration(0)
    , deceleration(0)
    , accelerationTime(0)
    , decelerationTime(0)
    , decelerationStartTime(0)
    , decelerationStartDistance(0)
    , accelerationDistance(0)
    , decelerationDistance(0)
    , cruiseDistance(0)
    , cruiseTime(0)
    , distance(0)
    , travelled(0)
{
}

Translation::~Translation() {}

void Translation::initialize()
{
    // With speed 2, acceleration 1, deceleration 2 and a line of length 10, speeding up takes 2 s
    // over 2 units and slowing down 1 s over 1. The 7 units left take 3.5 s, so the duration is
    // 6.5 and the slow-down starts at 5.5 s and 9 units.
    accelerationTime = divideThrough0is0(speed, acceleration);
    decelerationTime = divideThrough0is0(speed, deceleration);
    start = target ? target->position : VidlayVECTOR3();
    direction = to.subtract(&start);
    distance = direction.length();
    accelerationDistance = acceleration * 0.5f * accelerationTime * accelerationTime;
    decelerationDistance = deceleration * 0.5f * decelerationTime * decelerationTime;
    cruiseDistance = distance - accelerationDistance - decelerationDistance;
    cruiseTime = divideThrough0is0(cruiseDistance, speed);
    duration = accelerationTime + decelerationTime + cruiseTime;
    decelerationStartTime = accelerationTime + cruiseTime;
    decelerationStartDistance = accelerationDistance + cruiseDistance;
}

bool Translation::calculate()
{
    const double t = timeSec;
    const float tf = static_cast<float>(t);
    bool ended = false;
    // A time outside 0 to duration pins the model to the nearer end of the line and reports the
    // end.
    if (t < 0)
    {
        travelled = 0.0f;
        ended = true;
    }
    else if (t > duration)
    {
        travelled = distance;
        ended = true;
    }
    else if (t < accelerationTime)
    {
        travelled = static_cast<float>(0.5 * t * t) * acceleration;
    }
    else if (t < decelerationStartTime)
    {
        travelled = (tf - accelerationTime) * speed + accelerationDistance;
    }
    else if (t < duration)
    {
        const float u = tf - decelerationStartTime;
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): the law is evaluated in double, the distance kept in float
        travelled = decelerationStartDistance + speed * u - 0.5 * deceleration * u * u;
    }
    // At exactly t == duration the previous distance stands.

    ITransformable3D* transformable = model();
    if (transformable && distance != 0.0f)
    {
        // direction is as long as the whole line, so it is scaled by the fraction covered: 9.75 of
        // 10 units gives 0.975. Working from start each time keeps rounding errors from adding up.
        const VidlayVECTOR3 covered = direction.scale(travelled / distance);
        transformable->setPosition(start.add(&covered));
    }
    return ended;
}
}
