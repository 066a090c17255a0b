/*
 * Keeps one COM reference in handle; release nulls the field, so the destructor can follow an
 * explicit release without releasing twice.
 */
#include "vidlay/direct3d9/Direct3D9Resource.h"

namespace YarrimVidlay
{
Direct3D9Resource::Direct3D9Resource()
    : handle(nullptr)
    , gpu(nullptr)
{
}

Direct3D9Resource::~Direct3D9Resource()
{
    release();
}

void* Direct3D9Resource::get()
{
    return handle;
}

void Direct3D9Resource::release()
{
    if (handle)
        handle->Release();
    handle = nullptr;
}

void Direct3D9Resource::setGPU(IVidlayGPU* gpu)
{
    this->gpu = gpu;
}
}
