#pragma once

#include <string>

struct SDL_Window;

namespace YarrimOS
{

// The application window, an SDL window made for OpenGL.
//
// When the window cannot be made (no display), one line naming SDL's error
// is printed and the window object still exists: getNativeWindow returns
// null, getWidth and getHeight return 0, setSize, close and destroy do
// nothing and processEvents answers true, so a frame loop over it ends.
// After destroy the window is in that same state.
//
// Operations the engine does not use throw std::logic_error.
class IWindow
{
public:
    virtual ~IWindow() {}
    virtual void show() = 0;
    // Hides the window; safe to call twice.
    virtual void close() = 0;
    // Null also once another client has destroyed the window, so nothing is
    // drawn into it or shown in it again.
    virtual SDL_Window* getNativeWindow() = 0;
    // Destroys the SDL window; safe to call twice.
    virtual void destroy() = 0;
    // Drains SDL's event queue; true when the window was asked to close.
    virtual bool processEvents() = 0;
    virtual void setTitle(std::string title) = 0;
    virtual void setSize(unsigned width, unsigned height) = 0;
    virtual void setPosition(int x, int y) = 0;
    // The size of the drawable area in pixels.
    virtual unsigned getWidth() = 0;
    virtual unsigned getHeight() = 0;

protected:
    IWindow() {}
    IWindow(const IWindow&) {}
    IWindow& operator=(const IWindow&) { return *this; }
};

}   // namespace YarrimOS
