#pragma once

#include <string>

namespace YarrimVidlay
{
// Description of a GPU; no back-end produces one.
struct VidlayGPUInfo
{
    std::string description;
};
}
