#include "vidlay/OpenGL/PNGFileCheck.h"

#include <algorithm>
#include <cstdint>

#include "vidlay/OpenGL/ImageFileCheck.h"

namespace YarrimVidlay
{
namespace
{
const unsigned long signatureBytes = 8;
const unsigned long chunkFrame = 12;   // length, type and the check sum after the data
}

bool isPNG(const unsigned char* contents, unsigned long size)
{
    return startsWith(contents, size, "\x89PNG\r\n\x1A\n");
}

std::string pngRefusal(const unsigned char* contents, unsigned long size)
{
    // The decoders stop at the end chunk or at the end of the file.
    for (unsigned long at = signatureBytes; size - at >= 8;)
    {
        std::uint64_t length = readBigEndian32(contents, size, at);
        if (length > size - at - 8)
            return "a chunk claims " + std::to_string(length) + " bytes where the file holds " +
                   std::to_string(size - at - 8);
        if (startsWith(contents + at + 4, 4, "IEND"))
            break;
        at += static_cast<unsigned long>(std::min<std::uint64_t>(length + chunkFrame, size - at));
    }
    return "";
}
}
