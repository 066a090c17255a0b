#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "tests/vidlay/direct3d9/contract/TestWindow.h"
#include "vidlay/VidlayVERTEXELEMENT.h"
#include "vidlay/direct3d9/Direct3D9GPU.h"
#include "vidlay/direct3d9/Direct3D9ResourceFactory.h"

// A Direct3D 9 GPU of 64 x 64 pixels with its resource factory, on the
// test's own window, made as the descriptor makes it; device is the GPU's.
// The same on Windows and on the stand-in.
class PlatformGPUTest : public ::testing::Test
{
protected:
    static constexpr unsigned side = 64;
    // The engine's vertex: position, normal and texture coordinate, three
    // floats each.
    static constexpr YarrimVidlay::_VidlayVERTEXELEMENT vertexElements[] = {
        {0, 0, 2, 0, 0, 0}, {0, 12, 2, 0, 3, 0}, {0, 24, 2, 0, 5, 0}, {0xFF, 0, 17, 0, 0, 0}};

    void SetUp() override
    {
        direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(direct3D, nullptr);
        testing::internal::CaptureStdout();
        gpu = new YarrimVidlay::Direct3D9GPU(direct3D, side, side, 0);
        factory = new YarrimVidlay::Direct3D9ResourceFactory(gpu);
        creation = testing::internal::GetCapturedStdout();
        gpu->setResourceFactory(factory);
        device = *gpu->getDevice();
        ASSERT_NE(device, nullptr) << creation;
    }

    void TearDown() override
    {
        delete factory;
        delete gpu;
        if (direct3D)
            direct3D->Release();
    }

    // What is left of object once release has run and the test has dropped
    // the reference it took before: 0 when release let go of the object.
    template <class Release>
    static ULONG leftAfter(IUnknown* object, Release release)
    {
        object->AddRef();
        release();
        return object->Release();
    }

    TestWindow window;
    IDirect3D9* direct3D = nullptr;
    YarrimVidlay::Direct3D9GPU* gpu = nullptr;
    YarrimVidlay::Direct3D9ResourceFactory* factory = nullptr;
    IDirect3DDevice9* device = nullptr;
    // What the GPU printed while it made its device.
    std::string creation;
};
