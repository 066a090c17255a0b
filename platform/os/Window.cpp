#include "platform/os/Window.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iostream>

#include "foundation/keel/NotImplemented.h"
#include "platform/os/WindowPollCount.h"
#include "platform/os/X11Watch.h"

namespace YarrimOS
{

namespace
{
const int initialWidth = 1024;
const int initialHeight = 768;

// Without a display SDL falls back to drivers whose windows nobody sees;
// only a driver the user asked for by name is taken as it is.
bool canShowWindows()
{
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}   // namespace

Window::Window()
    : window(nullptr)
    , windowID(0)
{
    // The window holds its own reference on the video subsystem, so it works
    // whether or not SDL_Init ran before it; destroy gives it back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::cout << "Cannot create the window: " << SDL_GetError() << std::endl;
        return;
    }
    if (!canShowWindows())
    {
        std::cout << "Cannot create the window: there is no display" << std::endl;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    // The visual is chosen when the window is made, so these must come first.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("Yarrim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialWidth, initialHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window)
    {
        std::cout << "Cannot create the window: " << SDL_GetError() << std::endl;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    windowID = SDL_GetWindowID(window);
    X11Watch::watch(window);
}

SDL_Window* Window::live()
{
    // SDL_Quit destroys every window, and our video reference with it: a
    // window SDL no longer knows is forgotten, never touched again.
    if (window && SDL_GetWindowFromID(windowID) != window)
    {
        window = nullptr;
        X11Watch::forget();
    }
    return window;
}

Window::~Window()
{
    destroy();
}

void Window::show()
{
    YarrimKeel::throwNotImplemented();
}

void Window::close()
{
    if (live())
        SDL_HideWindow(window);
}

SDL_Window* Window::getNativeWindow()
{
    // A window that another client destroyed is never drawn into or shown
    // again: what the driver learns of its size from then on is not to be
    // trusted.
    if (X11Watch::windowLost())
        return nullptr;
    return live();
}

void Window::destroy()
{
    if (!live())
        return;
    SDL_DestroyWindow(window);
    X11Watch::sync();
    X11Watch::forget();
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::processEvents()
{
    bool closeRequested = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        X11Watch::takeEvent(event);
        if (event.type == SDL_QUIT)
            closeRequested = true;   // NOLINT(bugprone-branch-clone): quit and a close of this window ask the same
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                 event.window.windowID == windowID)
            closeRequested = true;
    }
    // A window that another client destroyed is closed as surely.
    if (countPollAndCheckClose() || X11Watch::windowLost())
        closeRequested = true;
    // Without a window there is nothing to go on drawing into.
    return closeRequested || !live();
}

void Window::setTitle(std::string)
{
    YarrimKeel::throwNotImplemented();
}

void Window::setSize(unsigned width, unsigned height)
{
    if (!live() || width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return;
    SDL_SetWindowSize(window, static_cast<int>(width), static_cast<int>(height));
    placeOnItsDisplay();
}

void Window::placeOnItsDisplay()
{
    // Centred for the size it now has; one larger than the desktop starts
    // at the desktop's corner rather than off its edge.
    SDL_Rect desktop = {};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0)
        return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_SetWindowPosition(window, desktop.x + std::max(0, (desktop.w - width) / 2),
                          desktop.y + std::max(0, (desktop.h - height) / 2));
}

void Window::setPosition(int, int)
{
    YarrimKeel::throwNotImplemented();
}

unsigned Window::getWidth()
{
    if (!live())
        return 0;
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width > 0 ? static_cast<unsigned>(width) : 0;
}

unsigned Window::getHeight()
{
    if (!live())
        return 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height > 0 ? static_cast<unsigned>(height) : 0;
}

}   // namespace YarrimOS
