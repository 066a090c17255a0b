#pragma once

#include "platform/direct3d9/IUnknown.h"

// What a texture stage or a texture effect parameter accepts.
struct IDirect3DBaseTexture9 : IUnknown
{
    virtual DWORD STDMETHODCALLTYPE GetLevelCount() = 0;

protected:
    ~IDirect3DBaseTexture9() = default;
};
