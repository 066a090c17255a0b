#pragma once

#include "platform/direct3d9/IDirect3DBaseTexture9.h"
#include "platform/direct3d9/IUnknown.h"

// A parameter or technique named by its text.
typedef const char* D3DXHANDLE;

// As a byte count: the whole size of the parameter.
constexpr UINT D3DX_DEFAULT = static_cast<UINT>(-1);

// A compiled effect; Begin and End run its current technique.
struct ID3DXEffect : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Begin(UINT* passes, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginPass(UINT pass) = 0;
    virtual HRESULT STDMETHODCALLTYPE CommitChanges() = 0;
    virtual HRESULT STDMETHODCALLTYPE EndPass() = 0;
    virtual HRESULT STDMETHODCALLTYPE End() = 0;
    // Copies the value now; a texture parameter reads a texture pointer.
    virtual HRESULT STDMETHODCALLTYPE SetValue(D3DXHANDLE parameter, const void* data, UINT bytes) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture) = 0;

protected:
    ~ID3DXEffect() = default;
};
