#pragma once

#include <string>

namespace YarrimVidlay
{
// One available 3D API, e.g. {"OpenGL", "3"}.
struct VidlayINFO
{
    std::string name;
    std::string version;
};
}
