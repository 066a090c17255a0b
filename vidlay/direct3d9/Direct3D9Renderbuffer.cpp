/*
 * Captures device state in a state block kept as the resource's handle, fetching the device from
 * the GPU at each use.
 */
#include "vidlay/direct3d9/Direct3D9Renderbuffer.h"

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/direct3d9/Direct3D9GPU.h"

namespace YarrimVidlay
{
Direct3D9Renderbuffer::~Direct3D9Renderbuffer()
{
    release();
}

IDirect3DDevice9* Direct3D9Renderbuffer::device()
{
    return gpu ? *static_cast<Direct3D9GPU*>(gpu)->getDevice() : nullptr;
}

void Direct3D9Renderbuffer::create()
{
    IDirect3DDevice9* device = this->device();
    if (!device)
        return;
    IDirect3DStateBlock9* block = nullptr;
    device->CreateStateBlock(D3DSBT_ALL, &block);
    release();
    handle = block;
}

void Direct3D9Renderbuffer::startRecording()
{
    // Until endRecording, state calls on the device are recorded and not applied.
    if (IDirect3DDevice9* device = this->device())
        device->BeginStateBlock();
}

void Direct3D9Renderbuffer::endRecording()
{
    IDirect3DDevice9* device = this->device();
    if (!device)
        return;
    IDirect3DStateBlock9* recorded = nullptr;
    device->EndStateBlock(&recorded);
    // The old block goes even when recording failed; the handle is then null.
    release();
    handle = recorded;
}
}
