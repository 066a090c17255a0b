#pragma once

#include "platform/direct3d9/IDirect3DBaseTexture9.h"
#include "platform/direct3d9/IDirect3DSurface9.h"

struct IDirect3DTexture9 : IDirect3DBaseTexture9
{
    // The surface of one mipmap level, with a reference added.
    virtual HRESULT STDMETHODCALLTYPE GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLevelDesc(UINT level, D3DSURFACE_DESC* description) = 0;

protected:
    ~IDirect3DTexture9() = default;
};
