#pragma once

#include "foundation/Container.h"
#include "foundation/List.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/TextureBudget.h"
#include "vidlay/direct3d9/Direct3D9Effect.h"
#include "vidlay/direct3d9/Direct3D9Indexbuffer.h"
#include "vidlay/direct3d9/Direct3D9NonManagedResource.h"
#include "vidlay/direct3d9/Direct3D9Renderbuffer.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"
#include "vidlay/direct3d9/Direct3D9Texture2D.h"
#include "vidlay/direct3d9/Direct3D9Texture3D.h"
#include "vidlay/direct3d9/Direct3D9TextureCube.h"
#include "vidlay/direct3d9/Direct3D9Vertexbuffer.h"

namespace YarrimVidlay
{
// Every Direct3D 9 resource, effect and render target, in pools that
// grow block by block up to 128 blocks. Objects handed out carry the
// GPU but no native object yet; a render buffer already holds a state
// block of the whole device state.
class Direct3D9ResourceFactory : public IVidlayResourceFactory
{
public:
    explicit Direct3D9ResourceFactory(IVidlayGPU* gpu);
    virtual ~Direct3D9ResourceFactory();
    Direct3D9ResourceFactory(const Direct3D9ResourceFactory&) = delete;
    Direct3D9ResourceFactory& operator=(const Direct3D9ResourceFactory&) = delete;

    // Each returns null when its pool is full.
    IVidlayRendertarget* createRendertarget() override;
    IVidlayTexture* createTexture2D() override;
    IVidlayTexture* createTexture3D() override;
    IVidlayTexture* createTextureCube() override;
    IVidlayEffect* createEffect() override;
    IVidlayVertexbuffer* createVertexBuffer() override;
    IVidlayIndexbuffer* createIndexBuffer() override;
    IVidlayRenderbuffer* createRenderbuffer() override;

    // Around a device reset, over every render target in creation order.
    void preReset();
    void postReset();

private:
    static bool preResetCallback(void* context, Direct3D9NonManagedResource* resource);
    static bool postResetCallback(void* context, Direct3D9NonManagedResource* resource);

    template <class T>
    T* take(YarrimCollections::Container<T>* pool);
    template <class Texture>
    Texture* takeTexture(YarrimCollections::Container<Texture>* pool);

    IVidlayGPU* gpu;
    YarrimCollections::Container<Direct3D9Rendertarget>* rendertargets;
    YarrimCollections::Container<Direct3D9Texture2D>* textures2D;
    YarrimCollections::Container<Direct3D9Texture3D>* textures3D;
    YarrimCollections::Container<Direct3D9TextureCube>* texturesCube;
    YarrimCollections::Container<Direct3D9Effect>* effects;
    YarrimCollections::Container<Direct3D9Vertexbuffer>* vertexbuffers;
    YarrimCollections::Container<Direct3D9Indexbuffer>* indexbuffers;
    YarrimCollections::Container<Direct3D9Renderbuffer>* renderbuffers;
    YarrimCollections::List<Direct3D9NonManagedResource>* nonManagedResources;
    // Every texture of this factory holds its texels within it.
    TextureBudget textureBudget;
};
}
