/*
 * Extends IVidlayBuffer with the stride, the distance in bytes from one vertex to the next.
 */
#pragma once

#include "vidlay/IVidlayBuffer.h"

namespace YarrimVidlay
{
class IVidlayVertexbuffer : public IVidlayBuffer
{
public:
    virtual ~IVidlayVertexbuffer() {}
    virtual unsigned int getStrideInBytes() = 0;

protected:
    IVidlayVertexbuffer() {}
    IVidlayVertexbuffer(const IVidlayVertexbuffer& other)
        : IVidlayBuffer(other)
    {
    }
    /* Does not call the base assignment, so no state is copied here. */
    IVidlayVertexbuffer& operator=(const IVidlayVertexbuffer&) { return *this; }
};
}
