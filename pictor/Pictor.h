#pragma once

#include "foundation/os/IOS.h"
#include "foundation/os/IWindow.h"
#include "pictor/IAnimator.h"
#include "pictor/IPictor.h"
#include "pictor/IScene.h"
#include "vidlay/IVidlay.h"
#include "vidlay/IVidlayGPU.h"

namespace YarrimPT
{
// The scene engine's main class. start() builds everything for one run on the
// calling thread (window, 3D API, GPU, render tree, scene, cameras, universe,
// animator), runs the frame loop until the window asks to close, and deletes
// what it built for the run; stop() ends the run and gives the window back.
class Pictor : public IPictor
{
public:
    Pictor();
    virtual ~Pictor();

    // Without a 3D API, a monitor, a display mode or a GPU: one line and no loop.
    void start() override;
    // Safe to call twice, and without a start.
    void stop() override;
    bool isRunning() override;
    // Ignored.
    void setScene(IScene* scene) override;

    // The GPU of the run; the render-tree reader makes its effects through it.
    static YarrimVidlay::IVidlayGPU* GPU();

private:
    // The window, the 3D API, its monitor and display mode, and the GPU;
    // false, after one line, when one of them is missing.
    bool startGPU();
    void runFrameLoop(IScene* scene);

    friend void useGPUForTests(YarrimVidlay::IVidlayGPU* gpu);

    YarrimOS::IOS* os;
    YarrimVidlay::IVidlay* api;
    YarrimOS::IWindow* window;
    IAnimator* animator;
    bool running;

    static YarrimVidlay::IVidlayGPU* _pGPU;
};
}
