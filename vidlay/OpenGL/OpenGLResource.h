#pragma once

#include "vidlay/IVidlayResource.h"

namespace YarrimVidlay
{
class IVidlayGPU;

// A GPU resource wrapping one GL object name.
class OpenGLResource : public IVidlayResource
{
public:
    virtual ~OpenGLResource();
    // The address of the GL name; users read the name through it.
    void* get() override;
    void setGPU(IVidlayGPU* gpu);

    // The GL name behind a handle from get(); 0 for a null handle.
    static unsigned int nameAt(void* handle);

protected:
    OpenGLResource();

    unsigned int name;
    IVidlayGPU* gpu;
};
}
