/*
 * Runs the engine from the first window to shutdown. startGPU() gathers what the platform must
 * supply; start() then builds the render tree, cameras and universe, wires them into the scene and
 * stays in the frame loop until it ends. The GPU pointer is static and reached without a Pictor
 * object, so it has to be set before anything that draws is built. The animator and the window
 * outlive start() and are released by stop().
 */
#include "pictor/Pictor.h"

#include <iostream>

#include <rapidxml/rapidxml.hpp>

#include "foundation/os/OS.h"
#include "pictor/AnimationSequence.h"
#include "pictor/Animator.h"
#include "pictor/CameraOrtho.h"
#include "pictor/CameraPerspective.h"
#include "pictor/Model.h"
#include "pictor/PictorTestSeam.h"
#include "pictor/RenderTree.h"
#include "pictor/Renderable.h"
#include "pictor/Scene.h"
#include "pictor/Universe3D.h"
#include "pictor/Universe3DParser.h"
#include "vidlay/Vidlay.h"
#include "vidlay/VidlayMONITORS.h"

using YarrimOS::OS;
using YarrimVidlay::IVidlayGPU;
using YarrimVidlay::Vidlay;
using YarrimVidlay::VidlayMONITORS;
using YarrimVidlay::VidlayVECTOR3;

namespace YarrimPT
{
namespace
{
const char* const universeFile = "resources/app/universe3d.xml";
}

IVidlayGPU* Pictor::_pGPU = nullptr;

// As a friend of Pictor it writes the private pointer directly, so GPU() returns this one without
// startGPU() having run.
void useGPUForTests(IVidlayGPU* gpu)
{
    Pictor::_pGPU = gpu;
}

Pictor::Pictor()
    : os(nullptr)
    , api(nullptr)
    , window(nullptr)
    , animator(nullptr)
    , running(false)
{
}

Pictor::~Pictor() {}

IVidlayGPU* Pictor::GPU()
{
    return _pGPU;
}

void Pictor::start()
{
    // Nothing of the scene has been built at this point, so there is nothing to delete; a window
    // already fetched is left to stop().
    if (!startGPU())
        return;
    // Model::create() works through the GPU and falls back on these textures, so both are ready
    // before the universe is parsed.
    Renderable::setGPU(_pGPU);
    Model::createDummyTextures(_pGPU);

    RenderTree* renderTree = new RenderTree;
    Scene* scene = new Scene;
    CameraPerspective* camera3D = new CameraPerspective;
    CameraOrtho* camera2D = new CameraOrtho;
    animator = new Animator;

    renderTree->useFile(api->getRenderTreePath());
    renderTree->create();
    renderTree->print("rendertree.txt");
    scene->setRenderTree(renderTree);

    camera3D->setDirection(VidlayVECTOR3(0, 0, 1));
    // The casts keep the fraction: 1024 by 768 gives about 1.33, where whole-number division would
    // give 1.
    camera3D->setAspectRatio(static_cast<double>(_pGPU->getRenderWidth()) /
                             static_cast<double>(_pGPU->getRenderHeight()));
    camera3D->setNearPlane(0.1);
    camera3D->setFarPlane(100.0);
    camera3D->setNearHeight(0.2);
    camera3D->setPosition(VidlayVECTOR3(0, 0, -3));
    scene->setCamera3D(camera3D);
    scene->setCamera2D(camera2D);

    Universe3DParser* universeParser = new Universe3DParser;
    universeParser->setXMLFile(universeFile);
    universeParser->loadXMLFile();
    // Malformed XML does not end the run: the error is printed and the parser is still asked for
    // its universe.
    try
    {
        universeParser->parse();
    }
    catch (const rapidxml::parse_error& error)
    {
        std::cout << "Pictor: XML error in " << universeFile << ": " << error.what() << std::endl;
    }
    Universe3D* universe = universeParser->getUniverse();
    universe->print("univ3d.txt");
    scene->setUniverse3D(universe);
    animator->setSequenceList(AnimationSequence::getAllSequences());
    scene->setup();

    // The loop tests this flag before its first frame. A close request leaves the loop without
    // clearing it, so isRunning() stays true until stop().
    running = true;
    runFrameLoop(scene);

    delete renderTree;
    delete scene;
    delete camera3D;
    delete camera2D;
    delete universeParser;
}

bool Pictor::startGPU()
{
    os = OS::getInterface();
    window = os->getWindow();
    Vidlay::create3DAPIInfos(window);
    api = Vidlay::getInterface(0);
    if (!api)
    {
        std::cout << "Pictor: no 3D API is available" << std::endl;
        return false;
    }
    std::cout << "cwd" << os->getWorkingDirectory() << std::endl;

    VidlayMONITORS* monitors = api->getMonitorList();
    // Checked before monitor 0 is selected and its modes are read below.
    if (!monitors || monitors->count == 0)
    {
        std::cout << "Pictor: no monitor is available" << std::endl;
        return false;
    }
    api->useMonitor(0);
    api->useWindow(window);
    if (monitors->monitors[0].modeCount == 0)
    {
        std::cout << "Pictor: monitor 0 has no display mode" << std::endl;
        return false;
    }
    // The closest mode may differ from the size asked for, which is why start() takes the aspect
    // ratio from the GPU's render size.
    api->useDisplayMode(static_cast<int>(api->getClosestDisplayMode(1024, 768)));

    IVidlayGPU* gpu = api->createGPU();
    if (!gpu)
    {
        std::cout << "Pictor: no GPU could be created" << std::endl;
        return false;
    }
    // Stored only when every step has succeeded, so a failed start leaves the pointer as it was.
    _pGPU = gpu;
    return true;
}

void Pictor::runFrameLoop(IScene* scene)
{
    while (running)
    {
        // Events come first, so a close request ends the loop before another frame is begun.
        if (window->processEvents())
            break;
        // The scene and the animator advance before drawing, so the frame shows this pass's state.
        // Drawing has to stay between BeginScene() and EndScene(), and Present() puts the result
        // on screen.
        scene->update();
        animator->animate();
        _pGPU->Clear(0, 0, 0, 1.0f, 0);
        _pGPU->BeginScene();
        scene->render();
        _pGPU->EndScene();
        _pGPU->Present();
        // The frame's trace lines go out together; on a terminal standard
        // output is line-buffered and shows each line as it is written.
        std::cout.flush();
    }
}

void Pictor::stop()
{
    // Each pointer is set to null after its release, so a second call finds neither animator nor
    // window and only clears the flag again.
    if (animator)
    {
        delete animator;
        animator = nullptr;
    }
    running = false;
    if (window)
    {
        // The window is closed and destroyed before the OS interface it came from is released.
        window->close();
        window->destroy();
        OS::releaseInterface();
        window = nullptr;
        os = nullptr;
    }
}

bool Pictor::isRunning()
{
    return running;
}

void Pictor::setScene(IScene*) {}
}
