#pragma once

#include "pictor/ITransformable3D.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
// A place in the world: scale, then rotation (yaw, pitch, roll), then translation.
// Nothing rebuilds the world matrix except updateTransformationMatrix.
class Transformable3D : public ITransformable3D
{
public:
    Transformable3D();
    virtual ~Transformable3D();

    void move(YarrimVidlay::VidlayVECTOR3 offset) override;
    void rotate(YarrimVidlay::VidlayVECTOR3 angles) override;
    void rotateX(float angle) override;
    void rotateY(float angle) override;
    void rotateZ(float angle) override;
    void scale(YarrimVidlay::VidlayVECTOR3 factors) override;
    void scaleX(float factor) override;
    void scaleY(float factor) override;
    void scaleZ(float factor) override;
    void setPosition(YarrimVidlay::VidlayVECTOR3 position) override;
    YarrimVidlay::VidlayVECTOR3* getPosition() override;
    void setRotation(YarrimVidlay::VidlayVECTOR3 rotation) override;
    void setDirection(YarrimVidlay::VidlayVECTOR3 direction) override;
    void setScale(YarrimVidlay::VidlayVECTOR3 factors) override;
    void updateTransformationMatrix() override;
    YarrimVidlay::VidlayMATRIX* getTransformationMatrix() override;

    void setRollAngle(float angle);
    void setOrientation(YarrimVidlay::VidlayVECTOR3 direction, float angle);

protected:
    YarrimVidlay::VidlayMATRIX transformationMatrix;
    YarrimVidlay::VidlayMATRIX rotationMatrix;
    YarrimVidlay::VidlayMATRIX scalingMatrix;
    YarrimVidlay::VidlayVECTOR3 position;
    YarrimVidlay::VidlayVECTOR3 direction;
    // Named apart from the operation scale(); starts at (0, 0, 0).
    YarrimVidlay::VidlayVECTOR3 scaleFactors;
    // Yaw in x, pitch in y, roll in z, in radians.
    YarrimVidlay::VidlayVECTOR3 rotation;
};
}
