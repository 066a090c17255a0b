#pragma once

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/IDirect3D9.h"

namespace YarrimD3D9
{

// The Direct3D 9 object over the scripted machine; it reads the machine's
// adapters at every call.
class Direct3D : public ComObject<IDirect3D9>
{
public:
    Direct3D();

    UINT GetAdapterCount() override;
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier) override;
    UINT GetAdapterModeCount(UINT adapter, D3DFORMAT format) override;
    HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* displayMode) override;
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* presentationParameters, IDirect3DDevice9** device) override;
};

}   // namespace YarrimD3D9
