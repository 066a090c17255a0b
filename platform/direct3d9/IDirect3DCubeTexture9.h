/*
 * Gives cube textures a type of their own, adding no methods to the base texture.
 */
#pragma once

#include "platform/direct3d9/IDirect3DBaseTexture9.h"

struct IDirect3DCubeTexture9 : IDirect3DBaseTexture9
{
protected:
    ~IDirect3DCubeTexture9() = default;
};
