#include "tools/DdsImage.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace YarrimTools
{
namespace
{
const std::uint32_t headerSize = 124;
const std::uint32_t pixelFormatSize = 32;

// Header flags: caps, height, width, pitch and pixel format are valid.
const std::uint32_t headerFlags = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000;
// Pixel format flags: uncompressed RGB with an alpha channel.
const std::uint32_t formatFlags = 0x40 | 0x1;
const std::uint32_t capsTexture = 0x1000;

void put(std::vector<unsigned char>& file, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<unsigned char>(value >> shift));
}

void putZeros(std::vector<unsigned char>& file, int count)
{
    for (int i = 0; i < count; ++i)
        put(file, 0);
}
}

DdsImage::DdsImage(unsigned width, unsigned height)
    : imageWidth(width)
    , imageHeight(height)
    , pixels(static_cast<size_t>(width) * height, Colour{0, 0, 0, 255})
{
}

unsigned DdsImage::width() const
{
    return imageWidth;
}

unsigned DdsImage::height() const
{
    return imageHeight;
}

void DdsImage::setPixel(unsigned x, unsigned y, Colour colour)
{
    pixels[static_cast<size_t>(y) * imageWidth + x] = colour;
}

Colour DdsImage::pixel(unsigned x, unsigned y) const
{
    return pixels[static_cast<size_t>(y) * imageWidth + x];
}

std::vector<unsigned char> DdsImage::encode() const
{
    std::vector<unsigned char> file = {'D', 'D', 'S', ' '};
    put(file, headerSize);
    put(file, headerFlags);
    put(file, imageHeight);
    put(file, imageWidth);
    put(file, imageWidth * 4);   // bytes per row
    put(file, 0);   // depth
    put(file, 1);   // mipmap levels
    putZeros(file, 11);   // reserved
    put(file, pixelFormatSize);
    put(file, formatFlags);
    put(file, 0);   // no FourCC
    put(file, 32);   // bits per texel
    put(file, 0x00FF0000);
    put(file, 0x0000FF00);
    put(file, 0x000000FF);
    put(file, 0xFF000000);
    put(file, capsTexture);
    putZeros(file, 4);   // caps 2 to 4, reserved
    for (Colour texel : pixels)
    {
        file.push_back(texel.b);
        file.push_back(texel.g);
        file.push_back(texel.r);
        file.push_back(texel.a);
    }
    return file;
}

bool DdsImage::save(const std::string& path) const
{
    // Written beside the file and renamed over it, so that a program reading
    // the texture while another build writes it sees the old or the new file,
    // never half of one.
    std::string partPath = path + "." + std::to_string(getpid()) + ".part";
    std::vector<unsigned char> file = encode();
    std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (out && std::rename(partPath.c_str(), path.c_str()) == 0)
        return true;
    std::remove(partPath.c_str());
    return false;
}
}
