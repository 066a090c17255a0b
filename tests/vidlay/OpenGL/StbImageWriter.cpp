/*
 * Builds JPEG and run-length HDR files in memory: stb_image_write encodes generated texels and
 * passes its output in pieces to appendTo, which gathers them in a Bytes buffer.
 */
#include "vidlay/OpenGL/StbImageWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "vidlay/OpenGL/ImageWriters.h"

namespace GLTest
{
namespace
{
void appendTo(void* out, void* data, int size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), bytes, bytes + size);
}
}

std::vector<unsigned char> jpegOf(int width, int height, int channels)
{
    Bytes jpeg;
    stbi_write_jpg_to_func(appendTo, &jpeg, width, height, channels,
                           patternBytes(static_cast<size_t>(width) * height * channels).data(), 90);
    return jpeg;
}

std::vector<unsigned char> runLengthHdrOf(int width, int height)
{
    std::vector<float> texels(static_cast<size_t>(width) * height * 3);
    // Values run from 0 to 4 in steps of 0.25 and start over after 17 floats: i = 16 gives 4, i =
    // 17 gives 0.
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = static_cast<float>(i % 17) / 4.0f;
    Bytes hdr;
    stbi_write_hdr_to_func(appendTo, &hdr, width, height, 3, texels.data());
    return hdr;
}
}
