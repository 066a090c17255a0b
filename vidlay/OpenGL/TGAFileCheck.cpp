#include "vidlay/OpenGL/TGAFileCheck.h"

#include <cstdint>

namespace YarrimVidlay
{
namespace
{
const unsigned long headerBytes = 18;
const unsigned char colourMapped = 1, colourMappedRuns = 9;
}

std::string tgaRefusal(const unsigned char* contents, unsigned long size)
{
    if (size < headerBytes || contents[1] != 1 || (contents[2] != colourMapped && contents[2] != colourMappedRuns))
        return "";
    // SOIL takes the index of the first entry for bytes to skip before the map.
    std::uint64_t skipped = std::uint64_t{contents[3]} | std::uint64_t{contents[4]} << 8;
    std::uint64_t entries = std::uint64_t{contents[5]} | std::uint64_t{contents[6]} << 8;
    std::uint64_t entryBytes = (std::uint64_t{contents[7]} + 7) / 8;
    std::uint64_t needed = headerBytes + contents[0] + skipped + entries * entryBytes;
    if (needed > size)
        return "its colour map ends " + std::to_string(needed - size) + " bytes past the end of the file";
    // SOIL keeps entries x bits / 8 bytes of the map but reads an entry's
    // whole bytes at index x (bits / 8): one 15-bit entry ends past its copy.
    std::uint64_t bits = contents[7], kept = entries * bits / 8;
    if (entries > 0 && (entries - 1) * (bits / 8) + entryBytes > kept)
        return "SOIL keeps " + std::to_string(kept) + " bytes of its colour map and reads more";
    return "";
}
}
