#pragma once

#include <cstdint>
#include <string>

namespace YarrimVidlay
{
bool isHDR(const unsigned char* contents, unsigned long size);

// Why the contents of a Radiance HDR file of width x height texels must not
// go to stb_image, empty when they may: it loops for ever on a run-length
// packet of no texels, which is also what it reads once a run-length file
// has ended.
std::string hdrRefusal(const unsigned char* contents, unsigned long size, std::uint64_t width, std::uint64_t height);
}
