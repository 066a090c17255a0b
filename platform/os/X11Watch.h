#pragma once

struct SDL_Window;

namespace YarrimOS
{

// Keeps a lost X connection (the server ended, or the client was killed as
// xkill does) from ending the program in Xlib's default handler, which calls
// exit: its static destructors then wait on the dead connection for ever.
// The process ends at once instead, with one line and exit status 1.
class X11Watch
{
public:
    // Starts watching the window's X connection; does nothing off X11.
    static void watch(SDL_Window* window);
};

}   // namespace YarrimOS
