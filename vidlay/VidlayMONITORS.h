/*
 * Keeps a counted array of monitors and frees it in clear, which the destructor also runs; copying
 * is barred because two owners would delete the same array.
 */
#pragma once

#include "vidlay/VidlayMONITOR.h"

namespace YarrimVidlay
{
// The monitors a back-end found; owns the monitor array.
struct VidlayMONITORS
{
    VidlayMONITORS()
        : monitors(nullptr)
        , count(0)
    {
    }
    VidlayMONITORS(const VidlayMONITORS&) = delete;
    VidlayMONITORS& operator=(const VidlayMONITORS&) = delete;
    ~VidlayMONITORS() { clear(); }

    void clear()
    {
        delete[] monitors;
        monitors = nullptr;
        count = 0;
    }

    VidlayMONITOR* monitors;
    unsigned int count;
};
}
