#pragma once

#include <string>

namespace YarrimVidlay
{
// Why the contents of a JPEG file must not go to SOIL, empty when they may
// (and for every other file): SOIL decodes a scan with whatever its tables
// hold, so a first scan that uses a quantisation or Huffman table the file
// has not defined before it is decoded from uninitialised memory.
std::string jpegRefusal(const unsigned char* contents, unsigned long size);
}
