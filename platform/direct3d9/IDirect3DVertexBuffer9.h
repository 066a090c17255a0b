#pragma once

#include "platform/direct3d9/IUnknown.h"

struct IDirect3DVertexBuffer9 : IUnknown
{
    // A size of 0 locks from the offset to the end of the buffer.
    virtual HRESULT STDMETHODCALLTYPE Lock(UINT offset, UINT size, void** data, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlock() = 0;

protected:
    ~IDirect3DVertexBuffer9() = default;
};
