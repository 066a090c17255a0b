/*
 * Declares a buffer resource used in two steps: create sets the size in bytes, then fill reads
 * that many from data, which must be at least that long.
 */
#pragma once

#include "vidlay/IVidlayResource.h"

namespace YarrimVidlay
{
class IVidlayBuffer : public IVidlayResource
{
public:
    virtual ~IVidlayBuffer() {}
    virtual void create(unsigned int bytes) = 0;
    // Copies the buffer's full size from data.
    virtual void fill(void* data) = 0;

protected:
    IVidlayBuffer() {}
    IVidlayBuffer(const IVidlayBuffer& other)
        : IVidlayResource(other)
    {
    }
    IVidlayBuffer& operator=(const IVidlayBuffer&) { return *this; }
};
}
