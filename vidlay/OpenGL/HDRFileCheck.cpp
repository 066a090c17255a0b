#include "vidlay/OpenGL/HDRFileCheck.h"

#include <algorithm>

#include "vidlay/OpenGL/ImageFileCheck.h"

namespace YarrimVidlay
{
namespace
{
// Where the texels begin: after the size line that follows the header's
// empty line; null when that line does not end.
const unsigned char* texelsStart(const unsigned char* at, const unsigned char* end)
{
    while (end - at >= 2 && !(at[0] == '\n' && at[1] == '\n'))
        ++at;
    if (end - at < 3)
        return nullptr;
    const unsigned char* lineEnd = std::find(at + 2, end, '\n');
    return lineEnd == end ? nullptr : lineEnd + 1;
}

bool isRunLengthRow(const unsigned char* at, const unsigned char* end)
{
    return end - at >= 4 && at[0] == 2 && at[1] == 2 && !(at[2] & 0x80);
}

// Walks the scanlines as the decoders read them: run-length rows packet by
// packet, and from the first flat row on, the rest of the image flat. True
// when the file holds every byte they read, or when they refuse the rows
// themselves (a length other than the width, a run past the row's end).
bool holdsItsTexels(const unsigned char* at, const unsigned char* end, std::uint64_t width, std::uint64_t height)
{
    // Rows narrower than 8 or wider than 32767 texels are always flat.
    bool runLength = width >= 8 && width < 32768;
    for (std::uint64_t row = 0; row < height; ++row)
    {
        if (!runLength || !isRunLengthRow(at, end))
            return static_cast<std::uint64_t>(end - at) / 4 / width >= height - row;
        if ((std::uint64_t{at[2]} << 8 | at[3]) != width)
            return true;
        at += 4;
        for (int channel = 0; channel < 4; ++channel)
            for (std::uint64_t done = 0; done < width;)
            {
                if (at == end)
                    return false;
                bool run = *at > 128;
                std::uint64_t count = run ? *at - 128u : *at;
                if (count > width - done)
                    return true;
                // A run of none never ends the row: the decoders loop for ever.
                if (count == 0)
                    return false;
                std::uint64_t packet = 1 + (run ? 1 : count);
                if (static_cast<std::uint64_t>(end - at) < packet)
                    return false;
                done += count;
                at += packet;
            }
    }
    return true;
}
}

bool isHDR(const unsigned char* contents, unsigned long size)
{
    return startsWith(contents, size, "#?RADIANCE\n") || startsWith(contents, size, "#?RGBE\n");
}

std::string hdrRefusal(const unsigned char* contents, unsigned long size, std::uint64_t width, std::uint64_t height)
{
    const unsigned char* end = contents + size;
    const unsigned char* texels = texelsStart(contents, end);
    if (!texels)
        return "its HDR header does not end";
    if (!holdsItsTexels(texels, end, width, height))
        return "it holds fewer texels than its size, or a run of none";
    return "";
}
}
