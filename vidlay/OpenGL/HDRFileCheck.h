#pragma once

#include <cstdint>
#include <string>

namespace YarrimVidlay
{
bool isHDR(const unsigned char* contents, unsigned long size);

// Why the contents of a Radiance HDR file of width x height texels must not
// go to the decoders, empty when they may: SOIL's reads past the end of a
// file short of its texels, and both loop for ever on a run of no texels,
// which is also what they read once a run-length file has ended.
std::string hdrRefusal(const unsigned char* contents, unsigned long size, std::uint64_t width, std::uint64_t height);
}
