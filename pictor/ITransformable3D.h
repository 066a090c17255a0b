/*
 * Contract for an object posed in 3D by moving, rotating and scaling it or by setting those values
 * outright, with a matrix as the result. Rebuilding the matrix is a call of its own, separate from
 * the setters and the getter. Vectors come in by value, but the position and the matrix go out as
 * pointers, valid only while what they point to exists.
 */
#pragma once

#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVECTOR3.h"

namespace YarrimPT
{
class ITransformable3D
{
public:
    virtual ~ITransformable3D() {}

    virtual void move(YarrimVidlay::VidlayVECTOR3 offset) = 0;
    virtual void rotate(YarrimVidlay::VidlayVECTOR3 angles) = 0;
    virtual void rotateX(float angle) = 0;
    virtual void rotateY(float angle) = 0;
    virtual void rotateZ(float angle) = 0;
    virtual void scale(YarrimVidlay::VidlayVECTOR3 factors) = 0;
    virtual void scaleX(float factor) = 0;
    virtual void scaleY(float factor) = 0;
    virtual void scaleZ(float factor) = 0;
    virtual void setPosition(YarrimVidlay::VidlayVECTOR3 position) = 0;
    virtual YarrimVidlay::VidlayVECTOR3* getPosition() = 0;
    virtual void setRotation(YarrimVidlay::VidlayVECTOR3 rotation) = 0;
    virtual void setDirection(YarrimVidlay::VidlayVECTOR3 direction) = 0;
    virtual void setScale(YarrimVidlay::VidlayVECTOR3 scale) = 0;
    virtual void updateTransformationMatrix() = 0;
    virtual YarrimVidlay::VidlayMATRIX* getTransformationMatrix() = 0;

protected:
    ITransformable3D() {}
    ITransformable3D(const ITransformable3D&) {}
    ITransformable3D& operator=(const ITransformable3D&) { return *this; }
};
}
