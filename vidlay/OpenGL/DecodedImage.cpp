#include "vidlay/OpenGL/DecodedImage.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

namespace YarrimVidlay
{
namespace
{
struct MemoryReader
{
    const unsigned char* begin;
    const unsigned char* at;
    const unsigned char* end;
};

int readBytes(void* user, char* data, int wanted)
{
    MemoryReader* reader = static_cast<MemoryReader*>(user);
    int count = static_cast<int>(std::min<std::ptrdiff_t>(wanted, reader->end - reader->at));
    std::memcpy(data, reader->at, static_cast<size_t>(count));
    reader->at += count;
    return count;
}

// A negative n steps back; stb_image does that to unget bytes.
void skipBytes(void* user, int n)
{
    MemoryReader* reader = static_cast<MemoryReader*>(user);
    std::ptrdiff_t target = (reader->at - reader->begin) + n;
    target = std::max<std::ptrdiff_t>(0, std::min<std::ptrdiff_t>(target, reader->end - reader->begin));
    reader->at = reader->begin + target;
}

int atEnd(void* user)
{
    MemoryReader* reader = static_cast<MemoryReader*>(user);
    return reader->at >= reader->end;
}

const stbi_io_callbacks callbacks = {readBytes, skipBytes, atEnd};

// stb_image reads callbacks through a 128-byte buffer and rewinds between
// its format tests only to that buffer's start. Its JPEG test skips a run
// of 0xFF bytes, so a run that fills the first buffer makes the next tests
// take later bytes for the file's start: a format the check never saw,
// such as an HDR header past the check of its runs. No image begins so.
bool rewindsToTheStart(const unsigned char* contents, unsigned long size)
{
    const unsigned long buffered = 128;
    return size <= buffered || std::find_if(contents, contents + buffered,
                                            [](unsigned char byte) { return byte != 0xFF; }) != contents + buffered;
}
}

DecodedImage::DecodedImage()
    : pixels(nullptr)
    , imageWidth(0)
    , imageHeight(0)
    , imageChannels(0)
{
}

DecodedImage::~DecodedImage()
{
    // Either library's stbi_image_free is free().
    stbi_image_free(pixels);
}

// SOIL exports an old stb_image under the same names as the current one,
// so the plain calls may bind to SOIL's copy. The callback entries exist
// only in the current library.
bool DecodedImage::readSize(const unsigned char* contents, unsigned long size, int& width, int& height, int& channels)
{
    MemoryReader reader = {contents, contents, contents + size};
    if (!rewindsToTheStart(contents, size) ||
        stbi_info_from_callbacks(&callbacks, &reader, &width, &height, &channels) != 1)
        return false;
    // A BMP stored from its top row gives its height as a negative number.
    if (height < 0)
        height = height == INT_MIN ? INT_MAX : -height;
    return true;
}

int DecodedImage::sampleBytes(const unsigned char* contents, unsigned long size)
{
    MemoryReader reader = {contents, contents, contents + size};
    if (stbi_is_hdr_from_callbacks(&callbacks, &reader))
        return 4;
    reader.at = contents;
    return stbi_is_16_bit_from_callbacks(&callbacks, &reader) ? 2 : 1;
}

bool DecodedImage::decode(const unsigned char* contents, unsigned long size)
{
    MemoryReader reader = {contents, contents, contents + size};
    stbi_image_free(pixels);
    pixels = rewindsToTheStart(contents, size)
                 ? stbi_load_from_callbacks(&callbacks, &reader, &imageWidth, &imageHeight, &imageChannels, 0)
                 : nullptr;
    return pixels != nullptr;
}

const unsigned char* DecodedImage::texels() const
{
    return pixels;
}

int DecodedImage::width() const
{
    return imageWidth;
}

int DecodedImage::height() const
{
    return imageHeight;
}

int DecodedImage::channels() const
{
    return imageChannels;
}
}
