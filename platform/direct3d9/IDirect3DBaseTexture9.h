#pragma once

#include "platform/direct3d9/IUnknown.h"

// What a texture stage or a texture effect parameter accepts.
struct IDirect3DBaseTexture9 : IUnknown
{
protected:
    ~IDirect3DBaseTexture9() = default;
};
