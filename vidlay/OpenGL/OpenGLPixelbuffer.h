#pragma once

#include "vidlay/IVidlayPixelBuffer.h"

namespace YarrimVidlay
{
// OpenGL offers no description of its back buffer: nothing fills one, so
// it reads as zeros.
class OpenGLPixelbuffer : public IVidlayPixelBuffer
{
public:
    OpenGLPixelbuffer();
    virtual ~OpenGLPixelbuffer();
    unsigned long getWidth() override;
    unsigned long getHeight() override;
    unsigned long getFormat() override;

private:
    unsigned long width;
    unsigned long height;
    unsigned long format;
};
}
