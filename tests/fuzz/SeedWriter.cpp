// Writes the small image and binary seeds of the fuzz targets into the
// folder given: every DDS layout the texture readers accept, the other image
// formats SOIL and stb_image read, and binary universe files.

#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "vidlay/OpenGL/ImageWriters.h"

namespace
{
typedef std::vector<unsigned char> Bytes;

// A flag tells a reader which header fields count, so each optional one is set only together with
// its field.
const std::uint32_t capsFlag = 0x1, heightFlag = 0x2, widthFlag = 0x4, pixelFormatFlag = 0x1000;
const std::uint32_t mipmapCountFlag = 0x20000, depthFlag = 0x800000;
const std::uint32_t alphaPixels = 0x1, fourCCFormat = 0x4, rgbFormat = 0x40;
const std::uint32_t cubemapCaps = 0xFE00, volumeCaps = 0x200000;

// A layout with a fourCC is block-compressed and its bitCount goes unread; with a null fourCC the
// pixels are plain and bitCount gives their size.
struct DdsLayout
{
    // Depth and levels may be 0 or 1 for a flat image without mipmaps: the data loops below take 0
    // as 1.
    std::uint32_t width, height, depth, levels;
    std::uint32_t formatFlags;
    const char* fourCC;
    std::uint32_t bitCount;
    std::uint32_t caps2;
};

// Stores the value lowest byte first, whatever the host's byte order: 124 becomes 7C 00 00 00. The
// caller must have made room for all four bytes at the offset, as nothing here grows the vector.
void put(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<unsigned char>(value >> (8 * k));
}

// The header, then pattern bytes for every level of every face.
Bytes dds(const DdsLayout& layout)
{
    // Four bytes of magic and a header of 124. Every field that is not put below stays zero.
    Bytes bytes(128, 0);
    bytes[0] = 'D', bytes[1] = 'D', bytes[2] = 'S', bytes[3] = ' ';
    put(bytes, 4, 124);
    std::uint32_t flags = capsFlag | heightFlag | widthFlag | pixelFormatFlag;
    if (layout.levels > 1)
        flags |= mipmapCountFlag;
    if (layout.depth > 1)
        flags |= depthFlag;
    put(bytes, 8, flags);
    put(bytes, 12, layout.height);
    put(bytes, 16, layout.width);
    // A depth or level count of 1 is written as 0, in step with the flag left out above.
    put(bytes, 24, layout.depth > 1 ? layout.depth : 0);
    put(bytes, 28, layout.levels > 1 ? layout.levels : 0);
    put(bytes, 76, 32);
    put(bytes, 80, layout.formatFlags);
    if (layout.fourCC)
        for (int k = 0; k < 4; ++k)
            bytes[84 + k] = static_cast<unsigned char>(layout.fourCC[k]);
    else
    {
        put(bytes, 88, layout.bitCount);
        // The masks put blue in the lowest byte, so a pixel lies in the file as blue, green, red
        // and, with 32 bits, a fourth byte. That one has a mask only if alphaPixels is set.
        put(bytes, 92, 0x00FF0000);
        put(bytes, 96, 0x0000FF00);
        put(bytes, 100, 0x000000FF);
        put(bytes, 104, (layout.formatFlags & alphaPixels) ? 0xFF000000 : 0);
    }
    // More than one level or a nonzero caps2 makes the file hold more than a single surface, and
    // the capability bits must say so. A cube map with one level gets 0x1008.
    put(bytes, 108, 0x1000 | (layout.levels > 1 ? 0x400008 : 0) | (layout.caps2 ? 0x8 : 0));
    put(bytes, 112, layout.caps2);

    const bool blocks = layout.fourCC != nullptr;
    // Bytes per 4 by 4 block or, uncompressed, per pixel. The last character of the fourCC
    // decides: DXT1 takes 8, DXT3 and DXT5 take 16; 24 bits give 3.
    const std::uint32_t blockBytes = !blocks ? layout.bitCount / 8 : layout.fourCC[3] == '1' ? 8 : 16;
    // Six faces need all the bits of cubemapCaps. A volume has none of them and is written as one
    // face.
    const int faces = (layout.caps2 & cubemapCaps) == cubemapCaps ? 6 : 1;
    for (int face = 0; face < faces; ++face)
    {
        // Each face starts again at full size, so the file holds all levels of one face before the
        // next face.
        std::uint32_t w = layout.width, h = layout.height, d = layout.depth ? layout.depth : 1;
        for (std::uint32_t level = 0; level < (layout.levels ? layout.levels : 1); ++level)
        {
            // Blocks cut by the edge are stored whole, hence the rounding up: 6 by 5 in DXT5 is 2
            // by 2 blocks, 64 bytes.
            std::uint32_t across = blocks ? (w + 3) / 4 : w, down = blocks ? (h + 3) / 4 : h;
            // Rows follow each other without padding. The face and level shift the pattern, so no
            // two of them begin with the same byte in these seeds.
            for (std::uint32_t k = 0; k < across * down * d * blockBytes; ++k)
                bytes.push_back(static_cast<unsigned char>(k * 37 + face * 11 + level));
            // Sides halve rounding down but never reach 0: 8 by 4 goes on as 4 by 2, 2 by 1 and 1
            // by 1.
            w = w > 1 ? w / 2 : 1;
            h = h > 1 ? h / 2 : 1;
            d = d > 1 ? d / 2 : 1;
        }
    }
    return bytes;
}

// Repeatable filler instead of a picture; the cast wraps it at 256, so byte 9 is 261 - 256 = 5.
Bytes pixels(int width, int height, int channels)
{
    Bytes bytes(static_cast<std::size_t>(width * height * channels));
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<unsigned char>(k * 29);
    return bytes;
}

// The callback of the stb writers, which may hand over one image in many pieces. Appending keeps
// them in order; context must point to the Bytes being filled.
void appendTo(void* context, void* data, int size)
{
    Bytes* bytes = static_cast<Bytes*>(context);
    bytes->insert(bytes->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
}

// Format: png, tga, bmp or jpg.
Bytes encoded(const std::string& format, int width, int height, int channels)
{
    Bytes image = pixels(width, height, channels), bytes;
    // Only PNG takes a row stride, here without padding. A name that matches none of the three is
    // encoded as JPEG at quality 90.
    if (format == "png")
        stbi_write_png_to_func(appendTo, &bytes, width, height, channels, image.data(), width * channels);
    else if (format == "tga")
        stbi_write_tga_to_func(appendTo, &bytes, width, height, channels, image.data());
    else if (format == "bmp")
        stbi_write_bmp_to_func(appendTo, &bytes, width, height, channels, image.data());
    else
        stbi_write_jpg_to_func(appendTo, &bytes, width, height, channels, image.data(), 90);
    return bytes;
}

// The 8-byte header {value, length of the hierarchy block}, then the block.
Bytes binaryUniverse(std::uint32_t first, std::uint32_t blockLength, std::uint32_t written)
{
    // The length in the header and the bytes that follow are set apart, so a seed can declare less
    // than it holds.
    Bytes bytes(8 + written, 0x5A);
    put(bytes, 0, first);
    put(bytes, 4, blockLength);
    return bytes;
}

// False if the file cannot be opened or the write fails, for example when the folder does not
// exist; folders are not created here.
bool save(const std::string& folder, const std::string& name, const Bytes& bytes)
{
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
}

// SeedWriter <image folder> <binary universe folder>
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <image folder> <binary universe folder>\n", argv[0]);
        return 2;
    }
    const std::string images = argv[1], universes = argv[2];
    const struct
    {
        const char* name;
        DdsLayout layout;
    } ddsSeeds[] = {
        {"argb32.dds", {4, 4, 1, 1, rgbFormat | alphaPixels, nullptr, 32, 0}},
        {"rgb24.dds", {5, 3, 1, 1, rgbFormat, nullptr, 24, 0}},
        {"xrgb32-mipmaps.dds", {8, 4, 1, 4, rgbFormat, nullptr, 32, 0}},
        {"dxt1.dds", {4, 4, 1, 1, fourCCFormat, "DXT1", 0, 0}},
        {"dxt3-mipmaps.dds", {8, 8, 1, 4, fourCCFormat, "DXT3", 0, 0}},
        {"dxt5.dds", {6, 5, 1, 1, fourCCFormat, "DXT5", 0, 0}},
        {"cube.dds", {2, 2, 1, 1, rgbFormat | alphaPixels, nullptr, 32, cubemapCaps}},
        {"volume.dds", {4, 2, 3, 1, rgbFormat | alphaPixels, nullptr, 32, volumeCaps}},
    };
    bool written = true;
    // save comes before the && so that it runs even after a failure: the other seeds are still
    // written and the failure is remembered.
    for (const auto& seed : ddsSeeds)
        written = save(images, seed.name, dds(seed.layout)) && written;
    const struct
    {
        const char* name;
        const char* format;
        int width, height, channels;
    } otherSeeds[] = {
        {"rgba.png", "png", 4, 4, 4},         {"rgb.tga", "tga", 4, 3, 3},           {"rgb.bmp", "bmp", 8, 2, 3},
        {"rgb.jpg", "jpg", 8, 8, 3},          {"grey-odd-rows.png", "png", 7, 5, 1}, {"grey-alpha.png", "png", 3, 3, 2},
        {"rgb-odd-rows.tga", "tga", 5, 3, 3},
    };
    for (const auto& seed : otherSeeds)
        written = save(images, seed.name, encoded(seed.format, seed.width, seed.height, seed.channels)) && written;
    // Layouts that stb_image_write does not make, all decoded by SOIL itself.
    const struct
    {
        // For these the last argument of pixels is the bytes stored per pixel, not the colours: 2
        // for rgb565.bmp, so 5 by 3 takes 30 bytes.
        const char* name;
        Bytes bytes;
    } writtenSeeds[] = {
        {"rgba.psd", GLTest::psdOf(5, 3, 4, 0, pixels(5, 3, 4))},
        {"rgb-packed.psd", GLTest::psdOf(5, 3, 3, 1, pixels(5, 3, 3))},
        {"flat.hdr", GLTest::hdrOf(5, 3, pixels(5, 3, 4))},
        {"runs.hdr", GLTest::hdrOf(8, 1, {2, 2, 0, 8, 0x84, 1, 4, 1, 2, 3, 4, 0x88, 2, 0x88, 3, 0x88, 128})},
        {"top-down.bmp", GLTest::bmpOf(5, -3, 24, 0, pixels(5, 3, 3))},
        {"xrgb32.bmp", GLTest::bmpOf(5, 3, 32, 0, pixels(5, 3, 4))},
        {"rgb565.bmp", GLTest::bmpOf(5, 3, 16, 3, pixels(5, 3, 2), {}, {0xF800, 0x07E0, 0x001F, 0})},
        {"grey-alpha16.tga", GLTest::tgaOf(5, 3, 2, 16, 0x21, pixels(5, 3, 2))},
    };
    for (const auto& seed : writtenSeeds)
        written = save(images, seed.name, seed.bytes) && written;

    // A header alone; then a block of just the declared length; then 4 bytes declared with 12
    // present, which leaves 8 after the block; last, 5 bytes that end inside the header.
    written = save(universes, "empty-block.bin", binaryUniverse(1, 0, 0)) && written;
    written = save(universes, "block.bin", binaryUniverse(1, 16, 16)) && written;
    written = save(universes, "block-and-rest.bin", binaryUniverse(2, 4, 12)) && written;
    written = save(universes, "header-only-part.bin", Bytes(5, 1)) && written;
    return written ? 0 : 1;
}
