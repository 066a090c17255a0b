#include "platform/direct3d9/StateBlock.h"

namespace YarrimD3D9 {

StateBlock::StateBlock(std::shared_ptr<DeviceState> device, Bindings captured)
    : ComObject<IDirect3DStateBlock9>("StateBlock"), device(std::move(device)), captured(std::move(captured))
{
}

HRESULT StateBlock::Apply()
{
    device->log.add("Apply " + label());
    captured.applyTo(device->target());
    return S_OK;
}

} // namespace YarrimD3D9
