#pragma once

#include "vidlay/IVidlayVertexbuffer.h"
#include "vidlay/direct3d9/Direct3D9Buffer.h"

namespace YarrimVidlay
{
// Vertices of the one 36-byte layout in Direct3D's managed pool.
class Direct3D9Vertexbuffer
    : public Direct3D9Buffer<IVidlayVertexbuffer, IDirect3DVertexBuffer9, &IVidlayGPU::CreateVertexBuffer>
{
public:
    unsigned int getStrideInBytes() override;
};
}
