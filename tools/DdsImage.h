#pragma once

#include <string>
#include <vector>

#include "tools/Colour.h"

namespace YarrimTools
{
// An uncompressed 32-bit DDS texture with one mipmap level.
class DdsImage
{
public:
    // Opaque black.
    DdsImage(unsigned width, unsigned height);

    unsigned width() const;
    unsigned height() const;
    // x and y must lie inside the image; y = 0 is the top row.
    void setPixel(unsigned x, unsigned y, Colour colour);
    Colour pixel(unsigned x, unsigned y) const;

    // The whole file: the magic "DDS ", the 124-byte header, then the rows
    // from the top, each texel stored as B, G, R, A.
    std::vector<unsigned char> encode() const;
    // Replaces the file at path as a whole; false when it cannot be written.
    bool save(const std::string& path) const;

private:
    unsigned imageWidth;
    unsigned imageHeight;
    std::vector<Colour> pixels;
};
}
