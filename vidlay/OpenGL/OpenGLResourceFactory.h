#pragma once

#include "foundation/Container.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/OpenGLEffect.h"
#include "vidlay/OpenGL/OpenGLIndexbuffer.h"
#include "vidlay/OpenGL/OpenGLRenderbuffer.h"
#include "vidlay/OpenGL/OpenGLRendertarget.h"
#include "vidlay/OpenGL/OpenGLTexture2D.h"
#include "vidlay/OpenGL/OpenGLTexture3D.h"
#include "vidlay/OpenGL/OpenGLTextureCache.h"
#include "vidlay/OpenGL/OpenGLTextureCube.h"
#include "vidlay/OpenGL/OpenGLVertexbuffer.h"
#include "vidlay/TextureBudget.h"

namespace YarrimVidlay
{
// Owns every resource of the OpenGL back-end, each kind in a pool that
// grows block by block up to 128 blocks. A create hands out the next
// object, tied to the GPU, or null when its pool is full; nothing is
// given back.
class OpenGLResourceFactory : public IVidlayResourceFactory
{
public:
    explicit OpenGLResourceFactory(IVidlayGPU* gpu);
    virtual ~OpenGLResourceFactory();
    // Copies would share the pools and destroy them twice.
    OpenGLResourceFactory(const OpenGLResourceFactory&) = delete;
    OpenGLResourceFactory& operator=(const OpenGLResourceFactory&) = delete;

    IVidlayRendertarget* createRendertarget() override;
    IVidlayTexture* createTexture2D() override;
    IVidlayTexture* createTexture3D() override;
    IVidlayTexture* createTextureCube() override;
    IVidlayEffect* createEffect() override;
    IVidlayVertexbuffer* createVertexBuffer() override;
    IVidlayIndexbuffer* createIndexBuffer() override;
    // The render buffer comes with its vertex array object.
    IVidlayRenderbuffer* createRenderbuffer() override;

private:
    template <class Resource>
    Resource* take(YarrimCollections::Container<Resource>* pool);
    template <class Texture>
    Texture* takeTexture(YarrimCollections::Container<Texture>* pool);

    IVidlayGPU* gpu;
    YarrimCollections::Container<OpenGLRendertarget>* rendertargets;
    YarrimCollections::Container<OpenGLTexture2D>* textures2D;
    YarrimCollections::Container<OpenGLTexture3D>* textures3D;
    YarrimCollections::Container<OpenGLTextureCube>* texturesCube;
    YarrimCollections::Container<OpenGLEffect>* effects;
    YarrimCollections::Container<OpenGLVertexbuffer>* vertexBuffers;
    YarrimCollections::Container<OpenGLIndexbuffer>* indexBuffers;
    YarrimCollections::Container<OpenGLRenderbuffer>* renderBuffers;
    // Every texture of this factory shares the GL texture of identical files.
    OpenGLTextureCache textureCache;
    // Together they hold no more texels than this allows.
    TextureBudget textureBudget;
};
}
