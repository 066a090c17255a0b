#include "platform/os/X11Watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <iostream>

namespace YarrimOS
{

namespace
{
// Written on the main thread; read by the error handlers, which Xlib may
// call from whichever thread meets the error.
std::atomic<Display*> watchedDisplay{nullptr};
std::atomic<unsigned long> watchedWindow{0};
// The window another client destroyed: errors naming it are dropped for
// the rest of the process, since they may arrive long after.
std::atomic<unsigned long> lostWindow{0};
XErrorHandler previousErrorHandler = nullptr;

int onConnectionLost(Display* display)
{
    // Nothing may touch X again: exit's static destructors would, so the
    // process ends here.
    std::cout << "The connection to the display " << DisplayString(display) << " was lost" << std::endl;
    _exit(1);
}

int onError(Display* display, XErrorEvent* error)
{
    const unsigned long window = watchedWindow.load();
    if (error->resourceid != 0 && error->resourceid == lostWindow.load())
        return 0;
    if (window != 0 && error->resourceid == window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable))
    {
        lostWindow.store(window);
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}
}   // namespace

void X11Watch::watch(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watchedDisplay.store(info.info.x11.display);
    watchedWindow.store(info.info.x11.window);
    XSetIOErrorHandler(onConnectionLost);
    // A write to a connection the server has closed must fail and reach
    // that handler, not end the process silently by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // SDL puts its own handler in place at every start of its video
    // subsystem and the one before it back at the end: ours goes in front of
    // whichever is there, once.
    XErrorHandler current = XSetErrorHandler(onError);
    if (current != onError)
        previousErrorHandler = current;
    // The destruction by another client arrives as an X event of its own.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11Watch::takeEvent(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& xevent = event.syswm.msg->msg.x11.event;
    const unsigned long window = watchedWindow.load();
    if (window != 0 && xevent.type == DestroyNotify && xevent.xdestroywindow.window == window)
        lostWindow.store(window);
}

bool X11Watch::windowLost()
{
    const unsigned long window = watchedWindow.load();
    return window != 0 && lostWindow.load() == window;
}

void X11Watch::sync()
{
    if (Display* display = watchedDisplay.load())
        XSync(display, False);
}

void X11Watch::forget()
{
    watchedWindow.store(0);
    watchedDisplay.store(nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
}

}   // namespace YarrimOS
