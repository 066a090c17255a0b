#pragma once

#include "pictor/Frustum3D.h"
#include "pictor/ICameraPerspective.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// Left-handed view from position, direction and up, times the frustum's
// projection. Effects keep a pointer to the matrix, so it is rewritten in
// place and never moves.
class CameraPerspective : public ICameraPerspective
{
public:
    CameraPerspective();
    virtual ~CameraPerspective();

    IFrustum* getFrustum() override;
    void setPosition(YarrimVidlay::VidlayVECTOR3 position) override;
    void setDirection(YarrimVidlay::VidlayVECTOR3 direction) override;
    YarrimVidlay::VidlayMATRIX* getTransformationMatrix() override;
    void updateTransformationMatrix() override;
    void setRollAngle(double angle) override;
    void setOrientation(YarrimVidlay::VidlayVECTOR3 direction, double angle) override;
    void setNearHeight(double height) override;
    void setAspectRatio(double ratio) override;
    void setNearPlane(double distance) override;
    void setFarPlane(double distance) override;

private:
    YarrimVidlay::VidlayVECTOR3 position;
    // The view's z axis; direction and up must be unit length and at right
    // angles, since none of the axes is normalised.
    YarrimVidlay::VidlayVECTOR3 direction;
    YarrimVidlay::VidlayVECTOR3 up;
    double rollAngle;   // stored only; the matrix does not use it
    YarrimVidlay::VidlayMATRIX transformationMatrix;
    Frustum3D frustum;
};
}
