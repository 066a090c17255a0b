#pragma once

#include <string>

#include "vidlay/IVidlayTexture.h"

namespace YarrimVidlay
{
class IVidlayRendertarget : public IVidlayTexture
{
public:
    virtual ~IVidlayRendertarget() {}
    // create is called with the {width, height, format} record.
    // The texture part a later pass samples, as the texture argument of
    // IVidlayEffectPass::addRendertargetTexture; null where there is none.
    virtual IVidlayTexture* getTextureHandle() = 0;

    std::string toString() const { return "IVidlayRendertarget"; }

protected:
    IVidlayRendertarget() {}
    IVidlayRendertarget(const IVidlayRendertarget& other)
        : IVidlayTexture(other)
    {
    }
    IVidlayRendertarget& operator=(const IVidlayRendertarget&) { return *this; }
};
}
