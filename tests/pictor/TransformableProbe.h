/*
 * Exposes the pose fields inherited from its base through const getters returning copies, so a
 * test can keep one and compare later.
 */
#pragma once

#include "pictor/Transformable3D.h"

// A transformable whose pose the tests can read.
class TransformableProbe : public YarrimPT::Transformable3D
{
public:
    YarrimVidlay::VidlayVECTOR3 positionNow() const { return position; }
    YarrimVidlay::VidlayVECTOR3 scaleNow() const { return scaleFactors; }
    YarrimVidlay::VidlayVECTOR3 rotationNow() const { return rotation; }
    YarrimVidlay::VidlayVECTOR3 directionNow() const { return direction; }
};
