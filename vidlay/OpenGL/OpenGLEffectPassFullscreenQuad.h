#pragma once

#include "vidlay/OpenGL/OpenGLEffectPass.h"

namespace YarrimVidlay
{
// A pass that draws one full-screen renderable, shared by all such passes.
// OpenGL effects make no such pass: their createPassFullscreenQuad throws.
class OpenGLEffectPassFullscreenQuad : public OpenGLEffectPass
{
public:
    static void FullscreenQuad(IVidlayRenderable* quad);
    // Draws the quad when one is set.
    void renderRenderables();

private:
    static IVidlayRenderable* pFullscreenQuad;
};
}
