#pragma once

#include "vidlay/VidlayVertex.h"

namespace YarrimVidlay
{
// An indexed draw; its creator owns both arrays.
struct VidlayPrimitive
{
    unsigned short* indices = nullptr;
    unsigned int indexCount = 0;
    VidlayVertex* vertices = nullptr;
    unsigned int vertexCount = 0;
};
}
