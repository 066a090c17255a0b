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
    // SOIL reads a header cut short with 0 for the bytes it lacks.
    auto byteAt = [contents, size](unsigned long at) { return std::uint64_t{at < size ? contents[at] : 0u}; };
    if (byteAt(1) != 1 || (byteAt(2) != colourMapped && byteAt(2) != colourMappedRuns))
        return "";
    // SOIL takes the index of the first entry for bytes to skip before the map.
    std::uint64_t skipped = byteAt(3) | byteAt(4) << 8;
    std::uint64_t entries = byteAt(5) | byteAt(6) << 8;
    std::uint64_t entryBytes = (byteAt(7) + 7) / 8;
    std::uint64_t needed = headerBytes + byteAt(0) + skipped + entries * entryBytes;
    if (needed > size)
        return "its colour map ends " + std::to_string(needed - size) + " bytes past the end of the file";
    // SOIL keeps entries x bits / 8 bytes of the map but reads an entry's
    // whole bytes at index x (bits / 8): one 15-bit entry ends past its copy.
    std::uint64_t bits = byteAt(7), kept = entries * bits / 8;
    if (entries > 0 && (entries - 1) * (bits / 8) + entryBytes > kept)
        return "SOIL keeps " + std::to_string(kept) + " bytes of its colour map and reads more";
    return "";
}
}
