/*
 * Serves as a camera without any placement: its matrix is a newly made default one on each
 * request, while the position, direction and update calls go to throwNotImplemented.
 */
#include "pictor/CameraOrtho.h"

#include "foundation/keel/NotImplemented.h"

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
CameraOrtho::CameraOrtho()
    : frustum(nullptr)
{
}

CameraOrtho::~CameraOrtho() {}

IFrustum* CameraOrtho::getFrustum()
{
    // Null, as only the constructor sets it.
    return frustum;
}

void CameraOrtho::setPosition(VidlayVECTOR3)
{
    YarrimKeel::throwNotImplemented();
}

void CameraOrtho::setDirection(VidlayVECTOR3)
{
    YarrimKeel::throwNotImplemented();
}

VidlayMATRIX* CameraOrtho::getTransformationMatrix()
{
    return new VidlayMATRIX();
}

void CameraOrtho::updateTransformationMatrix()
{
    YarrimKeel::throwNotImplemented();
}
}
