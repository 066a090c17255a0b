#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayEffectPass.h"
#include "vidlay/IVidlayRenderable.h"
#include "vidlay/IVidlayResource.h"
#include "vidlay/VidlayMATRIX.h"

namespace YarrimVidlay
{
class IVidlayEffect : public IVidlayResource
{
public:
    virtual ~IVidlayEffect() {}
    virtual void create(YarrimKeel::IBinaryData* fileContents) = 0;
    // Does not take ownership.
    virtual void addRenderable(IVidlayRenderable* renderable) = 0;
    virtual void removeRenderable(IVidlayRenderable* renderable) = 0;
    virtual void clearRenderables() = 0;
    // Hands the camera matrix on, runs the passes, draws every renderable.
    virtual void render() = 0;
    // Passes are owned by the effect.
    virtual IVidlayEffectPass* createPass() = 0;
    virtual IVidlayEffectPass* createPassFullscreenQuad() = 0;
    // Keeps the pointer; the matrix is read at every render.
    virtual void setCameraMatrix(VidlayMATRIX* matrix) = 0;
    virtual void Name(std::string name) = 0;

protected:
    IVidlayEffect() {}
    IVidlayEffect(const IVidlayEffect& other)
        : IVidlayResource(other)
    {
    }
    IVidlayEffect& operator=(const IVidlayEffect&) { return *this; }
};
}
