#pragma once

#include "foundation/os/IOS.h"
#include "foundation/os/IWindow.h"
#include "foundation/os/OS.h"

#include <gtest/gtest.h>

#include <SDL.h>

// SDL and the OS library's window, as the engine has them when it probes.
class RealWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        window = YarrimOS::OS::getInterface()->getWindow();
        ASSERT_NE(nullptr, window->getNativeWindow()) << "no display? run under scripts/with-xvfb";
    }
    void TearDown() override
    {
        YarrimOS::OS::releaseInterface();
        SDL_Quit();
    }

    YarrimOS::IWindow* window = nullptr;
};
