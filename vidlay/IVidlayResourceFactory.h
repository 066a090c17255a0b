#pragma once

#include "vidlay/IVidlayEffect.h"
#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/IVidlayVertexbuffer.h"

namespace YarrimVidlay
{
// The per-GPU pools. Each create hands out the next free object of its
// pool, still owned by the factory; the caller then calls its own create.
class IVidlayResourceFactory
{
public:
    virtual ~IVidlayResourceFactory() {}
    virtual IVidlayRendertarget* createRendertarget() = 0;
    virtual IVidlayTexture* createTexture2D() = 0;
    virtual IVidlayTexture* createTexture3D() = 0;
    virtual IVidlayTexture* createTextureCube() = 0;
    virtual IVidlayEffect* createEffect() = 0;
    virtual IVidlayVertexbuffer* createVertexBuffer() = 0;
    virtual IVidlayIndexbuffer* createIndexBuffer() = 0;
    virtual IVidlayRenderbuffer* createRenderbuffer() = 0;

protected:
    IVidlayResourceFactory() {}
    IVidlayResourceFactory(const IVidlayResourceFactory&) {}
    IVidlayResourceFactory& operator=(const IVidlayResourceFactory&) { return *this; }
};
}
