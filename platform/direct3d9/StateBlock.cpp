/*
 * Puts a stored set of bindings back on the device state it shares and logs each Apply under the
 * block's label.
 */
#include "platform/direct3d9/StateBlock.h"

namespace YarrimD3D9
{

StateBlock::StateBlock(std::shared_ptr<DeviceState> device, Bindings captured)
    : ComObject<IDirect3DStateBlock9>("StateBlock")
    , device(std::move(device))
    , captured(std::move(captured))
{
}

HRESULT StateBlock::Apply()
{
    captured.applyTo(device->target());
    return device->log.add("Apply " + label(), S_OK);
}

}   // namespace YarrimD3D9
