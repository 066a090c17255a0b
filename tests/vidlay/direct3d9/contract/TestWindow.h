#pragma once

#include "foundation/os/IWindow.h"
#include "platform/direct3d9/Direct3D9Platform.h"

// The window a Direct3D 9 device is made for, made the active one: on
// Windows a window of its own, on the stand-in's machine the window the
// stand-in reports active, with the stand-in switched on for its lifetime.
// As the engine's window, it takes the display mode's size.
class TestWindow : public YarrimOS::IWindow
{
public:
    TestWindow();
    ~TestWindow() override;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND handle() const { return window; }

    void setSize(unsigned width, unsigned height) override;
    unsigned getWidth() override { return width; }
    unsigned getHeight() override { return height; }

    void show() override {}
    void close() override {}
    SDL_Window* getNativeWindow() override { return nullptr; }
    void destroy() override {}
    bool processEvents() override { return false; }
    void setTitle(std::string) override {}
    void setPosition(int, int) override {}

private:
    HWND window;
    unsigned width = 64;
    unsigned height = 64;
};
