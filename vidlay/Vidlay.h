#pragma once

#include "vidlay/IVidlay.h"
#include "vidlay/VidlayDISPLAYMODE.h"
#include "vidlay/VidlayINFOS.h"
#include "vidlay/VidlayMONITORS.h"

namespace YarrimVidlay
{
// Entry point of the library: its statics probe which 3D APIs run for a
// window and keep one descriptor per available API, in order of
// preference. As a class it is the base of the descriptors and holds the
// chosen window, monitor and display mode.
class Vidlay : public IVidlay
{
public:
    // Probes once per process (again while nothing was found) and returns
    // the list; entry i belongs to getInterface(i).
    static VidlayINFOS* create3DAPIInfos(YarrimOS::IWindow* window);
    // Null, with one line, for an index outside the built list.
    static IVidlay* getInterface(int index);
    // Destroys every registered descriptor and the list.
    static void release();

    void useWindow(YarrimOS::IWindow* window) override;
    void useMonitor(int index) override;
    void useDisplayMode(int index) override;
    // Index of the chosen monitor's mode closest to the size; 0 when the
    // monitor has no modes or does not exist.
    unsigned int getClosestDisplayMode(unsigned int width, unsigned int height) override;

protected:
    Vidlay();
    ~Vidlay() override;

    // The chosen mode of the chosen monitor, or null with one line when
    // either index lies outside the lists.
    const VidlayDISPLAYMODE* getChosenDisplayMode() const;

    static const int MAX_VIDLAYS = 10;
    static IVidlay* _vidlays[MAX_VIDLAYS];
    static VidlayINFOS _vidlayInfos;

    int monitorIndex;
    VidlayMONITORS monitors;
    int displayModeIndex;
    YarrimOS::IWindow* window;

private:
    // Keeps the descriptor as the next entry when it is available,
    // destroys it otherwise.
    static void registerIfAvailable(IVidlay* vidlay, YarrimOS::IWindow* window, const char* name, const char* version);

    const VidlayMONITOR* getChosenMonitor() const;
};
}
