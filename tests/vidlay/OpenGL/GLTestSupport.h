#pragma once

// A real window with an OpenGL GPU on it, pixel read-back, and small DDS
// files; for every test that draws through the OpenGL back-end.

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ExpectNotImplemented.h"
#include "tools/DdsImage.h"
#include "vidlay/OpenGL/OpenGLGPU.h"
#include "vidlay/RealWindowTest.h"

namespace GLTest
{
// RGBA, one byte each.
typedef std::array<std::uint8_t, 4> Colour;

const Colour black = {0, 0, 0, 255};
const Colour red = {255, 0, 0, 255};
const Colour green = {0, 255, 0, 255};
const Colour blue = {0, 0, 255, 255};

// The OS library's window, sized before the GPU makes its context (the
// GPU sets no viewport, so the context's first one covers the window),
// and an OpenGL 3.3 GPU on it.
class GPUTest : public RealWindowTest
{
protected:
    static constexpr unsigned int width = 64;
    static constexpr unsigned int height = 64;

    void SetUp() override
    {
        RealWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        window->setSize(width, height);
        gpu = new YarrimVidlay::OpenGLGPU(window, 3, 3);
    }

    void TearDown() override
    {
        delete gpu;
        RealWindowTest::TearDown();
    }

    // The back buffer's pixel at x, y counted from the bottom left.
    static Colour pixelAt(int x, int y)
    {
        Colour colour = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
        return colour;
    }

    // The pixel that a point of normalised device coordinates falls on.
    static Colour pixelAtDevice(float x, float y)
    {
        return pixelAt(static_cast<int>((x + 1.0f) * width / 2), static_cast<int>((y + 1.0f) * height / 2));
    }

    YarrimVidlay::OpenGLGPU* gpu = nullptr;
};

// The GL name behind a resource's handle: get() returns its address.
template <class Resource>
GLuint nameOf(Resource* resource)
{
    return *static_cast<GLuint*>(resource->get());
}

// An uncompressed 32-bit DDS of width x height texels, one level, written
// by the texture generator's writer; texels are given row by row from the
// file's first row.
inline std::vector<unsigned char> makeDDS(std::uint32_t width, std::uint32_t height, const std::vector<Colour>& texels)
{
    YarrimTools::DdsImage image(width, height);
    for (size_t i = 0; i < texels.size(); ++i)
    {
        const Colour& texel = texels[i];
        image.setPixel(static_cast<unsigned>(i % width), static_cast<unsigned>(i / width),
                       YarrimTools::Colour{texel[0], texel[1], texel[2], texel[3]});
    }
    return image.encode();
}

// A texture of one colour.
inline std::vector<unsigned char> makeDDS(std::uint32_t width, std::uint32_t height, Colour colour)
{
    return makeDDS(width, height, std::vector<Colour>(width * height, colour));
}
}
