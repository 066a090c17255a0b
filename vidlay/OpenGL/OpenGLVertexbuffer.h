#pragma once

#include "vidlay/IVidlayVertexbuffer.h"
#include "vidlay/OpenGL/OpenGLBuffer.h"

namespace YarrimVidlay
{
// A GL array buffer of VidlayVertex records.
class OpenGLVertexbuffer : public OpenGLBuffer, public IVidlayVertexbuffer
{
public:
    OpenGLVertexbuffer();
    virtual ~OpenGLVertexbuffer();
    void* get() override;
    void release() override;
    // Names the GL buffer through the GPU; storage comes with fill.
    void create(unsigned int bytes) override;
    void fill(void* data) override;
    using OpenGLBuffer::create;
    unsigned int getStrideInBytes() override;
};
}
