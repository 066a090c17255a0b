#pragma once

#include "platform/direct3d9/Direct3D9Platform.h"
#include "platform/direct3d9/StandIn.h"

// One device of the Direct3D 9 stand-in for the whole process, as the
// engine has one.
inline IDirect3DDevice9* standInDevice()
{
    static IDirect3D9* direct3D = nullptr;
    static IDirect3DDevice9* device = []
    {
        YarrimD3D9::StandIn::enable();
        direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS present = {};
        present.BackBufferWidth = 1024;
        present.BackBufferHeight = 768;
        present.BackBufferFormat = D3DFMT_X8R8G8B8;
        present.Windowed = TRUE;
        IDirect3DDevice9* made = nullptr;
        if (!direct3D || direct3D->CreateDevice(0, D3DDEVTYPE_HAL, GetActiveWindow(),
                                                D3DCREATE_HARDWARE_VERTEXPROCESSING, &present, &made) != S_OK)
            __builtin_trap();
        return made;
    }();
    // Its call log would otherwise grow with every input.
    YarrimD3D9::StandIn::clearCallLog(device);
    return device;
}
