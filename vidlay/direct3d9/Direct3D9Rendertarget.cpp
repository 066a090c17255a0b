/*
 * Owns a texture and its top surface, both made in create through the GPU, so setGPU must come
 * first. The inherited handle is not set here; the two fields carry the native objects.
 */
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/NotImplemented.h"

namespace YarrimVidlay
{
Direct3D9Rendertarget::Direct3D9Rendertarget()
    : surface(nullptr)
    , texture(nullptr)
{
}

Direct3D9Rendertarget::~Direct3D9Rendertarget()
{
    releaseNativeObjects();
}

void Direct3D9Rendertarget::releaseNativeObjects()
{
    if (surface)
        surface->Release();
    surface = nullptr;
    if (texture)
        texture->Release();
    texture = nullptr;
}

void* Direct3D9Rendertarget::get()
{
    throwNotImplemented();
}

void Direct3D9Rendertarget::release()
{
    throwNotImplemented();
}

void Direct3D9Rendertarget::create(YarrimKeel::IBinaryData* description)
{
    releaseNativeObjects();
    IVidlayTexture* created = nullptr;
    gpu->CreateRendertarget(description, created);
    texture = reinterpret_cast<IDirect3DTexture9*>(created);
    // GetSurfaceLevel adds a reference of its own, so the surface needs a Release separate from
    // the texture's.
    if (texture)
        texture->GetSurfaceLevel(0, &surface);
}

IVidlayTexture* Direct3D9Rendertarget::getTextureHandle()
{
    // The result is the field's address, not the texture, so a reader must dereference it; it
    // stays the same when create replaces the texture.
    return reinterpret_cast<IVidlayTexture*>(&texture);
}

IDirect3DSurface9* Direct3D9Rendertarget::getSurface()
{
    return surface;
}

IDirect3DSurface9** Direct3D9Rendertarget::getSurfaceSlot()
{
    return &surface;
}

void Direct3D9Rendertarget::recreate()
{
    throwNotImplemented();
}
}
