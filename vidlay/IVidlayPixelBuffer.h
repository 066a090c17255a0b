/*
 * Read-only access to a pixel buffer's size and format, the form in which
 * IVidlayGPU::getBackbuffer returns its result.
 */
#pragma once

namespace YarrimVidlay
{
class IVidlayPixelBuffer
{
public:
    // Virtual because the caller of getBackbuffer owns the object and deletes it through this
    // type.
    virtual ~IVidlayPixelBuffer() {}
    virtual unsigned long getWidth() = 0;
    virtual unsigned long getHeight() = 0;
    // A Direct3D 9 format number.
    virtual unsigned long getFormat() = 0;

protected:
    IVidlayPixelBuffer() {}
    IVidlayPixelBuffer(const IVidlayPixelBuffer&) {}
    IVidlayPixelBuffer& operator=(const IVidlayPixelBuffer&) { return *this; }
};
}
