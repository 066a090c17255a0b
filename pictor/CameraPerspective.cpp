/*
 * Combines a view built from position and direction with the frustum's projection into one stored
 * matrix. The setters only record their values, here or in the frustum, so a change shows in the
 * matrix after the next updateTransformationMatrix.
 */
#include "pictor/CameraPerspective.h"

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
CameraPerspective::CameraPerspective()
    : up(0.0f, 1.0f, 0.0f)
    , rollAngle(0)
{
}

CameraPerspective::~CameraPerspective() {}

IFrustum* CameraPerspective::getFrustum()
{
    return &frustum;
}

void CameraPerspective::setPosition(VidlayVECTOR3 newPosition)
{
    position = newPosition;
}

void CameraPerspective::setDirection(VidlayVECTOR3 newDirection)
{
    direction = newDirection;
}

VidlayMATRIX* CameraPerspective::getTransformationMatrix()
{
    return &transformationMatrix;
}

void CameraPerspective::updateTransformationMatrix()
{
    VidlayMATRIX* projection = frustum.calculatePerspectiveMatrix();

    // Looking along (0, 0, 1) with up (0, 1, 0) gives x = (1, 0, 0) and y = (0, 1, 0), so the view
    // keeps the world's axes.
    const VidlayVECTOR3 z = direction;
    const VidlayVECTOR3 x = up.cross(&z);
    const VidlayVECTOR3 y = z.cross(&x);

    VidlayMATRIX view;
    float* v = view.getComponents();
    v[0] = x.x;
    v[1] = y.x;
    v[2] = z.x;
    v[3] = 0.0f;
    v[4] = x.y;
    v[5] = y.y;
    v[6] = z.y;
    v[7] = 0.0f;
    v[8] = x.z;
    v[9] = y.z;
    v[10] = z.z;
    v[11] = 0.0f;
    // Moves the camera to the origin: from position (0, 0, -5) looking along +z, v[14] is 5,
    // placing the world origin 5 units ahead.
    v[12] = -x.dot(&position);
    v[13] = -y.dot(&position);
    v[14] = -z.dot(&position);
    v[15] = 1.0f;

    transformationMatrix = projection->multiply4x4(view);
}

void CameraPerspective::setRollAngle(double angle)
{
    rollAngle = angle;
}

void CameraPerspective::setOrientation(VidlayVECTOR3 newDirection, double angle)
{
    setDirection(newDirection);
    setRollAngle(angle);
}

void CameraPerspective::setNearHeight(double height)
{
    frustum.nearHeight = height;
}

void CameraPerspective::setAspectRatio(double ratio)
{
    frustum.aspectRatio = ratio;
}

void CameraPerspective::setNearPlane(double distance)
{
    frustum.nearPlane = distance;
}

void CameraPerspective::setFarPlane(double distance)
{
    frustum.farPlane = distance;
}
}
