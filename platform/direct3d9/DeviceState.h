#pragma once

#include <optional>

#include "platform/direct3d9/Bindings.h"
#include "platform/direct3d9/CallLog.h"

namespace YarrimD3D9
{

// What a device shares with the state blocks and effects made for it:
// its call log and its bindings, which outlive the device when one of
// them is still held.
struct DeviceState
{
    CallLog log;
    Bindings current = Bindings::unbound();
    // The block being recorded between BeginStateBlock and EndStateBlock.
    std::optional<Bindings> recording;
    // Living textures of the default pool, which a reset would lose.
    unsigned defaultPoolTextures = 0;

    // Where binding calls go: the recorded block while one is recorded.
    Bindings& target() { return recording ? *recording : current; }
};

}   // namespace YarrimD3D9
