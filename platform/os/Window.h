#pragma once

#include <string>

#include "foundation/os/IWindow.h"

namespace YarrimOS
{

// The SDL window of the OS service. The constructor makes it; see IWindow
// for what a window that could not be made does.
class Window : public IWindow
{
public:
    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void show() override;
    void close() override;
    SDL_Window* getNativeWindow() override;
    void destroy() override;
    bool processEvents() override;
    void setTitle(std::string title) override;
    void setSize(unsigned width, unsigned height) override;
    void setPosition(int x, int y) override;
    unsigned getWidth() override;
    unsigned getHeight() override;

private:
    SDL_Window* live();
    void placeOnItsDisplay();

    SDL_Window* window;
    unsigned windowID;
};

}   // namespace YarrimOS
