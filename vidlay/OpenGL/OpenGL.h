#pragma once

#include <string>

#include "vidlay/Vidlay.h"

namespace YarrimVidlay
{
class OpenGLGPU;

// Descriptor of the OpenGL back-end: tests whether the driver offers the
// subclass's major version, lists the displays and their modes through
// SDL and creates the OpenGL GPU for the chosen mode.
class OpenGL : public Vidlay
{
public:
    // Creates the GPU on the first call, after sizing the window to the
    // chosen mode; null, with one line, without a window or when that mode
    // does not exist.
    IVidlayGPU* createGPU() override;
    // Lists the displays anew, replacing the earlier list.
    VidlayMONITORS* getMonitorList() override;
    // Probes the driver with a temporary context on the window and settles
    // the minor version the GPU will ask for.
    bool isAvailable(YarrimOS::IWindow* window) override;
    std::string getRenderTreePath() override;

protected:
    OpenGL();
    ~OpenGL() override;

    virtual void createGPUInternal();
    void getAdapterModes(int display);
    // Reads "major.minor..." of a GL version text; false when the text is
    // null or too short to hold both.
    static bool readVersion(const char* text, int& major, int& minor);

    OpenGLGPU* gpu;
    int majorVersion;
    int minorVersion;
    int fallbackMinorVersion;
};
}
