#pragma once

namespace YarrimVidlay
{
// Recorded vertex-input state.
class IVidlayRenderbuffer
{
public:
    virtual ~IVidlayRenderbuffer() {}
    virtual void create() = 0;
    // The buffer and declaration bindings between start and end are recorded.
    virtual void startRecording() = 0;
    virtual void endRecording() = 0;
    virtual void* get() = 0;

protected:
    IVidlayRenderbuffer() {}
    IVidlayRenderbuffer(const IVidlayRenderbuffer&) {}
    IVidlayRenderbuffer& operator=(const IVidlayRenderbuffer&) { return *this; }
};
}
