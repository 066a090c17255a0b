/*
 * Separates placing a camera from rebuilding its matrix, so one update can cover several changes.
 */
#pragma once

#include "pictor/IFrustum.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
class ICamera
{
public:
    virtual ~ICamera() {}

    virtual IFrustum* getFrustum() = 0;
    virtual void setPosition(YarrimVidlay::VidlayVECTOR3 position) = 0;
    virtual void setDirection(YarrimVidlay::VidlayVECTOR3 direction) = 0;
    /* Ownership depends on the camera: CameraOrtho returns a new matrix, CameraPerspective a
       pointer to its own member. */
    virtual YarrimVidlay::VidlayMATRIX* getTransformationMatrix() = 0;
    virtual void updateTransformationMatrix() = 0;

protected:
    ICamera() {}
    ICamera(const ICamera&) {}
    ICamera& operator=(const ICamera&) { return *this; }
};
}
