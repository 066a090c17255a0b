/*
 * Probes the 3D APIs for a window and keeps those available in two parallel arrays, descriptors
 * and their names, under one shared count. create3DAPIInfos fills them, getInterface reads them
 * and release empties both, after which a new probe can run. The instance part stores a window and
 * the monitor and mode indices, which are checked only when they are used to look up a mode.
 */
#include "vidlay/Vidlay.h"

#include <cstdint>
#include <iostream>

#include "vidlay/direct3d9/Direct3D9.h"
#ifdef YARRIM_OPENGL
#include "vidlay/OpenGL/OpenGL3.h"
#endif

namespace YarrimVidlay
{
IVidlay* Vidlay::_vidlays[MAX_VIDLAYS] = {};
VidlayINFOS Vidlay::_vidlayInfos;

VidlayINFOS* Vidlay::create3DAPIInfos(YarrimOS::IWindow* window)
{
    // A later call gets the first list back, even when it passes another window.
    if (_vidlayInfos.count > 0)
        return &_vidlayInfos;

    // Frees the array left by a probe that found nothing, before the pointer is overwritten.
    _vidlayInfos.clear();
    _vidlayInfos.infos = new VidlayINFO[MAX_VIDLAYS];

    // In order of preference: entry 0 is the API the engine uses.
    registerIfAvailable(new Direct3D9(), window, "Direct3D", "9");
#ifdef YARRIM_OPENGL
    registerIfAvailable(new OpenGL3(), window, "OpenGL", "3");
#endif

    return &_vidlayInfos;
}

void Vidlay::registerIfAvailable(IVidlay* vidlay, YarrimOS::IWindow* window, const char* name, const char* version)
{
    // Takes ownership of the descriptor: it is deleted here or stored until release.
    if (!vidlay->isAvailable(window))
    {
        delete vidlay;
        return;
    }
    const unsigned int index = _vidlayInfos.count;
    _vidlayInfos.infos[index].name = name;
    _vidlayInfos.infos[index].version = version;
    _vidlays[index] = vidlay;
    // Raised last, so the count covers only filled entries. An API that is not available leaves no
    // gap: if the first fails, the second becomes entry 0.
    _vidlayInfos.count = index + 1;
    std::cout << name << version << " is available!" << std::endl;
}

IVidlay* Vidlay::getInterface(int index)
{
    if (index < 0 || static_cast<unsigned int>(index) >= _vidlayInfos.count)
    {
        std::cout << "There is no 3D API with index " << index << "!" << std::endl;
        return nullptr;
    }
    const VidlayINFO& info = _vidlayInfos.infos[index];
    std::cout << "Using 3D API " << info.name << info.version << std::endl;
    return _vidlays[index];
}

void Vidlay::release()
{
    for (unsigned int i = 0; i < _vidlayInfos.count; ++i)
    {
        delete _vidlays[i];
        _vidlays[i] = nullptr;
    }
    // Must follow the loop, since it zeroes the count that bounds it.
    _vidlayInfos.clear();
}

Vidlay::Vidlay()
    : monitorIndex(0)
    , displayModeIndex(0)
    , window(nullptr)
{
}

Vidlay::~Vidlay() {}

void Vidlay::useWindow(YarrimOS::IWindow* window)
{
    this->window = window;
}

void Vidlay::useMonitor(int index)
{
    monitorIndex = index;
}

void Vidlay::useDisplayMode(int index)
{
    displayModeIndex = index;
}

namespace
{
// |a - b| with the difference taken as a signed 32-bit value; summed
// in 64 bits, so no size overflows and none wraps around to a match.
std::int64_t signedDistance(unsigned int a, unsigned int b)
{
    // The unsigned difference wraps and the cast restores its sign: 800 - 1024 gives 4294967072,
    // read as -224, so the distance is 224.
    const std::int64_t difference = static_cast<std::int32_t>(a - b);
    return difference < 0 ? -difference : difference;
}
}

unsigned int Vidlay::getClosestDisplayMode(unsigned int width, unsigned int height)
{
    const VidlayMONITOR* monitor = getChosenMonitor();
    if (!monitor)
        return 0;

    unsigned int best = 0;
    // Also a limit: when every mode is 10000 or more away, index 0 is returned.
    std::int64_t bestDistance = 10000;
    for (unsigned int i = 0; i < monitor->modeCount; ++i)
    {
        const VidlayDISPLAYMODE& mode = monitor->modes[i];
        // For a wanted 1000x700, 1024x768 scores 24 + 68 = 92 and beats 800x600 with 200 + 100 =
        // 300.
        const std::int64_t distance = signedDistance(mode.width, width) + signedDistance(mode.height, height);
        if (distance == 0)
            return i;
        // Strictly less, so the earlier of two equally close modes stays chosen.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

const VidlayMONITOR* Vidlay::getChosenMonitor() const
{
    if (!monitors.monitors || monitorIndex < 0 || static_cast<unsigned int>(monitorIndex) >= monitors.count)
        return nullptr;
    return &monitors.monitors[monitorIndex];
}

const VidlayDISPLAYMODE* Vidlay::getChosenDisplayMode() const
{
    const VidlayMONITOR* monitor = getChosenMonitor();
    // The monitor is tested first because modeCount is read through it.
    if (!monitor || displayModeIndex < 0 || static_cast<unsigned int>(displayModeIndex) >= monitor->modeCount)
    {
        std::cout << "The chosen monitor " << monitorIndex << " has no display mode " << displayModeIndex << "!"
                  << std::endl;
        return nullptr;
    }
    return &monitor->modes[displayModeIndex];
}
}
