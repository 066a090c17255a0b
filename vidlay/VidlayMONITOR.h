#pragma once

#include <string>

#include "vidlay/VidlayDISPLAYMODE.h"

namespace YarrimVidlay
{
// One monitor with its display modes; owns the modes array.
struct VidlayMONITOR
{
    VidlayMONITOR()
        : modes(nullptr)
        , modeCount(0)
    {
    }
    VidlayMONITOR(const VidlayMONITOR&) = delete;
    VidlayMONITOR& operator=(const VidlayMONITOR&) = delete;

    ~VidlayMONITOR()
    {
        delete[] modes;
        modes = nullptr;
    }

    VidlayDISPLAYMODE* modes;
    unsigned int modeCount;
    std::string name;
};
}
