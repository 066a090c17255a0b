#pragma once

#include "platform/direct3d9/IUnknown.h"

struct IDirect3DStateBlock9 : IUnknown
{
    // Sets the recorded state on the device that made the block.
    virtual HRESULT STDMETHODCALLTYPE Apply() = 0;

protected:
    ~IDirect3DStateBlock9() = default;
};
