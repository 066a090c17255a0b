#pragma once

#include "pictor/ICameraOrtho.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// The camera of the 2D renderable types: it only supplies identity matrices.
class CameraOrtho : public ICameraOrtho
{
public:
    CameraOrtho();
    virtual ~CameraOrtho();

    IFrustum* getFrustum() override;
    void setPosition(YarrimVidlay::VidlayVECTOR3 position) override;
    void setDirection(YarrimVidlay::VidlayVECTOR3 direction) override;
    // A new identity on every call; the caller keeps it.
    YarrimVidlay::VidlayMATRIX* getTransformationMatrix() override;
    void updateTransformationMatrix() override;

private:
    IFrustum* frustum;
};
}
