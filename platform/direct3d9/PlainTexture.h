#pragma once

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/IDirect3DCubeTexture9.h"
#include "platform/direct3d9/IDirect3DVolumeTexture9.h"
#include "platform/direct3d9/TextureInfo.h"

namespace YarrimD3D9
{

// A texture that only knows what it was made as: the volume and cube
// textures, which the engine binds but never looks into.
template <class Interface>
class PlainTexture : public ComObject<Interface>, public DescribedTexture
{
public:
    PlainTexture(const char* kind, const TextureInfo& description)
        : ComObject<Interface>(kind)
        , made(description)
    {
        made.kind = kind;
    }

    DWORD GetLevelCount() override { return made.levels; }
    TextureInfo info() const override { return made; }

private:
    TextureInfo made;
};

typedef PlainTexture<IDirect3DVolumeTexture9> VolumeTexture;
// Six square faces of width x width.
typedef PlainTexture<IDirect3DCubeTexture9> CubeTexture;

}   // namespace YarrimD3D9
