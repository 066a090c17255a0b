/*
 * Binds the axis animation to the reference's rotation and the model's setRotation; calculateAngle
 * merely forwards.
 */
#include "pictor/Rotation.h"

namespace YarrimPT
{
Rotation::Rotation()
    : AxisAnimation(&Transformable3DReference::rotation, &ITransformable3D::setRotation)
{
}

Rotation::~Rotation() {}

bool Rotation::calculateAngle(double t, int axis, YarrimVidlay::VidlayVECTOR3* out)
{
    return calculateAxis(t, axis, out);
}
}
