#pragma once

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/IUnknown.h"

struct IDirect3DVertexDeclaration9 : IUnknown
{
    // With elements null, only the count, end marker included.
    virtual HRESULT STDMETHODCALLTYPE GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) = 0;

protected:
    ~IDirect3DVertexDeclaration9() = default;
};
