#pragma once

namespace YarrimVidlay
{
// A GPU object owned by the resource factory; never deleted by its users.
class IVidlayResource
{
public:
    virtual ~IVidlayResource() {}
    // Direct3D 9: the native COM interface pointer itself; OpenGL: the
    // address of the GL object name (a GLuint), to be dereferenced.
    virtual void* get() = 0;
    virtual void release() = 0;

protected:
    IVidlayResource() {}
    IVidlayResource(const IVidlayResource&) {}
    IVidlayResource& operator=(const IVidlayResource&) { return *this; }
};
}
