#pragma once

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayPixelBuffer.h"

struct IDirect3DSurface9;

namespace YarrimVidlay
{
// Width, height and format of a surface as they were when it was read.
class Direct3D9Pixelbuffer : public IVidlayPixelBuffer
{
public:
    Direct3D9Pixelbuffer();

    unsigned long getWidth() override;
    unsigned long getHeight() override;
    unsigned long getFormat() override;

    // Reads the surface's description; a missing surface reads as zeros.
    void setSurface(IDirect3DSurface9** surface);

private:
    D3DSURFACE_DESC description;
};
}
