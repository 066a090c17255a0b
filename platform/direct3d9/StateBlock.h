#pragma once

#include <memory>

#include "platform/direct3d9/Bindings.h"
#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/DeviceState.h"
#include "platform/direct3d9/IDirect3DStateBlock9.h"

namespace YarrimD3D9
{

// Bindings captured from a device or recorded on it; Apply sets them on
// that device again.
class StateBlock : public ComObject<IDirect3DStateBlock9>
{
public:
    StateBlock(std::shared_ptr<DeviceState> device, Bindings captured);

    HRESULT Apply() override;

private:
    std::shared_ptr<DeviceState> device;
    Bindings captured;
};

}   // namespace YarrimD3D9
