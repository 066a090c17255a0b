#pragma once

#include "vidlay/VidlayVECTOR3.h"

namespace YarrimVidlay
{
// Bounding sphere; its owner sets the radius.
class VidlaySPHERE
{
public:
    VidlaySPHERE()
        : radius(0.0)
    {
    }

    VidlayVECTOR3 center;
    double radius;
};
}
