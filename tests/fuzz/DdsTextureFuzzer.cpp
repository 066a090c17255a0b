#include <cstddef>
#include <cstdint>

#include "StandInDevice.h"
#include "platform/direct3d9/D3DX9Functions.h"

// One image file through the stand-in's texture reader, as a 2D, a volume
// and a cube texture, the three ways the Direct3D 9 back-end loads one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IDirect3DDevice9* device = standInDevice();
    const UINT length = static_cast<UINT>(size);
    IDirect3DTexture9* flat = nullptr;
    if (D3DXCreateTextureFromFileInMemory(device, data, length, &flat) == S_OK && flat)
        flat->Release();
    IDirect3DVolumeTexture9* volume = nullptr;
    if (D3DXCreateVolumeTextureFromFileInMemory(device, data, length, &volume) == S_OK && volume)
        volume->Release();
    IDirect3DCubeTexture9* cube = nullptr;
    if (D3DXCreateCubeTextureFromFileInMemory(device, data, length, &cube) == S_OK && cube)
        cube->Release();
    return 0;
}
