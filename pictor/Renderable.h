#pragma once

#include "pictor/IRenderable.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/VidlayEffectParameter.h"

namespace YarrimPT
{
// Base of everything an effect can draw. The parameter array belongs to the
// subclass that fills it.
class Renderable : public IRenderable
{
public:
    void getEffectParameter(YarrimVidlay::VidlayEffectParameter*& parameters, unsigned int& count) override;

    // The GPU every renderable draws with; set once, right after the GPU is made.
    static void setGPU(YarrimVidlay::IVidlayGPU* gpu);

protected:
    Renderable();
    virtual ~Renderable();

    YarrimVidlay::VidlayEffectParameter* effectParameters;
    unsigned int effectParameterCount;

    static YarrimVidlay::IVidlayGPU* _pGPU;
};
}
