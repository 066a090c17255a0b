#pragma once

#include <cstring>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

namespace YarrimVidlay
{
// A vertex or index buffer: Native is its Direct3D interface, Make the
// GPU operation that creates one.
template <class Interface, class Native, void (IVidlayGPU::*Make)(unsigned int, Interface*&)>
class Direct3D9Buffer : public Direct3D9Resource, public Interface
{
public:
    void* get() override { return Direct3D9Resource::get(); }
    void release() override { Direct3D9Resource::release(); }

    // A buffer made before is released, not leaked.
    void create(unsigned int bytes) override
    {
        Direct3D9Resource::release();
        size = bytes;
        Interface* created = nullptr;
        (gpu->*Make)(bytes, created);
        handle = reinterpret_cast<Native*>(created);
    }

    // Copies the whole size from data; nothing when the buffer was not made.
    void fill(void* data) override
    {
        Native* buffer = static_cast<Native*>(handle);
        void* locked = nullptr;
        if (!buffer || !data || size == 0 || FAILED(buffer->Lock(0, size, &locked, 0)) || !locked)
            return;
        std::memcpy(locked, data, size);
        buffer->Unlock();
    }

protected:
    Direct3D9Buffer()
        : size(0)
    {
    }

private:
    unsigned int size;
};
}
