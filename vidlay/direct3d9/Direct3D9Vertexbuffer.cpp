/*
 * Takes the stride from VidlayVertex itself, so it follows the struct's layout.
 */
#include "vidlay/direct3d9/Direct3D9Vertexbuffer.h"

#include "vidlay/VidlayVertex.h"

namespace YarrimVidlay
{
unsigned int Direct3D9Vertexbuffer::getStrideInBytes()
{
    return sizeof(VidlayVertex);
}
}
