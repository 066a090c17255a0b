/*
 * Joins world placement and effect parameters in one base class.
 */
#include "pictor/Renderable3D.h"

namespace YarrimPT
{
Renderable3D::Renderable3D() {}

Renderable3D::~Renderable3D() {}
}
