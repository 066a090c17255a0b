/*
 * Draws one renderable held in a static pointer, so a single setter call changes what every pass
 * draws.
 */
#include "vidlay/OpenGL/OpenGLEffectPassFullscreenQuad.h"

namespace YarrimVidlay
{
IVidlayRenderable* OpenGLEffectPassFullscreenQuad::pFullscreenQuad = nullptr;

void OpenGLEffectPassFullscreenQuad::FullscreenQuad(IVidlayRenderable* quad)
{
    pFullscreenQuad = quad;
}

void OpenGLEffectPassFullscreenQuad::renderRenderables()
{
    if (pFullscreenQuad)
        pFullscreenQuad->render();
}
}
