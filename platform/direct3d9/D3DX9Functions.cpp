/*
 * Makes effects, textures and image descriptions out of file contents held in memory. The
 * functions that take a device find its class through Device::from, clear their outputs, validate,
 * build the object and record the outcome in the device's log. The three texture functions share
 * createFromFile and differ in the image shape they accept and the object they construct.
 * D3DXGetImageInfoFromFileInMemory takes no device and so logs nothing.
 */
#include "platform/direct3d9/D3DX9Functions.h"

#include "platform/direct3d9/Device.h"
#include "platform/direct3d9/Effect.h"
#include "platform/direct3d9/EffectParser.h"
#include "platform/direct3d9/ImageHeader.h"
#include "platform/direct3d9/MipChain.h"
#include "platform/direct3d9/ObjectRegistry.h"
#include "platform/direct3d9/PlainTexture.h"
#include "platform/direct3d9/TextBuffer.h"
#include "platform/direct3d9/Texture.h"

using namespace YarrimD3D9;

namespace
{

TextureInfo infoOf(const ImageHeader& header)
{
    // Left at the default size, each side becomes the power of two at or
    // above it; the stand-in holds no texels to scale.
    TextureInfo info;
    // A 100 by 60 image becomes 128 by 64. The level count below has to come from these rounded
    // sides: a full chain from 128 has eight levels, one from 100 only seven.
    info.width = powerOfTwoAtOrAbove(header.width);
    info.height = powerOfTwoAtOrAbove(header.height);
    info.depth = powerOfTwoAtOrAbove(header.depth);
    // Loaded with the default level count, a texture has its full chain,
    // however many levels the file holds.
    info.levels = fullMipChain(info.width, info.height, info.depth);
    info.format = header.format;
    info.pool = D3DPOOL_MANAGED;
    return info;
}

// The texture that make builds from an image of an accepted shape; a
// failure leaves the texture null.
template <class Interface, class Make>
HRESULT createFromFile(const char* call, IDirect3DDevice9* device, const void* data, UINT length, Interface** texture,
                       bool (*accepts)(const ImageHeader&), Make make)
{
    // A pointer that is no registered device gives null here. There is then no log to write to, so
    // that failure is returned without a log line.
    Device* standIn = Device::from(device);
    if (texture)
        *texture = nullptr;
    std::string line = std::string(call) + " " + std::to_string(length);
    if (!standIn || !data || length == 0 || !texture)
        return standIn ? standIn->logged(line, D3DERR_INVALIDCALL) : D3DERR_INVALIDCALL;
    ImageHeader header;
    // An unreadable header and an unaccepted shape share D3DXERR_INVALIDDATA, whereas bad
    // arguments and oversized images give D3DERR_INVALIDCALL.
    if (!header.read(data, length) || !accepts(header))
        return standIn->logged(line, D3DXERR_INVALIDDATA);
    // No texture has a side that, rounded up, a UINT cannot hold.
    if (header.width > largestPowerOfTwo || header.height > largestPowerOfTwo || header.depth > largestPowerOfTwo)
        return standIn->logged(line, D3DERR_INVALIDCALL);
    *texture = make(infoOf(header));
    // The label can be looked up only now, because an object enters the registry when it is
    // constructed.
    return standIn->logged(line + " -> " + ObjectRegistry::label(*texture), S_OK);
}

bool anyImage(const ImageHeader&)
{
    return true;
}

bool volume(const ImageHeader& header)
{
    return header.shape == ImageHeader::Volume;
}

bool cubeMap(const ImageHeader& header)
{
    return header.shape == ImageHeader::Cube;
}

}   // namespace

// The macros, include handler, flags and pool are accepted but have no influence on the result.
// Both outputs are cleared before the arguments are checked, so a caller never sees a stale
// pointer after a failure.
HRESULT WINAPI D3DXCreateEffect(IDirect3DDevice9* device, const void* data, UINT length, const D3DXMACRO*,
                                ID3DXInclude*, DWORD, ID3DXEffectPool*, ID3DXEffect** effect, ID3DXBuffer** errors)
{
    Device* standIn = Device::from(device);
    if (effect)
        *effect = nullptr;
    if (errors)
        *errors = nullptr;
    if (!standIn || !data || length == 0 || !effect)
        return standIn ? standIn->logged("D3DXCreateEffect", D3DERR_INVALIDCALL) : D3DERR_INVALIDCALL;
    EffectParser parser;
    if (!parser.parse(static_cast<const char*>(data), length))
    {
        // The errors pointer is optional; without it the failure shows only in the return value
        // and the log. With it, the caller receives the new buffer and has to release it.
        if (errors)
            *errors = new TextBuffer(parser.error());
        return standIn->logged("D3DXCreateEffect", E_FAIL);
    }
    *effect = new Effect(standIn->state(), parser.description());
    return standIn->logged("D3DXCreateEffect -> " + ObjectRegistry::label(*effect), S_OK);
}

// A 2D texture takes the first face or slice of any image.
HRESULT WINAPI D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT length,
                                                 IDirect3DTexture9** texture)
{
    return createFromFile("D3DXCreateTextureFromFileInMemory", device, data, length, texture, anyImage,
                          [](const TextureInfo& info)
                          { return new Texture(info.width, info.height, info.levels, 0, info.format, info.pool); });
}

// A flat image is no volume.
HRESULT WINAPI D3DXCreateVolumeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT length,
                                                       IDirect3DVolumeTexture9** texture)
{
    return createFromFile("D3DXCreateVolumeTextureFromFileInMemory", device, data, length, texture, volume,
                          [](const TextureInfo& info) { return new VolumeTexture("VolumeTexture", info); });
}

HRESULT WINAPI D3DXCreateCubeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT length,
                                                     IDirect3DCubeTexture9** texture)
{
    return createFromFile("D3DXCreateCubeTextureFromFileInMemory", device, data, length, texture, cubeMap,
                          [](const TextureInfo& info) { return new CubeTexture("CubeTexture", info); });
}

// Unlike infoOf, this reports the sizes and level count as the header gives them: 100 by 60 stays
// 100 by 60. On failure info is left untouched.
HRESULT WINAPI D3DXGetImageInfoFromFileInMemory(const void* data, UINT length, D3DXIMAGE_INFO* info)
{
    if (!data || length == 0 || !info)
        return D3DERR_INVALIDCALL;
    ImageHeader header;
    if (!header.read(data, length))
        return D3DXERR_INVALIDDATA;
    info->Width = header.width;
    info->Height = header.height;
    info->Depth = header.depth;
    info->MipLevels = header.levels;
    info->Format = header.format;
    info->ResourceType = header.shape == ImageHeader::Volume ? D3DRTYPE_VOLUMETEXTURE
                         : header.shape == ImageHeader::Cube ? D3DRTYPE_CUBETEXTURE
                                                             : D3DRTYPE_TEXTURE;
    info->ImageFileFormat = header.fileFormat;
    return S_OK;
}
