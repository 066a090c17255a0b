#pragma once

#include "vidlay/direct3d9/Direct3D9EffectPass.h"

namespace YarrimVidlay
{
// A pass that draws one full-screen renderable, shared by all such
// passes, instead of the effect's renderables.
class Direct3D9EffectPassFullscreenQuad : public Direct3D9EffectPass
{
public:
    static void FullscreenQuad(IVidlayRenderable* quad);
    // Draws the quad when one is set.
    void renderRenderables() override;

private:
    static IVidlayRenderable* pFullscreenQuad;
};
}
