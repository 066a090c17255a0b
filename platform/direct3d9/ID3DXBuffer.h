#pragma once

#include "platform/direct3d9/IUnknown.h"

// A block of bytes handed out by D3DX, such as the text of compile errors.
struct ID3DXBuffer : IUnknown
{
    virtual void* STDMETHODCALLTYPE GetBufferPointer() = 0;
    virtual DWORD STDMETHODCALLTYPE GetBufferSize() = 0;

protected:
    ~ID3DXBuffer() = default;
};
