#include "vidlay/OpenGL/ImageFileCheck.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace YarrimVidlay
{
namespace
{
const unsigned long ddsHeaderSize = 128;   // "DDS " and the 124-byte header

const std::uint32_t ddpfFourCC = 0x4;
const std::uint32_t ddsCaps2Cubemap = 0x200;
const std::uint32_t ddsCaps2Volume = 0x200000;

std::uint32_t readUInt32(const unsigned char* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

bool isDDS(const unsigned char* contents, unsigned long size)
{
    return size >= 4 && std::memcmp(contents, "DDS ", 4) == 0;
}

// Bytes of one block and the pixels a block spans per side; false for
// a pixel format SOIL cannot load, whose size cannot be told.
bool blockLayout(const unsigned char* header, std::uint64_t& blockBytes, std::uint32_t& blockSide)
{
    std::uint32_t formatFlags = readUInt32(header + 80);
    if (formatFlags & ddpfFourCC)
    {
        blockSide = 4;
        const unsigned char* fourCC = header + 84;
        if (std::memcmp(fourCC, "DXT1", 4) == 0)
            blockBytes = 8;
        else if (std::memcmp(fourCC, "DXT3", 4) == 0 || std::memcmp(fourCC, "DXT5", 4) == 0)
            blockBytes = 16;
        else
            return false;
        return true;
    }
    std::uint32_t bitCount = readUInt32(header + 88);
    if (bitCount != 24 && bitCount != 32)
        return false;
    blockSide = 1;
    blockBytes = bitCount / 8;
    return true;
}

// Takes the bytes of a width x height x depth level from what is left;
// false when the file does not hold them. Divides rather than multiplies
// so that no header value can overflow the sum.
bool takeLevel(std::uint64_t& left, std::uint64_t blocksWide, std::uint64_t blocksHigh, std::uint64_t depth,
               std::uint64_t blockBytes)
{
    std::uint64_t rowBytes = blocksWide * blockBytes;
    if (blocksHigh > left / rowBytes)
        return false;
    std::uint64_t sliceBytes = blocksHigh * rowBytes;
    if (depth > left / sliceBytes)
        return false;
    left -= depth * sliceBytes;
    return true;
}

bool holdsClaimedDDSData(const unsigned char* contents, unsigned long size)
{
    if (size < ddsHeaderSize)
        return false;
    std::uint64_t height = readUInt32(contents + 12);
    std::uint64_t width = readUInt32(contents + 16);
    std::uint32_t caps2 = readUInt32(contents + 112);
    std::uint64_t depth = (caps2 & ddsCaps2Volume) ? std::max<std::uint32_t>(readUInt32(contents + 24), 1) : 1;
    std::uint32_t levels = std::max<std::uint32_t>(readUInt32(contents + 28), 1);
    std::uint64_t faces = (caps2 & ddsCaps2Cubemap) ? 6 : 1;
    std::uint64_t blockBytes = 0;
    std::uint32_t blockSide = 1;
    if (width == 0 || height == 0 || !blockLayout(contents, blockBytes, blockSide))
        return false;

    // Every level is counted that the header names, down to 1x1 and
    // beyond, so a header claiming more than the file holds is refused.
    std::uint64_t left = size - ddsHeaderSize;
    for (std::uint64_t face = 0; face < faces; ++face)
    {
        std::uint64_t w = width, h = height, d = depth;
        for (std::uint32_t level = 0; level < levels; ++level)
        {
            if (!takeLevel(left, (w + blockSide - 1) / blockSide, (h + blockSide - 1) / blockSide, d, blockBytes))
                return false;
            w = std::max<std::uint64_t>(w / 2, 1);
            h = std::max<std::uint64_t>(h / 2, 1);
            d = std::max<std::uint64_t>(d / 2, 1);
        }
    }
    return true;
}

struct MemoryReader
{
    const unsigned char* begin;
    const unsigned char* at;
    const unsigned char* end;
};

int readBytes(void* user, char* data, int wanted)
{
    MemoryReader* reader = static_cast<MemoryReader*>(user);
    int count = static_cast<int>(std::min<std::ptrdiff_t>(wanted, reader->end - reader->at));
    std::memcpy(data, reader->at, static_cast<size_t>(count));
    reader->at += count;
    return count;
}

// A negative n steps back; stb_image does that to unget bytes.
void skipBytes(void* user, int n)
{
    MemoryReader* reader = static_cast<MemoryReader*>(user);
    std::ptrdiff_t target = (reader->at - reader->begin) + n;
    target = std::max<std::ptrdiff_t>(0, std::min<std::ptrdiff_t>(target, reader->end - reader->begin));
    reader->at = reader->begin + target;
}

int atEnd(void* user)
{
    MemoryReader* reader = static_cast<MemoryReader*>(user);
    return reader->at >= reader->end;
}

// SOIL exports an old stb_image under the same names as the current
// one, so the plain calls may bind to SOIL's copy. The callback entry
// exists only in the current library.
bool decodesWithStbImage(const unsigned char* contents, unsigned long size)
{
    MemoryReader reader = {contents, contents, contents + size};
    stbi_io_callbacks callbacks = {readBytes, skipBytes, atEnd};
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_callbacks(&callbacks, &reader, &width, &height, &channels, 0);
    if (!pixels)
        return false;
    // Either library's stbi_image_free is free().
    stbi_image_free(pixels);
    return true;
}
}

bool isSafeImageFile(const unsigned char* contents, unsigned long size)
{
    if (!contents || size == 0 || size > 0x7FFFFFFFul)
        return false;
    if (isDDS(contents, size))
        return holdsClaimedDDSData(contents, size);
    return decodesWithStbImage(contents, size);
}
}
