#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

// Destroys the window's X window from a connection of its own, as another
// client might, and waits until the server has done it.
inline void destroyFromAnotherClient(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info)) << SDL_GetError();
    ASSERT_EQ(SDL_SYSWM_X11, info.subsystem);
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(nullptr, other);
    XDestroyWindow(other, info.info.x11.window);
    XSync(other, False);
    XCloseDisplay(other);
}
