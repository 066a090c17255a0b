#pragma once

#include <cstdint>
#include <string>

namespace YarrimVidlay
{
bool startsWith(const unsigned char* contents, unsigned long size, const char* magic);
// The big-endian number of four bytes at an offset; bytes past the end read
// as 0, as SOIL reads them.
std::uint32_t readBigEndian32(const unsigned char* contents, std::uint64_t size, std::uint64_t at);
bool isDDS(const unsigned char* contents, unsigned long size);

// Why image file contents must not go to SOIL, whose loaders read past
// the end of some damaged files and allocate whatever a header claims;
// empty when they may. A DDS must hold every byte SOIL reads from it, and
// one that SOIL uploads as stored no more than largestSide texels a side
// (SOIL scales what it decodes itself); any other image must have a
// header that a current stb_image reads, an HDR file run-length rows
// that it reads to their end, and a JPEG every table its first scan uses
// defined before that scan. Either is refused when decoding it, or
// scaling it down to largestSide, would hold more than the budget.
std::string imageRefusal(const unsigned char* contents, unsigned long size, unsigned long largestSide);

// The bytes of texels the loader gives the GL for contents that
// imageRefusal lets pass.
std::uint64_t imageTexelBytes(const unsigned char* contents, unsigned long size);
}
