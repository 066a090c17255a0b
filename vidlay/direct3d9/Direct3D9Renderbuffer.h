#pragma once

#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

struct IDirect3DDevice9;

namespace YarrimVidlay
{
// A Direct3D state block: first one of the whole device state, then the
// bindings recorded between startRecording and endRecording.
class Direct3D9Renderbuffer : public Direct3D9Resource, public IVidlayRenderbuffer
{
public:
    ~Direct3D9Renderbuffer() override;

    void create() override;
    void startRecording() override;
    // Takes the recorded block in place of the one held so far.
    void endRecording() override;
    void* get() override { return Direct3D9Resource::get(); }

private:
    // Null while the GPU has no device.
    IDirect3DDevice9* device();
};
}
