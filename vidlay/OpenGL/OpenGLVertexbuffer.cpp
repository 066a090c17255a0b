/*
 * Backs the vertex buffer interface with the name, size and upload of the shared GL buffer base.
 * create must run before fill, which needs a named buffer.
 */
#include "vidlay/OpenGL/OpenGLVertexbuffer.h"

#include <GL/glew.h>

#include "vidlay/IVidlayGPU.h"
#include "vidlay/VidlayVertex.h"

namespace YarrimVidlay
{
OpenGLVertexbuffer::OpenGLVertexbuffer() {}

OpenGLVertexbuffer::~OpenGLVertexbuffer() {}

void* OpenGLVertexbuffer::get()
{
    // The qualified call reaches the base; a plain get() would call this override again without
    // end.
    return OpenGLResource::get();
}

void OpenGLVertexbuffer::release()
{
    deleteBuffer();
}

void OpenGLVertexbuffer::create(unsigned int bytes)
{
    size = bytes;
    // The GPU writes the new name to the address this variable holds.
    IVidlayVertexbuffer* nameSlot = reinterpret_cast<IVidlayVertexbuffer*>(&name);
    gpu->CreateVertexBuffer(bytes, nameSlot);
}

void OpenGLVertexbuffer::fill(void* data)
{
    upload(GL_ARRAY_BUFFER, data);
}

unsigned int OpenGLVertexbuffer::getStrideInBytes()
{
    return sizeof(VidlayVertex);
}
}
