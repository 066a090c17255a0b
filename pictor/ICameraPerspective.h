/*
 * Extends the camera with roll and the four inputs of a perspective volume. In CameraPerspective
 * these values are only stored, and reach the matrix, roll excepted, at the next
 * updateTransformationMatrix.
 */
#pragma once

#include "pictor/ICamera.h"

namespace YarrimPT
{
class ICameraPerspective : public ICamera
{
public:
    virtual ~ICameraPerspective() {}

    virtual void setRollAngle(double angle) = 0;
    virtual void setOrientation(YarrimVidlay::VidlayVECTOR3 direction, double angle) = 0;
    /* Height at the near plane; the width follows as height times aspect ratio. */
    virtual void setNearHeight(double height) = 0;
    virtual void setAspectRatio(double ratio) = 0;
    virtual void setNearPlane(double distance) = 0;
    virtual void setFarPlane(double distance) = 0;

protected:
    ICameraPerspective() {}
    ICameraPerspective(const ICameraPerspective& other)
        : ICamera(other)
    {
    }
    ICameraPerspective& operator=(const ICameraPerspective& other)
    {
        ICamera::operator=(other);
        return *this;
    }
};
}
