#include "vidlay/OpenGL/PSDFileCheck.h"

#include <cstdint>

#include "vidlay/OpenGL/ImageFileCheck.h"

namespace YarrimVidlay
{
namespace
{
// The colour mode data, image resources and layers follow the header, each
// after its length.
const std::uint64_t firstSection = 26;
const std::uint64_t channelCountAt = 12;
const std::uint32_t decodedChannels = 4;
const int sections = 3;
}

std::string psdRefusal(const unsigned char* contents, unsigned long size)
{
    if (!startsWith(contents, size, "8BPS"))
        return "";
    // SOIL takes the file's channel count for that of the image it decodes,
    // which has 4, and reads past the image of a file with more.
    const std::uint32_t channels = readBigEndian32(contents, size, channelCountAt) >> 16;
    if (channels > decodedChannels)
        return "it has " + std::to_string(channels) + " channels, the loader reads at most " +
               std::to_string(decodedChannels);
    std::uint64_t at = firstSection;
    for (int section = 0; section < sections; ++section)
    {
        std::uint32_t length = readBigEndian32(contents, size, at);
        if (length >= 0x80000000u)
            return "a section claims " + std::to_string(length) + " bytes, 2 GiB or more";
        at += 4 + std::uint64_t{length};
    }
    return "";
}
}
