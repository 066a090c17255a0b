/*
 * Declares the device interface that rendering goes through: it creates resources, binds them to
 * streams, stages and render targets, and draws from whatever is bound. Bindings stay in force
 * until replaced, so each Set call has to come before the draw that relies on it. Draws belong
 * between BeginScene and EndScene, and Present then shows the finished frame. State blocks hold
 * bindings for later use, while the Get calls hand out the present ones.
 */
#pragma once

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/IDirect3DBaseTexture9.h"
#include "platform/direct3d9/IDirect3DIndexBuffer9.h"
#include "platform/direct3d9/IDirect3DStateBlock9.h"
#include "platform/direct3d9/IDirect3DSurface9.h"
#include "platform/direct3d9/IDirect3DTexture9.h"
#include "platform/direct3d9/IDirect3DVertexBuffer9.h"
#include "platform/direct3d9/IDirect3DVertexDeclaration9.h"
#include "platform/direct3d9/IUnknown.h"

struct IDirect3DDevice9 : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetDeviceCaps(D3DCAPS9* caps) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginScene() = 0;
    virtual HRESULT STDMETHODCALLTYPE EndScene() = 0;
    virtual HRESULT STDMETHODCALLTYPE Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                                            DWORD stencil) = 0;
    virtual HRESULT STDMETHODCALLTYPE Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                                              const RGNDATA* dirtyRegion) = 0;
    // Offset and stride are both in bytes: with an offset of 72 and a stride of 36, vertex 0
    // starts at byte 72 and vertex 1 at byte 108.
    virtual HRESULT STDMETHODCALLTYPE SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offsetInBytes,
                                                      UINT stride) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetIndices(IDirect3DIndexBuffer9* buffer) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRenderTarget(DWORD index, IDirect3DSurface9* surface) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                                              IDirect3DVertexDeclaration9** declaration) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                                         IDirect3DVertexBuffer9** buffer, HANDLE* sharedHandle) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                                        IDirect3DIndexBuffer9** buffer, HANDLE* sharedHandle) = 0;
    // Zero levels asks for the full mipmap chain, which is 9 levels for a 256x64 texture.
    virtual HRESULT STDMETHODCALLTYPE CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                                    D3DPOOL pool, IDirect3DTexture9** texture,
                                                    HANDLE* sharedHandle) = 0;
    // Counts primitives, not indices: for a triangle list, a startIndex of 6 with a primitiveCount
    // of 2 reads indices 6 to 11. The base vertex index is added to each index before the vertex
    // is fetched, and minVertexIndex is relative to that base.
    virtual HRESULT STDMETHODCALLTYPE DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex,
                                                           UINT minVertexIndex, UINT numVertices, UINT startIndex,
                                                           UINT primitiveCount) = 0;
    // The back buffer's surface, with a reference added.
    virtual HRESULT STDMETHODCALLTYPE GetBackBuffer(UINT swapChain, UINT backBuffer, D3DBACKBUFFER_TYPE type,
                                                    IDirect3DSurface9** surface) = 0;
    // Captures the values in force at the time of the call, unlike the recording pair below, which
    // gathers only what is set in between.
    virtual HRESULT STDMETHODCALLTYPE CreateStateBlock(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block) = 0;
    // Between these two the binding calls are recorded instead of made.
    virtual HRESULT STDMETHODCALLTYPE BeginStateBlock() = 0;
    // Ends the recording and hands out the block, which the caller must release.
    virtual HRESULT STDMETHODCALLTYPE EndStateBlock(IDirect3DStateBlock9** block) = 0;
    // The current bindings, each with a reference added.
    virtual HRESULT STDMETHODCALLTYPE GetStreamSource(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offsetInBytes,
                                                      UINT* stride) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIndices(IDirect3DIndexBuffer9** buffer) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration) = 0;
    // The reference has to be released before Reset, because an outstanding one keeps a default
    // pool surface alive.
    virtual HRESULT STDMETHODCALLTYPE GetRenderTarget(DWORD index, IDirect3DSurface9** surface) = 0;
    // Tells a lost device that must wait from one that is ready for Reset, so a caller polls this
    // before trying Reset.
    virtual HRESULT STDMETHODCALLTYPE TestCooperativeLevel() = 0;
    // Fails while a resource of the default pool lives.
    virtual HRESULT STDMETHODCALLTYPE Reset(D3DPRESENT_PARAMETERS* presentationParameters) = 0;

protected:
    ~IDirect3DDevice9() = default;
};
