/*
 * Defines an empty constructor and destructor; the class adds no state.
 */
#include "pictor/Frustum2D.h"

namespace YarrimPT
{
Frustum2D::Frustum2D() {}

Frustum2D::~Frustum2D() {}
}
