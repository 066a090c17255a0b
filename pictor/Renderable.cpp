/*
 * Hands out the parameter array and count as the subclass left them, null and zero at first, and
 * keeps one GPU pointer for all renderables.
 */
#include "pictor/Renderable.h"

namespace YarrimPT
{
YarrimVidlay::IVidlayGPU* Renderable::_pGPU = nullptr;

Renderable::Renderable()
    : effectParameters(nullptr)
    , effectParameterCount(0)
{
}

Renderable::~Renderable() {}

void Renderable::getEffectParameter(YarrimVidlay::VidlayEffectParameter*& parameters, unsigned int& count)
{
    parameters = effectParameters;
    count = effectParameterCount;
}

void Renderable::setGPU(YarrimVidlay::IVidlayGPU* gpu)
{
    _pGPU = gpu;
}
}
