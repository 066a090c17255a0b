#pragma once

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayVertexDeclaration.h"

namespace YarrimVidlay
{
// A vertex declaration held as an object. The back-end hands out the raw
// IDirect3DVertexDeclaration9 instead, so only a subclass makes one.
class Direct3D9VertexDeclaration : public IVidlayVertexDeclaration
{
public:
    ~Direct3D9VertexDeclaration() override;

    // The address of the declaration field.
    IDirect3DVertexDeclaration9* const* Declaration() const;

protected:
    Direct3D9VertexDeclaration();

    IDirect3DVertexDeclaration9* declaration;
};
}
