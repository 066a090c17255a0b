/*
 * Copies a surface's description once and answers from that copy, so no reference to the surface
 * is kept.
 */
#include "vidlay/direct3d9/Direct3D9Pixelbuffer.h"

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
Direct3D9Pixelbuffer::Direct3D9Pixelbuffer()
    : description()
{
}

unsigned long Direct3D9Pixelbuffer::getWidth()
{
    return description.Width;
}

unsigned long Direct3D9Pixelbuffer::getHeight()
{
    return description.Height;
}

unsigned long Direct3D9Pixelbuffer::getFormat()
{
    return description.Format;
}

void Direct3D9Pixelbuffer::setSurface(IDirect3DSurface9** surface)
{
    description = D3DSURFACE_DESC();
    // A failed read may leave the record partly written, so it is zeroed again.
    if (surface && *surface && FAILED((*surface)->GetDesc(&description)))
        description = D3DSURFACE_DESC();
}
}
