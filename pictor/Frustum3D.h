#pragma once

#include "pictor/IFrustum.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlaySPHERE.h"

namespace YarrimPT
{
// The perspective camera's viewing volume. Its camera writes the four inputs;
// nothing recomputes the matrix or the sphere until they are asked for.
class Frustum3D : public IFrustum
{
public:
    Frustum3D();
    virtual ~Frustum3D();

    YarrimVidlay::VidlayMATRIX* calculatePerspectiveMatrix();
    // In camera space: the centre lies on the viewing axis.
    YarrimVidlay::VidlaySPHERE* calculateBoundingSphere();

    double nearPlane;
    double farPlane;
    double aspectRatio;   // width / height
    double nearHeight;   // height of the volume at the near plane
    YarrimVidlay::VidlaySPHERE boundingSphere;
    YarrimVidlay::VidlayMATRIX perspectiveMatrix;
};
}
