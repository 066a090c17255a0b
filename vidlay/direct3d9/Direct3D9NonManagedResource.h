#pragma once

#include "vidlay/direct3d9/Direct3D9Resource.h"

namespace YarrimVidlay
{
// A resource in Direct3D's DEFAULT pool, which a device reset loses.
class Direct3D9NonManagedResource : public Direct3D9Resource
{
public:
    virtual ~Direct3D9NonManagedResource() {}
    virtual void recreate() = 0;

    void preReset() { release(); }
    void postReset() { recreate(); }

protected:
    Direct3D9NonManagedResource() {}
};
}
