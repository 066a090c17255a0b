/*
 * Declares the interface a back-end implements: callers choose a window, monitor and display mode
 * by index and obtain the GPU through it, without knowing the 3D API behind it.
 */
#pragma once

#include <string>

#include "foundation/os/IWindow.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/VidlayMONITORS.h"

namespace YarrimVidlay
{
// One 3D API back-end: lists its monitors and modes and owns its GPU.
class IVidlay
{
public:
    virtual ~IVidlay() {}
    virtual IVidlayGPU* createGPU() = 0;
    virtual VidlayMONITORS* getMonitorList() = 0;
    virtual void useWindow(YarrimOS::IWindow* window) = 0;
    virtual void useMonitor(int index) = 0;
    virtual void useDisplayMode(int index) = 0;
    virtual bool isAvailable(YarrimOS::IWindow* window) = 0;
    virtual std::string getRenderTreePath() = 0;
    virtual unsigned int getClosestDisplayMode(unsigned int width, unsigned int height) = 0;

protected:
    // Protected, so only derived classes can construct or copy; there is no state here to copy.
    IVidlay() {}
    IVidlay(const IVidlay&) {}
    IVidlay& operator=(const IVidlay&) { return *this; }
};
}
