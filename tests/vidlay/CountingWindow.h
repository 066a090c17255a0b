#pragma once

#include "foundation/os/IWindow.h"

#include <string>
#include <utility>
#include <vector>

// Stands in front of a real window (or none) and records every resize, so
// tests can see whether and how a descriptor sized the window.
class CountingWindow : public YarrimOS::IWindow
{
public:
    explicit CountingWindow(YarrimOS::IWindow* inner = nullptr)
        : inner(inner)
    {
    }

    void setSize(unsigned width, unsigned height) override
    {
        sizes.push_back({width, height});
        if (inner)
            inner->setSize(width, height);
    }
    SDL_Window* getNativeWindow() override { return inner ? inner->getNativeWindow() : nullptr; }
    unsigned getWidth() override { return inner ? inner->getWidth() : 0; }
    unsigned getHeight() override { return inner ? inner->getHeight() : 0; }
    bool processEvents() override { return inner ? inner->processEvents() : true; }
    void show() override {}
    void close() override {}
    void destroy() override {}
    void setTitle(std::string) override {}
    void setPosition(int, int) override {}

    std::vector<std::pair<unsigned, unsigned>> sizes;

private:
    YarrimOS::IWindow* inner;
};
