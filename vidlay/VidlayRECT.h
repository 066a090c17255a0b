/*
 * Holds a rectangle as two corner points, both (0, 0) by default.
 */
#pragma once

#include "vidlay/VidlayVECTOR2.h"

namespace YarrimVidlay
{
class VidlayRECT
{
public:
    VidlayVECTOR2 topLeft;
    VidlayVECTOR2 bottomRight;
};
}
