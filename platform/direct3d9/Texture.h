#pragma once

#include <memory>
#include <vector>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/DeviceState.h"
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
    ~Texture() override;

    // Counted among the device's default-pool textures while it lives.
    void countIn(const std::shared_ptr<DeviceState>& device);

    DWORD GetLevelCount() override { return made.levels; }

    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) override;
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* description) override;
    TextureInfo info() const override;

private:
    TextureInfo made;
    std::vector<std::unique_ptr<Surface>> surfaces;
    std::shared_ptr<DeviceState> counted;
};

}   // namespace YarrimD3D9
