#pragma once

#include <string>

namespace YarrimVidlay
{
// Why the contents of a PSD file must not go to SOIL, empty when they may
// (and for every other file): SOIL skips the sections before the texels
// by a signed length, so one of 2 GiB or more steps back before the file,
// and reads a file of more than 4 channels past the image it decodes.
std::string psdRefusal(const unsigned char* contents, unsigned long size);
}
