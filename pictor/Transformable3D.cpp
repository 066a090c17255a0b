/*
 * Keeps position, rotation and scale factors as separate values and combines them into one matrix
 * on demand. Movers, turners and setters touch just those values, so a change shows through
 * getTransformationMatrix after the next updateTransformationMatrix.
 */
#include "pictor/Transformable3D.h"

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
Transformable3D::Transformable3D() {}

Transformable3D::~Transformable3D() {}

void Transformable3D::move(VidlayVECTOR3 offset)
{
    position.increase(&offset);
}

void Transformable3D::rotate(VidlayVECTOR3 angles)
{
    rotation.increase(&angles);
}

void Transformable3D::rotateX(float angle)
{
    rotation.x += angle;
}

void Transformable3D::rotateY(float angle)
{
    rotation.y += angle;
}

void Transformable3D::rotateZ(float angle)
{
    rotation.z += angle;
}

void Transformable3D::scale(VidlayVECTOR3 factors)
{
    // The factors multiply the present ones: 2 and then 3 give 6. From the initial zeros the
    // result stays 0, so setScale has to come first.
    scaleX(factors.x);
    scaleY(factors.y);
    scaleZ(factors.z);
}

void Transformable3D::scaleX(float factor)
{
    scaleFactors.x *= factor;
}

void Transformable3D::scaleY(float factor)
{
    scaleFactors.y *= factor;
}

void Transformable3D::scaleZ(float factor)
{
    scaleFactors.z *= factor;
}

void Transformable3D::setPosition(VidlayVECTOR3 newPosition)
{
    position = newPosition;
}

VidlayVECTOR3* Transformable3D::getPosition()
{
    // Writing through this pointer moves the object itself; the matrix follows at the next update.
    return &position;
}

void Transformable3D::setRotation(VidlayVECTOR3 newRotation)
{
    rotation = newRotation;
}

void Transformable3D::setDirection(VidlayVECTOR3 newDirection)
{
    direction = newDirection;
}

void Transformable3D::setScale(VidlayVECTOR3 factors)
{
    scaleFactors = factors;
}

void Transformable3D::updateTransformationMatrix()
{
    scalingMatrix = VidlayMATRIX::createScaling(scaleFactors.x, scaleFactors.y, scaleFactors.z);
    rotationMatrix = VidlayMATRIX::createFromRotationYawPitchRoll(rotation.x, rotation.y, rotation.z);
    // The product is assigned over the whole matrix, so the translation in elements 12 to 14 has
    // to be written after it.
    transformationMatrix = rotationMatrix.multiply3x3(scalingMatrix);
    float* m = transformationMatrix.getComponents();
    m[12] = position.x;
    m[13] = position.y;
    m[14] = position.z;
}

VidlayMATRIX* Transformable3D::getTransformationMatrix()
{
    return &transformationMatrix;
}

void Transformable3D::setRollAngle(float angle)
{
    // Replaces the roll alone; yaw and pitch keep their values.
    rotation.z = angle;
}

void Transformable3D::setOrientation(VidlayVECTOR3 newDirection, float angle)
{
    setDirection(newDirection);
    setRollAngle(angle);
}
}
