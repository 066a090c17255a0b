/*
 * Derives a projection matrix and a bounding sphere from the planes, aspect ratio and near height.
 * Both divide by inputs that start at 0, so these must be set first, with the far plane beyond the
 * near one.
 */
#include "pictor/Frustum3D.h"

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlaySPHERE;
using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
Frustum3D::Frustum3D()
    : nearPlane(0)
    , farPlane(0)
    , aspectRatio(0)
    , nearHeight(0)
{
    boundingSphere.radius = 0;
}

Frustum3D::~Frustum3D() {}

VidlayMATRIX* Frustum3D::calculatePerspectiveMatrix()
{
    const double zn = nearPlane;
    const double zf = farPlane;
    float* m = perspectiveMatrix.getComponents();
    for (int i = 0; i < 16; ++i)
        m[i] = 0.0f;
    m[0] = static_cast<float>(2 * zn / (aspectRatio * nearHeight));
    m[5] = static_cast<float>(2 * zn / nearHeight);
    // Maps depth to 0..1 after division by w, which m[11] sets to z: planes 1 and 3 give 1.5 and
    // -1.5, so z = 3 yields (4.5 - 1.5) / 3 = 1.
    m[10] = static_cast<float>(zf / (zf - zn));
    m[11] = 1.0f;
    m[14] = static_cast<float>(zn * zf / (zn - zf));
    return &perspectiveMatrix;
}

VidlaySPHERE* Frustum3D::calculateBoundingSphere()
{
    const double zn = nearPlane;
    const double zf = farPlane;
    boundingSphere.center = VidlayVECTOR3(0.0f, 0.0f, static_cast<float>(zn + (zf - zn) / 2));
    const double farHeight = nearHeight * zf / zn;
    VidlayVECTOR3 farCorner(static_cast<float>(farHeight / 2 * aspectRatio), static_cast<float>(farHeight / 2),
                            static_cast<float>(zf));
    boundingSphere.radius = farCorner.subtract(&boundingSphere.center).length();
    return &boundingSphere;
}
}
