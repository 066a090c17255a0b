/*
 * An abstract pass that is given its targets and input textures first and then draws through
 * render.
 */
#pragma once

namespace YarrimVidlay
{
class IVidlayRendertarget;
class IVidlayTexture;

class IVidlayEffectPass
{
public:
    virtual ~IVidlayEffectPass() {}
    /* texture is what getTextureHandle of an earlier pass's target returned, which can be null. */
    virtual void addRendertargetTexture(IVidlayTexture* texture, char* name) = 0;
    virtual void addRendertarget(IVidlayRendertarget* target) = 0;
    virtual void render() = 0;

protected:
    IVidlayEffectPass() {}
    IVidlayEffectPass(const IVidlayEffectPass&) {}
    IVidlayEffectPass& operator=(const IVidlayEffectPass&) { return *this; }
};
}
