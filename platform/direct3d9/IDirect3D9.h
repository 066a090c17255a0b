/*
 * Declares the interface that counts adapters, reads their identifiers and display modes and
 * creates devices, plus the function that yields it. Adapters and modes are addressed by index
 * from 0, so a caller asks for the counts first.
 */
#pragma once

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/IDirect3DDevice9.h"
#include "platform/direct3d9/IUnknown.h"

// The Direct3D 9 object: the graphics adapters and device creation.
struct IDirect3D9 : IUnknown
{
    virtual UINT STDMETHODCALLTYPE GetAdapterCount() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAdapterIdentifier(UINT adapter, DWORD flags,
                                                           D3DADAPTER_IDENTIFIER9* identifier) = 0;
    virtual UINT STDMETHODCALLTYPE GetAdapterModeCount(UINT adapter, D3DFORMAT format) = 0;
    // The mode index counts only modes of the given format, so it must stay below
    // GetAdapterModeCount for that same format.
    virtual HRESULT STDMETHODCALLTYPE EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode,
                                                       D3DDISPLAYMODE* displayMode) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow,
                                                   DWORD behaviourFlags, D3DPRESENT_PARAMETERS* presentationParameters,
                                                   IDirect3DDevice9** device) = 0;

protected:
    // Protected, so deleting through the interface does not compile; Release is the way to give
    // the object up.
    ~IDirect3D9() = default;
};

// The Direct3D 9 object, or null when Direct3D 9 cannot run here.
IDirect3D9* WINAPI Direct3DCreate9(UINT sdkVersion);
