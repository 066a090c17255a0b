#pragma once

#include "platform/direct3d9/IUnknown.h"

struct IDirect3DVertexDeclaration9 : IUnknown
{
protected:
    ~IDirect3DVertexDeclaration9() = default;
};
