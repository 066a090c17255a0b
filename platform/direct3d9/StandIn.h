#pragma once

#include <string>
#include <vector>

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/ID3DXEffect.h"
#include "platform/direct3d9/IDirect3DDevice9.h"
#include "platform/direct3d9/TextureInfo.h"

namespace YarrimD3D9
{

// One graphics adapter of the stand-in machine.
struct AdapterScript
{
    std::string description;
    // Every mode of the adapter, of any format, in enumeration order.
    std::vector<D3DDISPLAYMODE> modes;
    bool identifierFails = false;
    // Indices, among the modes of the asked format, whose EnumAdapterModes
    // fails and leaves garbage in the mode.
    std::vector<UINT> failingModes;
};

// The outcome of one CreateDevice call.
struct DeviceAttemptScript
{
    HRESULT result = S_OK;
    DWORD pixelShaderVersion = D3DPS_VERSION(3, 0);
};

// What one CreateDevice call was asked for, and what it answered.
struct DeviceAttempt
{
    UINT adapter = 0;
    D3DDEVTYPE type = D3DDEVTYPE_HAL;
    HWND focusWindow = nullptr;
    DWORD behaviourFlags = 0;
    D3DPRESENT_PARAMETERS parameters = {};
    HRESULT result = S_OK;
};

// Control of the in-memory Direct3D 9. There is no Direct3D runtime on this
// platform, so Direct3DCreate9 answers null until the stand-in is enabled,
// by enable() or by the environment variable YARRIM_D3D9_STANDIN=1.
// YARRIM_D3D9_STANDIN_LOG=<file> appends every device's calls to that file
// instead of keeping the latest of them in memory.
class StandIn
{
public:
    static void enable();
    static void disable();
    static bool isEnabled();

    // The default machine: one adapter "Yarrim Direct3D 9 Stand-in" with
    // 640x480, 800x600 and 1024x768 at 60 Hz in format 22, devices that are
    // created with pixel shader 3.0, an active window of its own; attempts
    // forgotten.
    static void reset();
    static void setAdapters(const std::vector<AdapterScript>& adapters);
    // Outcomes of the next CreateDevice calls, in order; once they are used
    // up, devices are created with pixel shader 3.0.
    static void scriptDeviceAttempts(const std::vector<DeviceAttemptScript>& attempts);
    static const std::vector<DeviceAttempt>& deviceAttempts();
    static void setActiveWindow(HWND window);

    // The calls made on the device and on the effects made for it, one line
    // each, such as "SetStreamSource 0 VertexBuffer#2 0 36"; a call that
    // failed ends in " (failed)". The latest megabyte of them; empty for a
    // device whose calls go to the file of YARRIM_D3D9_STANDIN_LOG.
    static std::vector<std::string> callLog(IDirect3DDevice9* device);
    static void clearCallLog(IDirect3DDevice9* device);

    // The name the logs give an object: "Texture#3", "null" or "unknown".
    static std::string label(const void* object);
    // The reference count of a living stand-in object, 0 for anything else.
    static ULONG references(const void* object);
    static std::size_t livingObjects();

    // The device's current bindings, without adding references.
    static IDirect3DSurface9* renderTarget(IDirect3DDevice9* device, DWORD index);
    static IDirect3DVertexBuffer9* streamSource(IDirect3DDevice9* device, UINT stream, UINT* stride = nullptr);
    static IDirect3DIndexBuffer9* indices(IDirect3DDevice9* device);
    static IDirect3DVertexDeclaration9* vertexDeclaration(IDirect3DDevice9* device);
    static IDirect3DBaseTexture9* texture(IDirect3DDevice9* device, DWORD stage);

    static TextureInfo textureInfo(const void* texture);
    static std::vector<D3DVERTEXELEMENT9> declarationElements(IDirect3DVertexDeclaration9* declaration);
    // The bytes of a vertex or index buffer.
    static std::vector<unsigned char> bufferContents(const void* buffer);
    // The bytes of an effect parameter as last set; empty for an unknown name.
    static std::vector<unsigned char> effectValue(ID3DXEffect* effect, const std::string& parameter);
    static IDirect3DBaseTexture9* effectTexture(ID3DXEffect* effect, const std::string& parameter);
};

}   // namespace YarrimD3D9
