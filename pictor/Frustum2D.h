#pragma once

#include "pictor/IFrustum.h"

namespace YarrimPT
{
// The orthographic counterpart of Frustum3D; it has no behaviour yet.
class Frustum2D : public IFrustum
{
public:
    Frustum2D();
    virtual ~Frustum2D();
};
}
