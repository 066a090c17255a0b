#pragma once

namespace YarrimVidlay
{
// One display mode, filled by the monitor enumeration of a back-end.
struct VidlayDISPLAYMODE
{
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int refreshRate = 0;
};
}
