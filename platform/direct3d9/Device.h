/*
 * Declares a Direct3D 9 device that tracks state and logs calls in place of rendering. Bindings
 * and the log sit in a DeviceState that state blocks and effects are also given, while the back
 * buffer, render targets and scene flag belong to the device itself. Reference counting comes from
 * ComObject: the device starts with one reference for its creator and deletes itself on the last
 * Release. Code that has only an interface pointer gets back to the class through from().
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/ComRef.h"
#include "platform/direct3d9/DeviceState.h"
#include "platform/direct3d9/IDirect3DDevice9.h"

namespace YarrimD3D9
{

// A device that keeps its bindings, a back buffer of the presentation
// parameters' size and format, and a log of every call made on it.
class Device : public ComObject<IDirect3DDevice9>
{
public:
    // Valid slots run from 0 to 3. Slot 0 holds a surface from construction on; the others may be
    // empty.
    static constexpr DWORD renderTargetCount = 4;

    Device(const D3DDEVICE_CREATION_PARAMETERS& creation, const D3DPRESENT_PARAMETERS& parameters,
           DWORD pixelShaderVersion);
    // Reached through the last Release, so it must not be called directly on a device that others
    // still reference.
    ~Device() override;

    // The stand-in device behind an interface pointer; null for any other.
    static Device* from(const void* device);

    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                    const RGNDATA* dirtyRegion) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offsetInBytes, UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) override;
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer,
                               HANDLE* sharedHandle) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool, IDirect3DIndexBuffer9** buffer,
                              HANDLE* sharedHandle) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, HANDLE* sharedHandle) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex, UINT minVertexIndex, UINT numVertices,
                                 UINT startIndex, UINT primitiveCount) override;
    HRESULT GetBackBuffer(UINT swapChain, UINT backBuffer, D3DBACKBUFFER_TYPE type,
                          IDirect3DSurface9** surface) override;
    HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block) override;
    HRESULT BeginStateBlock() override;
    // Closes the recording that BeginStateBlock opened; with a null block it fails and the
    // recording stays open.
    HRESULT EndStateBlock(IDirect3DStateBlock9** block) override;
    HRESULT GetStreamSource(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offsetInBytes, UINT* stride) override;
    HRESULT GetIndices(IDirect3DIndexBuffer9** buffer) override;
    HRESULT GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration) override;
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface) override;
    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* presentationParameters) override;

    // Gives out the shared pointer itself, so an object made from the device can keep the state
    // beyond the device's life.
    const std::shared_ptr<DeviceState>& state() const { return shared; }
    // Adds no reference, unlike GetRenderTarget, so the caller must not release the result. An
    // index past the last slot gives null.
    IDirect3DSurface9* renderTarget(DWORD index) const;
    // Adds line to the log, marked when result is a failure; returns result.
    HRESULT logged(const std::string& line, HRESULT result);

private:
    // Made the only render target: a new or reset device has no other.
    void makeBackBuffer(const D3DPRESENT_PARAMETERS& parameters);
    // False when no index buffer is bound; otherwise compares the bytes the draw would read with
    // the buffer's size.
    bool indexRangeFits(D3DPRIMITIVETYPE type, UINT startIndex, UINT primitiveCount) const;

    D3DDEVICE_CREATION_PARAMETERS creation;
    DWORD pixelShaderVersion;
    // Made in the constructor and kept through Reset, which replaces the bindings inside it but
    // not the object.
    std::shared_ptr<DeviceState> shared;
    // Held apart from renderTargets so that the back buffer survives when slot 0 is given another
    // surface.
    ComRef<IDirect3DSurface9> backBufferSurface;
    std::array<ComRef<IDirect3DSurface9>, renderTargetCount> renderTargets;
    // Switched by BeginScene and EndScene; draws need it true, Present needs it false.
    bool inScene = false;
};

}   // namespace YarrimD3D9
