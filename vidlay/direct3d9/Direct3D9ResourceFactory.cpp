/*
 * Hands out Direct3D 9 resources from one pool per type and gives each the GPU it needs to make
 * its native object. Requests go through take, which textures extend with a shared budget and
 * render buffers with an immediate create. Render targets are also entered in a second list, which
 * preReset and postReset walk around a device reset. The pools belong to the factory, so callers
 * receive pointers they must not delete.
 */
#include "vidlay/direct3d9/Direct3D9ResourceFactory.h"

namespace YarrimVidlay
{
using YarrimCollections::Container;
using YarrimCollections::List;

Direct3D9ResourceFactory::Direct3D9ResourceFactory(IVidlayGPU* gpu)
    : gpu(gpu)
    , rendertargets(nullptr)
    , textures2D(nullptr)
    , textures3D(nullptr)
    , texturesCube(nullptr)
    , effects(nullptr)
    , vertexbuffers(nullptr)
    , indexbuffers(nullptr)
    , renderbuffers(nullptr)
    , nonManagedResources(nullptr)
{
    // The pools come into being in this order, the render buffers last.
    rendertargets = new Container<Direct3D9Rendertarget>();
    textures2D = new Container<Direct3D9Texture2D>();
    textures3D = new Container<Direct3D9Texture3D>();
    texturesCube = new Container<Direct3D9TextureCube>();
    effects = new Container<Direct3D9Effect>();
    vertexbuffers = new Container<Direct3D9Vertexbuffer>();
    indexbuffers = new Container<Direct3D9Indexbuffer>();
    nonManagedResources = new List<Direct3D9NonManagedResource>();
    renderbuffers = new Container<Direct3D9Renderbuffer>();

    // Setting up a constructed pool replaces its default block of 10.
    effects->setup(20, 1.0f);
    rendertargets->setup(10, 1.0f);
    textures2D->setup(100, 1.0f);
    textures3D->setup(10, 1.0f);
    texturesCube->setup(10, 1.0f);
    vertexbuffers->setup(100, 1.0f);
    indexbuffers->setup(100, 1.0f);
    renderbuffers->setup(100, 1.0f);
    nonManagedResources->setup(100, 1.0f);
}

// The pools are deleted in the body, while textureBudget still exists, because members are
// destroyed only after the body ends. Textures hold that budget's address, so the pools must not
// outlive it.
Direct3D9ResourceFactory::~Direct3D9ResourceFactory()
{
    delete textures2D;
    textures2D = nullptr;
    delete textures3D;
    textures3D = nullptr;
    delete texturesCube;
    texturesCube = nullptr;
    delete effects;
    effects = nullptr;
    delete vertexbuffers;
    vertexbuffers = nullptr;
    delete indexbuffers;
    indexbuffers = nullptr;
    delete rendertargets;
    rendertargets = nullptr;
    delete nonManagedResources;
    nonManagedResources = nullptr;
    delete renderbuffers;
    renderbuffers = nullptr;
}

template <class T>
T* Direct3D9ResourceFactory::take(Container<T>* pool)
{
    // A null from the pool is passed on to the caller without a setGPU call.
    T* object = pool->append();
    if (object)
        object->setGPU(gpu);
    return object;
}

template <class Texture>
Texture* Direct3D9ResourceFactory::takeTexture(Container<Texture>* pool)
{
    Texture* texture = take(pool);
    // Every texture, whether 2D, 3D or cube, gets the address of the same budget object.
    if (texture)
        texture->setBudget(&textureBudget);
    return texture;
}

IVidlayRendertarget* Direct3D9ResourceFactory::createRendertarget()
{
    Direct3D9Rendertarget* target = rendertargets->append();
    if (!target)
        return nullptr;
    // The target now stands in two collections: its pool, and the list that the reset walks use. A
    // target missing from the list would not be told about a reset.
    nonManagedResources->append(target);
    target->setGPU(gpu);
    return target;
}

IVidlayTexture* Direct3D9ResourceFactory::createTexture2D()
{
    return takeTexture(textures2D);
}

IVidlayTexture* Direct3D9ResourceFactory::createTexture3D()
{
    return takeTexture(textures3D);
}

IVidlayTexture* Direct3D9ResourceFactory::createTextureCube()
{
    return takeTexture(texturesCube);
}

IVidlayEffect* Direct3D9ResourceFactory::createEffect()
{
    return take(effects);
}

IVidlayVertexbuffer* Direct3D9ResourceFactory::createVertexBuffer()
{
    return take(vertexbuffers);
}

IVidlayIndexbuffer* Direct3D9ResourceFactory::createIndexBuffer()
{
    return take(indexbuffers);
}

IVidlayRenderbuffer* Direct3D9ResourceFactory::createRenderbuffer()
{
    Direct3D9Renderbuffer* buffer = take(renderbuffers);
    // take has already set the GPU, which create needs to reach the device; in the opposite order
    // create would return without making a block.
    if (buffer)
        buffer->create();
    return buffer;
}

void Direct3D9ResourceFactory::preReset()
{
    nonManagedResources->traverse(this, preResetCallback);
}

void Direct3D9ResourceFactory::postReset()
{
    nonManagedResources->traverse(this, postResetCallback);
}

// The first argument is the factory that preReset passes to traverse; it is not needed here, since
// the resource does its own work.
bool Direct3D9ResourceFactory::preResetCallback(void*, Direct3D9NonManagedResource* resource)
{
    resource->preReset();
    return true;
}

bool Direct3D9ResourceFactory::postResetCallback(void*, Direct3D9NonManagedResource* resource)
{
    resource->postReset();
    return true;
}
}
