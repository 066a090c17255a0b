/*
 * Hands out the back-end's resources from one pool for each kind. Each create call appends an
 * object to its pool, gives it the device and returns it; textures also receive the factory's
 * shared cache and budget. Callers get plain pointers that stay the factory's property and end
 * with it.
 */
#include "vidlay/OpenGL/OpenGLResourceFactory.h"

namespace YarrimVidlay
{
namespace
{
template <class Resource>
void destroyPool(YarrimCollections::Container<Resource>*& pool)
{
    delete pool;
    pool = nullptr;
}
}

// The device is kept but not owned: it is the device that deletes this factory.
OpenGLResourceFactory::OpenGLResourceFactory(IVidlayGPU* gpu)
    : gpu(gpu)
    , rendertargets(new YarrimCollections::Container<OpenGLRendertarget>())
    , textures2D(new YarrimCollections::Container<OpenGLTexture2D>())
    , textures3D(new YarrimCollections::Container<OpenGLTexture3D>())
    , texturesCube(new YarrimCollections::Container<OpenGLTextureCube>())
    , effects(new YarrimCollections::Container<OpenGLEffect>())
    , vertexBuffers(new YarrimCollections::Container<OpenGLVertexbuffer>())
    , indexBuffers(new YarrimCollections::Container<OpenGLIndexbuffer>())
    , renderBuffers(new YarrimCollections::Container<OpenGLRenderbuffer>())
{
    // The pools are set up here, before a create call can append to them.
    effects->setup(20, 1.0f);
    rendertargets->setup(10, 1.0f);
    textures2D->setup(100, 1.0f);
    textures3D->setup(10, 1.0f);
    texturesCube->setup(10, 1.0f);
    vertexBuffers->setup(100, 1.0f);
    indexBuffers->setup(100, 1.0f);
    renderBuffers->setup(100, 1.0f);
}

OpenGLResourceFactory::~OpenGLResourceFactory()
{
    // The cache and the budget are members, destroyed after this body ends, so they outlive the
    // textures that point at them.
    destroyPool(textures2D);
    destroyPool(textures3D);
    destroyPool(texturesCube);
    destroyPool(effects);
    destroyPool(vertexBuffers);
    destroyPool(indexBuffers);
    destroyPool(rendertargets);
    destroyPool(renderBuffers);
}

template <class Resource>
Resource* OpenGLResourceFactory::take(YarrimCollections::Container<Resource>* pool)
{
    // A full pool gives null, which passes through to the caller, so each create result must be
    // checked.
    Resource* resource = pool->append();
    if (resource)
        resource->setGPU(gpu);
    return resource;
}

IVidlayRendertarget* OpenGLResourceFactory::createRendertarget()
{
    return take(rendertargets);
}

template <class Texture>
Texture* OpenGLResourceFactory::takeTexture(YarrimCollections::Container<Texture>* pool)
{
    Texture* texture = take(pool);
    if (texture)
    {
        // All three texture kinds get the same two addresses, so a cube texture and a 2D texture
        // draw on one budget.
        texture->setCache(&textureCache);
        texture->setBudget(&textureBudget);
    }
    return texture;
}

IVidlayTexture* OpenGLResourceFactory::createTexture2D()
{
    return takeTexture(textures2D);
}

IVidlayTexture* OpenGLResourceFactory::createTexture3D()
{
    return takeTexture(textures3D);
}

IVidlayTexture* OpenGLResourceFactory::createTextureCube()
{
    return takeTexture(texturesCube);
}

IVidlayEffect* OpenGLResourceFactory::createEffect()
{
    return take(effects);
}

IVidlayVertexbuffer* OpenGLResourceFactory::createVertexBuffer()
{
    return take(vertexBuffers);
}

IVidlayIndexbuffer* OpenGLResourceFactory::createIndexBuffer()
{
    return take(indexBuffers);
}

IVidlayRenderbuffer* OpenGLResourceFactory::createRenderbuffer()
{
    OpenGLRenderbuffer* buffer = take(renderBuffers);
    // Generating the vertex array object calls GL, so the context must be current on this thread.
    if (buffer)
        buffer->create();
    return buffer;
}
}
