#include <cstddef>
#include <cstdint>

#include "StandInDevice.h"
#include "platform/direct3d9/D3DX9Functions.h"
#include "vidlay/direct3d9/Direct3D9TexelBytes.h"

namespace
{
// The side D3DX makes of a file's side at the default size.
std::uint64_t roundedUp(UINT side)
{
    std::uint64_t rounded = 1;
    while (rounded < side)
        rounded <<= 1;
    return rounded;
}
}

// One image file through the stand-in's texture reader, as a 2D, a volume
// and a cube texture, the three ways the Direct3D 9 back-end loads one,
// and through the image information the back-end's budget counts from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IDirect3DDevice9* device = standInDevice();
    const UINT length = static_cast<UINT>(size);
    D3DXIMAGE_INFO info = {};
    const bool known = D3DXGetImageInfoFromFileInMemory(data, length, &info) == S_OK;
    if (known)
        for (YarrimVidlay::Direct3D9TextureKind kind :
             {YarrimVidlay::Direct3D9TextureKind::Flat, YarrimVidlay::Direct3D9TextureKind::Volume,
              YarrimVidlay::Direct3D9TextureKind::Cube})
            YarrimVidlay::texelBytes(info, kind);
    // A side rounded up past a UINT is refused.
    const bool fits = known && roundedUp(info.Width) <= 0xFFFFFFFFu && roundedUp(info.Height) <= 0xFFFFFFFFu &&
                      roundedUp(info.Depth) <= 0xFFFFFFFFu;
    IDirect3DTexture9* flat = nullptr;
    if (D3DXCreateTextureFromFileInMemory(device, data, length, &flat) == S_OK && flat)
    {
        // The stand-in makes a texture of the sides the information tells,
        // rounded up to powers of two.
        D3DSURFACE_DESC top = {};
        if (!fits || flat->GetLevelDesc(0, &top) != S_OK || top.Width != roundedUp(info.Width) ||
            top.Height != roundedUp(info.Height))
            __builtin_trap();
        flat->Release();
    }
    else if (fits)
        __builtin_trap();
    IDirect3DVolumeTexture9* volume = nullptr;
    if (D3DXCreateVolumeTextureFromFileInMemory(device, data, length, &volume) == S_OK && volume)
        volume->Release();
    IDirect3DCubeTexture9* cube = nullptr;
    if (D3DXCreateCubeTextureFromFileInMemory(device, data, length, &cube) == S_OK && cube)
        cube->Release();
    return 0;
}
