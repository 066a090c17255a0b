#pragma once

#include "vidlay/VidlayINFO.h"

namespace YarrimVidlay
{
// The list of available 3D APIs; owns its entry array.
struct VidlayINFOS
{
    VidlayINFOS()
        : infos(nullptr)
        , count(0)
    {
    }
    VidlayINFOS(const VidlayINFOS&) = delete;
    VidlayINFOS& operator=(const VidlayINFOS&) = delete;
    ~VidlayINFOS() { clear(); }

    void clear()
    {
        delete[] infos;
        infos = nullptr;
        count = 0;
    }

    VidlayINFO* infos;
    unsigned int count;
};
}
