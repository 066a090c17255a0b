#pragma once

#include <deque>
#include <vector>

#include "platform/direct3d9/StandIn.h"

namespace YarrimD3D9
{

// The scripted machine behind the stand-in: its adapters, the outcomes of
// the next device creations and a record of every creation asked for.
struct Machine
{
    bool enabled = false;
    std::vector<AdapterScript> adapters;
    std::deque<DeviceAttemptScript> attempts;
    std::vector<DeviceAttempt> records;
    HWND activeWindow = defaultWindow();

    static Machine& instance();
    static std::vector<AdapterScript> defaultAdapters();
    // The machine's own window, active until another is set.
    static HWND defaultWindow();
    // The next scripted outcome, or success with pixel shader 3.0.
    DeviceAttemptScript nextAttempt();
};

}   // namespace YarrimD3D9
