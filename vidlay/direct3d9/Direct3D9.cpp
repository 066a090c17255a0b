/*
 * Lists the Direct3D 9 adapters with their display modes and creates the GPU for the chosen one.
 * Everything starts from the Direct3D object made in the constructor; if that failed, isAvailable
 * says so and the monitor list stays empty. The list is rebuilt in place on every getMonitorList
 * call, whereas the GPU is made once and then handed out again.
 */
#include "vidlay/direct3d9/Direct3D9.h"

#include <cstring>
#include <iostream>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/direct3d9/Direct3D9GPU.h"
#include "vidlay/direct3d9/Direct3D9ResourceFactory.h"

namespace YarrimVidlay
{
namespace
{
// The one display-mode format that is enumerated.
const D3DFORMAT modeFormat = D3DFMT_X8R8G8B8;
}

Direct3D9::Direct3D9()
    : gpu(nullptr)
    , d3d(Direct3DCreate9(D3D_SDK_VERSION))
{
}

Direct3D9::~Direct3D9()
{
    // The GPU was built on d3d, so it goes first.
    delete gpu;
    if (d3d)
        d3d->Release();
}

bool Direct3D9::isAvailable(YarrimOS::IWindow*)
{
    return d3d != nullptr;
}

std::string Direct3D9::getRenderTreePath()
{
    return "resources/rendering/dx/RenderTree.xml";
}

VidlayMONITORS* Direct3D9::getMonitorList()
{
    // Frees the previous list, so pointers to its monitors or modes do not outlive another call.
    monitors.clear();
    const UINT count = d3d ? d3d->GetAdapterCount() : 0;
    if (count > 0)
    {
        monitors.monitors = new VidlayMONITOR[count];
        monitors.count = count;
    }
    for (UINT i = 0; i < count; ++i)
    {
        D3DADAPTER_IDENTIFIER9 identifier = {};
        if (FAILED(d3d->GetAdapterIdentifier(i, 0, &identifier)))
        {
            std::cout << "Getting identifier of " << i << " failed!";
            // The slot stays, with no name and no modes, so that array positions keep matching
            // adapter numbers.
            continue;
        }
        // The description need not end in a zero within its array.
        const std::string description(identifier.Description,
                                      strnlen(identifier.Description, sizeof(identifier.Description)));
        std::cout << "Checking Graphics Device:\n" << description << std::endl;
        monitors.monitors[i].name = description;
        getAdapterModes(static_cast<int>(i));
    }
    return &monitors;
}

void Direct3D9::getAdapterModes(int adapter)
{
    VidlayMONITOR& monitor = monitors.monitors[adapter];
    const UINT count = d3d->GetAdapterModeCount(adapter, modeFormat);
    // Expects a monitor without modes, as getMonitorList has just made it; an array already there
    // would be leaked.
    monitor.modes = new VidlayDISPLAYMODE[count];
    monitor.modeCount = count;
    if (count == 0)
        std::cout << "There is no Display Mode for the set Format available!" << std::endl;

    for (UINT j = 0; j < count; ++j)
    {
        D3DDISPLAYMODE mode = {};
        if (FAILED(d3d->EnumAdapterModes(adapter, modeFormat, j, &mode)))
            mode = D3DDISPLAYMODE();
        monitor.modes[j].width = mode.Width;
        monitor.modes[j].height = mode.Height;
        monitor.modes[j].refreshRate = mode.RefreshRate;
        // Reports the last mode enumerated, without comparing sizes: of 40 modes it is number 39.
        if (j == count - 1)
            std::cout << "Max Mode " << j << ": Width " << mode.Width << "px\nHeight " << mode.Height
                      << "px\nRefreshRate " << mode.RefreshRate << " Hz\n\n"
                      << std::endl;
    }
}

IVidlayGPU* Direct3D9::createGPU()
{
    if (gpu)
        return gpu;
    const VidlayDISPLAYMODE* mode = getChosenDisplayMode();
    // gpu is still null here, so a later call can try again.
    if (!mode)
        return nullptr;
    if (window)
        window->setSize(mode->width, mode->height);
    Direct3D9GPU* created = new Direct3D9GPU(d3d, mode->width, mode->height, static_cast<unsigned int>(monitorIndex));
    created->setResourceFactory(new Direct3D9ResourceFactory(created));
    gpu = created;
    return gpu;
}
}
