#pragma once

#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
// OpenGL draws into the window alone: a render target renders nothing
// and offers no texture.
class OpenGLRendertarget : public IVidlayRendertarget, public OpenGLResource
{
public:
    OpenGLRendertarget();
    virtual ~OpenGLRendertarget();
    // The address of a GL name that nothing sets.
    void* get() override;
    void release() override;
    void create(YarrimKeel::IBinaryData* description) override;
    // Null.
    IVidlayTexture* getTextureHandle() override;
    // Not provided: there is no surface to draw into or to make anew.
    virtual void* getSurface();
    virtual void recreate();
};
}
