#pragma once

#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/direct3d9/Direct3D9Buffer.h"

namespace YarrimVidlay
{
// 16-bit indices in Direct3D's managed pool.
class Direct3D9Indexbuffer
    : public Direct3D9Buffer<IVidlayIndexbuffer, IDirect3DIndexBuffer9, &IVidlayGPU::CreateIndexBuffer>
{
};
}
