/*
 * Gives index buffers their own type over IVidlayBuffer without adding operations.
 */
#pragma once

#include "vidlay/IVidlayBuffer.h"

namespace YarrimVidlay
{
// A buffer of 16-bit indices.
class IVidlayIndexbuffer : public IVidlayBuffer
{
public:
    virtual ~IVidlayIndexbuffer() {}

protected:
    IVidlayIndexbuffer() {}
    IVidlayIndexbuffer(const IVidlayIndexbuffer& other)
        : IVidlayBuffer(other)
    {
    }
    // Leaves the base part untouched, whereas the copy constructor hands it on.
    IVidlayIndexbuffer& operator=(const IVidlayIndexbuffer&) { return *this; }
};
}
