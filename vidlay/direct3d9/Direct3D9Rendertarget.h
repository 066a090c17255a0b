#pragma once

#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/direct3d9/Direct3D9NonManagedResource.h"

struct IDirect3DSurface9;
struct IDirect3DTexture9;

namespace YarrimVidlay
{
// A texture drawn into: its level-0 surface is bound as a render target
// and the texture is sampled by later passes.
class Direct3D9Rendertarget : public IVidlayRendertarget, public Direct3D9NonManagedResource
{
public:
    // The record that create receives in place of file contents.
    struct Description
    {
        unsigned int width;
        unsigned int height;
        unsigned int format;
    };

    Direct3D9Rendertarget();
    // Releases the surface and the texture.
    ~Direct3D9Rendertarget() override;

    // Not provided: the native objects are the texture and its surface.
    void* get() override;
    void release() override;
    // description points to a Description; a texture made before is
    // released, not leaked.
    void create(YarrimKeel::IBinaryData* description) override;
    // The address of the texture field.
    IVidlayTexture* getTextureHandle() override;
    virtual IDirect3DSurface9* getSurface();

    IDirect3DSurface9** getSurfaceSlot();
    // Not provided.
    void recreate() override;

private:
    void releaseNativeObjects();

    IDirect3DSurface9* surface;
    IDirect3DTexture9* texture;
};
}
