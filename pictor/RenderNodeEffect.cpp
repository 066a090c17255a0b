/*
 * Passes rendering, renderables and the camera's matrix on to an effect it does not own. setEffect
 * has to come before those three calls, since they go straight through the pointer.
 */
#include "pictor/RenderNodeEffect.h"

namespace YarrimPT
{
RenderNodeEffect::RenderNodeEffect()
    : effect(nullptr)
{
}

RenderNodeEffect::~RenderNodeEffect() {}

void RenderNodeEffect::render()
{
    effect->render();
}

std::string RenderNodeEffect::toString()
{
    return "RenderNodeEffect" + name;
}

void RenderNodeEffect::setEffect(YarrimVidlay::IVidlayEffect* effect)
{
    this->effect = effect;
}

void RenderNodeEffect::addRenderable(IRenderable* renderable)
{
    effect->addRenderable(renderable);
}

void RenderNodeEffect::setCamera(ICamera* camera)
{
    effect->setCameraMatrix(camera->getTransformationMatrix());
}
}
