#pragma once

#include "platform/direct3d9/WindowsTypes.h"

namespace YarrimD3D9
{

// Levels of a full mipmap chain down to 1x1(x1).
inline UINT fullMipChain(UINT width, UINT height, UINT depth = 1)
{
    UINT largest = width > height ? width : height;
    if (depth > largest)
        largest = depth;
    UINT levels = 1;
    while (largest > 1)
    {
        largest /= 2;
        ++levels;
    }
    return levels;
}

inline UINT levelSize(UINT size, UINT level)
{
    UINT reduced = size >> level;
    return reduced ? reduced : 1;
}

}   // namespace YarrimD3D9
