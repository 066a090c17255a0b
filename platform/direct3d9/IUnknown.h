#pragma once

#include "platform/direct3d9/WindowsTypes.h"

// Base of every Direct3D 9 object: a reference count. An object frees
// itself when its last reference is released.
struct IUnknown
{
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
    ~IUnknown() = default;
};
