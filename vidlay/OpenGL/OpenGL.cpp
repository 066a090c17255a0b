/*
 * Probes the driver for a usable GL version, lists displays and their modes through SDL, and
 * creates the GPU once for the chosen mode. A subclass sets majorVersion and fallbackMinorVersion;
 * isAvailable compares the driver's version with them and stores minorVersion. createGPUInternal
 * hands major and minor to the GPU, so isAvailable has to run first: until then minorVersion is 0.
 */
#include "vidlay/OpenGL/OpenGL.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "foundation/os/IWindow.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"
#include "vidlay/OpenGL/OpenGLGPU.h"

namespace YarrimVidlay
{
namespace
{
const char* textOf(const GLubyte* text)
{
    // The empty text keeps a null pointer away from printf and is too short for readVersion, so a
    // missing version ends as unavailable.
    return text ? reinterpret_cast<const char*>(text) : "";
}
}

OpenGL::OpenGL()
    : gpu(nullptr)
    , majorVersion(0)
    , minorVersion(0)
    , fallbackMinorVersion(0)
{
}

OpenGL::~OpenGL()
{
    delete gpu;
}

bool OpenGL::isAvailable(YarrimOS::IWindow* window)
{
    SDL_Window* nativeWindow = window ? window->getNativeWindow() : nullptr;
    if (!nativeWindow)
    {
        std::cout << "OpenGL is not available: there is no window for a context!" << std::endl;
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(nativeWindow);
    CHECK_GL_ERROR();
    if (!context)
    {
        std::cout << "OpenGL is not available: " << SDL_GetError() << std::endl;
        return false;
    }

    const GLubyte* renderer = glGetString(GL_RENDERER);
    const GLubyte* version = glGetString(GL_VERSION);
    const GLubyte* vendor = glGetString(GL_VENDOR);
    printf("Renderer: %s\n", textOf(renderer));
    printf("Vendor: %s\n", textOf(vendor));
    printf("OpenGL version supported %s\n", textOf(version));

    int major = 0;
    int minor = 0;
    // Read before the context is deleted, since the text belongs to the driver behind it.
    const bool readable = readVersion(textOf(version), major, minor);

    SDL_GL_DeleteContext(context);
    CHECK_GL_ERROR();

    if (!readable)
    {
        std::cout << "OpenGL is not available: the driver gave no version!" << std::endl;
        return false;
    }
    // With majorVersion 3 and fallbackMinorVersion 3, a 4.6 driver yields 3.3, a 3.1 driver yields
    // 3.1 and a 2.1 driver is refused.
    minorVersion = minor;
    if (major > majorVersion)
    {
        minorVersion = fallbackMinorVersion;
        return true;
    }
    return major == majorVersion;
}

bool OpenGL::readVersion(const char* text, int& major, int& minor)
{
    // "major.minor...": the minor starts at the third character.
    if (!text || std::strlen(text) < 3)
        return false;
    // atoi stops at the first character that is no digit: "4.6.0" gives 4, and from its third
    // character 6. A text that starts with letters gives major 0, which isAvailable turns down for
    // majorVersion 3 or 4.
    major = std::atoi(text);
    minor = std::atoi(text + 2);
    return true;
}

VidlayMONITORS* OpenGL::getMonitorList()
{
    monitors.clear();
    const int count = SDL_GetNumVideoDisplays();
    // SDL reports failure as a negative count: no array is made then, and the loop below does not
    // run.
    if (count > 0)
    {
        monitors.monitors = new VidlayMONITOR[count];
        monitors.count = static_cast<unsigned int>(count);
    }
    for (int i = 0; i < count; ++i)
    {
        const char* name = SDL_GetDisplayName(i);
        monitors.monitors[i].name = name ? name : "";
        getAdapterModes(i);
    }
    return &monitors;
}

void OpenGL::getAdapterModes(int display)
{
    VidlayMONITOR& monitor = monitors.monitors[display];
    const int reported = SDL_GetNumDisplayModes(display);
    const int count = reported > 0 ? reported : 0;
    monitor.modes = new VidlayDISPLAYMODE[count];
    // A display without a screen (SDL's offscreen driver) reports a mode of
    // 0 x 0, whose aspect ratio would be 0/0: it is no mode.
    unsigned int kept = 0;
    for (int j = 0; j < count; ++j)
    {
        // Zeroed first, so a query that fails without filling it is dropped by the size test
        // below.
        SDL_DisplayMode sdlMode = {};
        SDL_GetDisplayMode(display, j, &sdlMode);
        if (sdlMode.w <= 0 || sdlMode.h <= 0)
            continue;
        // Kept modes close up over dropped ones: of 1920 x 1080, 0 x 0 and 1280 x 720 the last
        // lands at index 1, and modeCount becomes 2 though the array has room for 3.
        VidlayDISPLAYMODE& mode = monitor.modes[kept];
        mode.width = static_cast<unsigned int>(sdlMode.w);
        mode.height = static_cast<unsigned int>(sdlMode.h);
        mode.refreshRate = static_cast<unsigned int>(sdlMode.refresh_rate);
        // SDL lists the largest mode first.
        if (kept == 0)
            std::cout << "Max Mode " << kept << ": Width " << mode.width << "px\nHeight " << mode.height
                      << "px\nRefreshRate " << mode.refreshRate << " Hz\n\n"
                      << std::endl;
        ++kept;
    }
    monitor.modeCount = kept;
    if (kept == 0)
        std::cout << "There is no Display Mode available!" << std::endl;
}

IVidlayGPU* OpenGL::createGPU()
{
    if (!gpu)
    {
        if (!window)
        {
            std::cout << "There is no window for the OpenGL GPU!" << std::endl;
            return nullptr;
        }
        const VidlayDISPLAYMODE* mode = getChosenDisplayMode();
        if (!mode)
            return nullptr;
        window->setSize(mode->width, mode->height);
        createGPUInternal();
    }
    return gpu;
}

void OpenGL::createGPUInternal()
{
    gpu = new OpenGLGPU(window, majorVersion, minorVersion);
}

std::string OpenGL::getRenderTreePath()
{
    return "resources/rendering/ogl/RenderTree.xml";
}
}
