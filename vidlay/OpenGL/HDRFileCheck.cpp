#include "vidlay/OpenGL/HDRFileCheck.h"

#include <algorithm>

#include "vidlay/OpenGL/ImageFileCheck.h"

namespace YarrimVidlay
{
namespace
{
const unsigned char* nextLine(const unsigned char* at, const unsigned char* end)
{
    const unsigned char* lineEnd = std::find(at, end, '\n');
    return lineEnd == end ? end : lineEnd + 1;
}

// Where the texels begin, as stb_image reads the header: after the first
// line, lines up to one that is empty or starts with a NUL byte, then the
// size line.
const unsigned char* texelsStart(const unsigned char* at, const unsigned char* end)
{
    at = nextLine(at, end);
    while (at != end && *at != '\n' && *at != 0)
        at = nextLine(at, end);
    return nextLine(nextLine(at, end), end);
}

bool isRunLengthRow(const unsigned char* at, const unsigned char* end)
{
    return end - at >= 4 && at[0] == 2 && at[1] == 2 && !(at[2] & 0x80);
}

// Walks the scanlines as stb_image reads them, run-length rows packet by
// packet, up to the first flat row (it reads the rest of the image flat)
// or to a row it refuses (a length other than the width, a run past the
// row's end). False when it would read a packet of no texels or run out
// of bytes inside a run-length row.
bool runsAdvance(const unsigned char* at, const unsigned char* end, std::uint64_t width, std::uint64_t height)
{
    // Rows narrower than 8 or wider than 32767 texels are always flat.
    if (width < 8 || width >= 32768)
        return true;
    for (std::uint64_t row = 0; row < height && isRunLengthRow(at, end); ++row)
    {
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
                std::uint64_t packet = 1 + (run ? 1 : count);
                if (count == 0 || static_cast<std::uint64_t>(end - at) < packet)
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
    if (!runsAdvance(texelsStart(contents, end), end, width, height))
        return "its run-length texels end early or hold a packet of none";
    return "";
}
}
