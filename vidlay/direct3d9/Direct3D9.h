#pragma once

#include <string>

#include "vidlay/Vidlay.h"

struct IDirect3D9;

namespace YarrimVidlay
{
// The Direct3D 9 back-end: available whenever the Direct3D 9 object can
// be made; lists the adapters as monitors with their modes of format
// D3DFMT_X8R8G8B8 and creates the GPU with its resource factory.
class Direct3D9 : public Vidlay
{
public:
    Direct3D9();
    // Deletes the GPU and releases the Direct3D 9 object.
    ~Direct3D9() override;
    Direct3D9(const Direct3D9&) = delete;
    Direct3D9& operator=(const Direct3D9&) = delete;

    // On the first call only; null, with one line, when the chosen monitor
    // or mode does not exist.
    IVidlayGPU* createGPU() override;
    VidlayMONITORS* getMonitorList() override;
    // The window is not needed.
    bool isAvailable(YarrimOS::IWindow* window) override;
    std::string getRenderTreePath() override;

private:
    void getAdapterModes(int adapter);

    IVidlayGPU* gpu;
    IDirect3D9* d3d;
};
}
