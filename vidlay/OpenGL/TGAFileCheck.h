#pragma once

#include <string>

namespace YarrimVidlay
{
// Why the contents of a colour-mapped TGA file must not go to SOIL, empty
// when they may (and for every other file): SOIL copies the colour map in
// one piece, past the end of a file that is cut inside it or whose map's
// first entry, which SOIL skips as bytes, lies past it; and it reads a map
// of a single 15-bit entry past the byte it keeps of it.
std::string tgaRefusal(const unsigned char* contents, unsigned long size);
}
