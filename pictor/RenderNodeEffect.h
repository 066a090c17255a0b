#pragma once

#include <string>

#include "pictor/ICamera.h"
#include "pictor/IRenderable.h"
#include "pictor/RenderNode.h"
#include "vidlay/IVidlayEffect.h"

namespace YarrimPT
{
// Draws, when its turn comes, everything registered with its effect.
class RenderNodeEffect : public RenderNode
{
public:
    RenderNodeEffect();
    virtual ~RenderNodeEffect();

    void render() override;
    std::string toString() override;

    void setEffect(YarrimVidlay::IVidlayEffect* effect);
    void addRenderable(IRenderable* renderable);
    // The effect keeps the camera's matrix pointer, which the camera rewrites
    // every frame, so one binding lasts.
    void setCamera(ICamera* camera);

private:
    YarrimVidlay::IVidlayEffect* effect;
};
}
