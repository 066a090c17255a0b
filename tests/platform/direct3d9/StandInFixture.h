#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "platform/direct3d9/StandIn.h"

// The default stand-in machine switched on, and one device on it.
class StandInFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        YarrimD3D9::StandIn::enable();
        YarrimD3D9::StandIn::reset();
        // Taken before anything is created, so that TearDown can expect the same number again.
        baseline = YarrimD3D9::StandIn::livingObjects();
        direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(direct3D, nullptr);
    }

    void TearDown() override
    {
        if (device)
            device->Release();
        if (direct3D)
            direct3D->Release();
        EXPECT_EQ(YarrimD3D9::StandIn::livingObjects(), baseline) << "objects left alive";
        YarrimD3D9::StandIn::disable();
    }

    D3DPRESENT_PARAMETERS parameters(UINT width = 800, UINT height = 600)
    {
        D3DPRESENT_PARAMETERS made = {};
        made.BackBufferWidth = width;
        made.BackBufferHeight = height;
        made.BackBufferFormat = D3DFMT_X8R8G8B8;
        made.Windowed = TRUE;
        return made;
    }

    // Overwrites the device member, so a second call would lose the first device. EXPECT_EQ is
    // used because ASSERT_EQ cannot stand in a function that returns a value.
    IDirect3DDevice9* makeDevice()
    {
        D3DPRESENT_PARAMETERS present = parameters();
        EXPECT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, GetActiveWindow(), D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                         &present, &device),
                  S_OK);
        return device;
    }

    std::vector<std::string> log() { return YarrimD3D9::StandIn::callLog(device); }
    void clearLog() { YarrimD3D9::StandIn::clearCallLog(device); }
    std::string label(const void* object) { return YarrimD3D9::StandIn::label(object); }

    IDirect3D9* direct3D = nullptr;
    IDirect3DDevice9* device = nullptr;
    std::size_t baseline = 0;
};
