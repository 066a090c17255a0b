#pragma once

// The image files that stb_image_write makes, for the texture loader's
// tests: formats too involved to write by hand.

#include <vector>

namespace GLTest
{
// A baseline JPEG of width x height pattern texels of 1 or 3 channels.
std::vector<unsigned char> jpegOf(int width, int height, int channels);

// A run-length HDR of width x height texels: rows 8 to 32767 wide are
// written in runs.
std::vector<unsigned char> runLengthHdrOf(int width, int height);
}
