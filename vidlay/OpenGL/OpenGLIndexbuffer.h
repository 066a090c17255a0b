#pragma once

#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/OpenGL/OpenGLBuffer.h"

namespace YarrimVidlay
{
// A GL element array buffer of 16-bit indices.
class OpenGLIndexbuffer : public OpenGLBuffer, public IVidlayIndexbuffer
{
public:
    OpenGLIndexbuffer();
    virtual ~OpenGLIndexbuffer();
    void* get() override;
    void release() override;
    // Names the GL buffer through the GPU; storage comes with fill.
    void create(unsigned int bytes) override;
    void fill(void* data) override;
    using OpenGLBuffer::create;
};
}
