#pragma once

#include <memory>
#include <vector>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/IDirect3DTexture9.h"
#include "platform/direct3d9/Surface.h"
#include "platform/direct3d9/TextureInfo.h"

namespace YarrimD3D9
{

// A 2D texture with one surface per mipmap level; levels 0 makes the
// full chain.
class Texture : public ComObject<IDirect3DTexture9>, public DescribedTexture
{
public:
    Texture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool);

    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) override;
    TextureInfo info() const override;

private:
    TextureInfo made;
    std::vector<std::unique_ptr<Surface>> surfaces;
};

}   // namespace YarrimD3D9
