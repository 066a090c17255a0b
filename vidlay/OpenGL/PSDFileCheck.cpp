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
const int sections = 3;
}

std::string psdRefusal(const unsigned char* contents, unsigned long size)
{
    if (!startsWith(contents, size, "8BPS"))
        return "";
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
