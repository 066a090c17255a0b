#pragma once

#include <cstddef>

#include "vidlay/VidlayVECTOR3.h"

namespace YarrimVidlay
{
class IVidlayGPU;
class IVidlayVertexDeclaration;

// The one vertex layout of every vertex buffer (stride 36).
class VidlayVertex
{
public:
    VidlayVECTOR3 position;
    VidlayVECTOR3 normal;
    VidlayVECTOR3 texcoord;

    // Builds the declaration of this layout on the GPU; the GPU writes the
    // new handle into the stored one, replacing any earlier handle.
    static void createDeclaration(IVidlayGPU* gpu);
    // Null until the first createDeclaration.
    static IVidlayVertexDeclaration* getDeclaration();

private:
    static IVidlayVertexDeclaration* _pVertexDeclaration;
};

static_assert(sizeof(VidlayVertex) == 36, "a vertex is 36 bytes");
static_assert(offsetof(VidlayVertex, normal) == 12, "normal at byte 12");
static_assert(offsetof(VidlayVertex, texcoord) == 24, "texture coordinate at byte 24");
}
