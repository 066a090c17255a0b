/*
 * Holds one GL name and hands out its address as a handle, which nameAt turns back into the name.
 */
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
OpenGLResource::OpenGLResource()
    : name(0)
    , gpu(nullptr)
{
}

OpenGLResource::~OpenGLResource() {}

void* OpenGLResource::get()
{
    return &name;
}

void OpenGLResource::setGPU(IVidlayGPU* gpu)
{
    this->gpu = gpu;
}

unsigned int OpenGLResource::nameAt(void* handle)
{
    return handle ? *static_cast<unsigned int*>(handle) : 0;
}
}
