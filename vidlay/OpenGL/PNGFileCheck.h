#pragma once

#include <string>

namespace YarrimVidlay
{
bool isPNG(const unsigned char* contents, unsigned long size);

// Why the contents of a PNG file must not go to the decoders, empty when
// they may: both allocate what a chunk's length claims before they read
// it, so a chunk longer than the rest of the file is refused.
std::string pngRefusal(const unsigned char* contents, unsigned long size);
}
