/*
 * Declares a surface, whose size and format are read through GetDesc.
 */
#pragma once

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/IUnknown.h"

struct IDirect3DSurface9 : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetDesc(D3DSURFACE_DESC* description) = 0;

protected:
    ~IDirect3DSurface9() = default;
};
