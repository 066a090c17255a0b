/*
 * Binds the axis animation to the reference's scale and setScale.
 */
#include "pictor/Scaling.h"

namespace YarrimPT
{
Scaling::Scaling()
    : AxisAnimation(&Transformable3DReference::scale, &ITransformable3D::setScale)
{
}

Scaling::~Scaling() {}
}
