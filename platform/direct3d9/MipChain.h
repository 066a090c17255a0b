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

// The largest power of two a UINT holds.
const UINT largestPowerOfTwo = 0x80000000u;

// The power of two at or above side, which must not pass largestPowerOfTwo.
inline UINT powerOfTwoAtOrAbove(UINT side)
{
    UINT rounded = 1;
    while (rounded < side)
        rounded <<= 1;
    return rounded;
}

inline UINT levelSize(UINT size, UINT level)
{
    UINT reduced = size >> level;
    return reduced ? reduced : 1;
}

}   // namespace YarrimD3D9
