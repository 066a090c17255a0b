#pragma once

namespace YarrimVidlay
{
// Whether image file contents are safe to hand to SOIL, whose decoders
// read past the end of some damaged files: a DDS must hold every byte its
// header claims, any other image must decode with a current stb_image.
bool isSafeImageFile(const unsigned char* contents, unsigned long size);
}
