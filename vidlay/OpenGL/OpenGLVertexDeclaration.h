#pragma once

#include "vidlay/IVidlayVertexDeclaration.h"

namespace YarrimVidlay
{
// A vertex declaration object of the OpenGL back-end. The GPU hands out its
// declarations as copies of the element table instead.
class OpenGLVertexDeclaration : public IVidlayVertexDeclaration
{
public:
    OpenGLVertexDeclaration();
    virtual ~OpenGLVertexDeclaration();
};
}
