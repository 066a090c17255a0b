#pragma once

union SDL_Event;
struct SDL_Window;

namespace YarrimOS
{

// Keeps what other X clients and the X server do to the window from ending
// the program in Xlib's default handlers, which call exit on a dead
// connection (whose static destructors then wait on that connection for
// ever) or print a protocol error and exit.
//
// A lost connection (the server ended, or the client was killed as xkill
// does) ends the process at once with one line and exit status 1. A window
// that another client destroyed counts as a close of the window: the errors
// that naming it afterwards brings are expected and dropped.
//
// One window is watched at a time; windows on other video drivers are not.
class X11Watch
{
public:
    // Starts watching the window; call it after the window is made.
    static void watch(SDL_Window* window);
    // Takes the event for the watched window's destruction, when it is one.
    static void takeEvent(const SDL_Event& event);
    // True once the watched window is known to be destroyed by another client.
    static bool windowLost();
    // Call it right after destroying the window, while its X connection is
    // open: the errors that destroying a lost window brings arrive now.
    static void sync();
    // Stops watching the window; makes no X call.
    static void forget();
};

}   // namespace YarrimOS
