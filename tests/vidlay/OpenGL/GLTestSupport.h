#pragma once

// A real window with an OpenGL GPU on it, pixel read-back, and a writer of
// small DDS files; for every test that draws through the OpenGL back-end.

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ExpectNotImplemented.h"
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

namespace Detail
{
inline void putUInt32(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}
}

// An uncompressed 32-bit DDS of width x height texels, one level; texels
// are given row by row from the file's first row.
inline std::vector<unsigned char> makeDDS(std::uint32_t width, std::uint32_t height, const std::vector<Colour>& texels)
{
    using Detail::putUInt32;
    std::vector<unsigned char> file = {'D', 'D', 'S', ' '};
    putUInt32(file, 124);   // header size
    putUInt32(file, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);   // caps, height, width, pitch, pixel format
    putUInt32(file, height);
    putUInt32(file, width);
    putUInt32(file, width * 4);   // pitch
    putUInt32(file, 0);   // depth
    putUInt32(file, 0);   // mipmap count
    for (int i = 0; i < 11; ++i)
        putUInt32(file, 0);
    putUInt32(file, 32);   // pixel format size
    putUInt32(file, 0x1 | 0x40);   // alpha pixels, RGB
    putUInt32(file, 0);   // no FourCC
    putUInt32(file, 32);   // bits per texel
    putUInt32(file, 0x00FF0000);   // red mask
    putUInt32(file, 0x0000FF00);   // green mask
    putUInt32(file, 0x000000FF);   // blue mask
    putUInt32(file, 0xFF000000);   // alpha mask
    putUInt32(file, 0x1000);   // caps: texture
    for (int i = 0; i < 4; ++i)
        putUInt32(file, 0);   // caps 2 to 4, reserved
    for (const Colour& texel : texels)
    {
        file.push_back(texel[2]);
        file.push_back(texel[1]);
        file.push_back(texel[0]);
        file.push_back(texel[3]);
    }
    return file;
}

// A texture of one colour.
inline std::vector<unsigned char> makeDDS(std::uint32_t width, std::uint32_t height, Colour colour)
{
    return makeDDS(width, height, std::vector<Colour>(width * height, colour));
}

inline void writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own for a test's files, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        char name[] = "/tmp/yarrim-gl-XXXXXX";
        if (mkdtemp(name))
            path = name;
    }
    ~TempFolder()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }

    std::string path;
};
}
