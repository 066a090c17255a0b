#pragma once

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
class IVidlayGPU;

// The native Direct3D object of a resource and the GPU that makes it.
// The handle is the COM interface pointer itself, seen as IUnknown.
class Direct3D9Resource
{
public:
    Direct3D9Resource();
    // Releases the native object.
    virtual ~Direct3D9Resource();

    void* get();
    // Drops the native object; a second call does nothing.
    void release();
    void setGPU(IVidlayGPU* gpu);

protected:
    IUnknown* handle;
    IVidlayGPU* gpu;
};
}
