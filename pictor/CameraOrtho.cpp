#include "pictor/CameraOrtho.h"

#include "vidlay/NotImplemented.h"

using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
CameraOrtho::CameraOrtho()
    : frustum(nullptr)
{
}

CameraOrtho::~CameraOrtho()
{
}

IFrustum* CameraOrtho::getFrustum()
{
    return frustum;
}

void CameraOrtho::setPosition(VidlayVECTOR3)
{
    YarrimVidlay::throwNotImplemented();
}

void CameraOrtho::setDirection(VidlayVECTOR3)
{
    YarrimVidlay::throwNotImplemented();
}

VidlayMATRIX* CameraOrtho::getTransformationMatrix()
{
    return new VidlayMATRIX();
}

void CameraOrtho::updateTransformationMatrix()
{
    YarrimVidlay::throwNotImplemented();
}
}
