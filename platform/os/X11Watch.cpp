#include "platform/os/X11Watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <iostream>

namespace YarrimOS
{

namespace
{
int onConnectionLost(Display* display)
{
    // Nothing may touch X again: exit's static destructors would, so the
    // process ends here.
    std::cout << "The connection to the display " << DisplayString(display) << " was lost" << std::endl;
    _exit(1);
}
}   // namespace

void X11Watch::watch(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XSetIOErrorHandler(onConnectionLost);
}

}   // namespace YarrimOS
