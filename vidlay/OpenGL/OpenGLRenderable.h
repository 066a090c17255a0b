#pragma once

#include "vidlay/IVidlayRenderable.h"

namespace YarrimVidlay
{
// The OpenGL back-end's own renderable: it draws nothing; the renderables
// that effects draw are the scene engine's.
class OpenGLRenderable : public IVidlayRenderable
{
public:
    OpenGLRenderable();
    virtual ~OpenGLRenderable();
    void render() override;
};
}
