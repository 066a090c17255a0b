#pragma once

#include "platform/direct3d9/D3DXImageInfo.h"
#include "platform/direct3d9/ID3DXBuffer.h"
#include "platform/direct3d9/ID3DXEffect.h"
#include "platform/direct3d9/IDirect3DCubeTexture9.h"
#include "platform/direct3d9/IDirect3DDevice9.h"
#include "platform/direct3d9/IDirect3DTexture9.h"
#include "platform/direct3d9/IDirect3DVolumeTexture9.h"

constexpr HRESULT D3DXERR_INVALIDDATA = static_cast<HRESULT>(0x88760B59u);

struct D3DXMACRO
{
    const char* Name;
    const char* Definition;
};

struct ID3DXInclude;
struct ID3DXEffectPool;

// Compiles an effect text. On failure the effect is null and, for text
// that could not be read, errors receives the messages.
HRESULT WINAPI D3DXCreateEffect(IDirect3DDevice9* device, const void* data, UINT length, const D3DXMACRO* defines,
                                ID3DXInclude* include, DWORD flags, ID3DXEffectPool* pool, ID3DXEffect** effect,
                                ID3DXBuffer** errors);

// Textures from the contents of an image file; the texture is null on failure.
HRESULT WINAPI D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT length,
                                                 IDirect3DTexture9** texture);
HRESULT WINAPI D3DXCreateVolumeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT length,
                                                       IDirect3DVolumeTexture9** texture);
HRESULT WINAPI D3DXCreateCubeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT length,
                                                     IDirect3DCubeTexture9** texture);

// What the image file holds, read from its header: what a texture made of
// it with the default level count starts from.
HRESULT WINAPI D3DXGetImageInfoFromFileInMemory(const void* data, UINT length, D3DXIMAGE_INFO* info);
