#pragma once

#include "vidlay/VidlayEffectParameter.h"
#include "vidlay/VidlayMATRIX.h"

namespace YarrimVidlay
{
// What an effect draws; implemented by the scene engine.
class IVidlayRenderable
{
public:
    virtual ~IVidlayRenderable() {}
    // Binds the renderable's recorded buffers and draws its surface.
    virtual void render() = 0;
    // Record 0 is the colour texture, record 3 points to the world matrix.
    virtual void getEffectParameter(VidlayEffectParameter*& parameters, unsigned int& count) = 0;
    virtual VidlayMATRIX* getWorldMatrix() = 0;

protected:
    IVidlayRenderable() {}
    IVidlayRenderable(const IVidlayRenderable&) {}
    IVidlayRenderable& operator=(const IVidlayRenderable&) { return *this; }
};
}
