/*
 * Forwards an index buffer's life to the device and the shared buffer base, with create needed
 * before fill.
 */
#include "vidlay/OpenGL/OpenGLIndexbuffer.h"

#include <GL/glew.h>

#include "vidlay/IVidlayGPU.h"

namespace YarrimVidlay
{
OpenGLIndexbuffer::OpenGLIndexbuffer() {}

OpenGLIndexbuffer::~OpenGLIndexbuffer() {}

void* OpenGLIndexbuffer::get()
{
    return OpenGLResource::get();
}

void OpenGLIndexbuffer::release()
{
    deleteBuffer();
}

void OpenGLIndexbuffer::create(unsigned int bytes)
{
    size = bytes;
    // The GPU writes the new name to the address this variable holds.
    IVidlayIndexbuffer* nameSlot = reinterpret_cast<IVidlayIndexbuffer*>(&name);
    // nameSlot only carries the address of name in a pointer's type; it must not be used as an
    // object.
    gpu->CreateIndexBuffer(bytes, nameSlot);
}

void OpenGLIndexbuffer::fill(void* data)
{
    upload(GL_ELEMENT_ARRAY_BUFFER, data);
}
}
