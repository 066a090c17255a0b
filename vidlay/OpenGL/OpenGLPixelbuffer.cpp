/*
 * Reports a width, height and format that the constructor sets to zero and that no method here
 * changes.
 */
#include "vidlay/OpenGL/OpenGLPixelbuffer.h"

namespace YarrimVidlay
{
OpenGLPixelbuffer::OpenGLPixelbuffer()
    : width(0)
    , height(0)
    , format(0)
{
}

OpenGLPixelbuffer::~OpenGLPixelbuffer() {}

unsigned long OpenGLPixelbuffer::getWidth()
{
    return width;
}

unsigned long OpenGLPixelbuffer::getHeight()
{
    return height;
}

unsigned long OpenGLPixelbuffer::getFormat()
{
    return format;
}
}
