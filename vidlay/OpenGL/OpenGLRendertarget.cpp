/*
 * Fills the render target interface without any GL work: creating and releasing do nothing, the
 * texture is null, and asking for a surface or a recreation throws.
 */
#include "vidlay/OpenGL/OpenGLRendertarget.h"

#include "vidlay/NotImplemented.h"

namespace YarrimVidlay
{
OpenGLRendertarget::OpenGLRendertarget() {}

OpenGLRendertarget::~OpenGLRendertarget() {}

void* OpenGLRendertarget::get()
{
    return OpenGLResource::get();
}

void OpenGLRendertarget::release() {}

void OpenGLRendertarget::create(YarrimKeel::IBinaryData*) {}

IVidlayTexture* OpenGLRendertarget::getTextureHandle()
{
    return nullptr;
}

void* OpenGLRendertarget::getSurface()
{
    throwNotImplemented();
}

void OpenGLRendertarget::recreate()
{
    throwNotImplemented();
}
}
