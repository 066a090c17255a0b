/*
 * Swaps the pass's own drawing for one render call on a static pointer, which starts null until
 * FullscreenQuad sets it.
 */
#include "vidlay/direct3d9/Direct3D9EffectPassFullscreenQuad.h"

namespace YarrimVidlay
{
IVidlayRenderable* Direct3D9EffectPassFullscreenQuad::pFullscreenQuad = nullptr;

void Direct3D9EffectPassFullscreenQuad::FullscreenQuad(IVidlayRenderable* quad)
{
    pFullscreenQuad = quad;
}

void Direct3D9EffectPassFullscreenQuad::renderRenderables()
{
    if (pFullscreenQuad)
        pFullscreenQuad->render();
}
}
