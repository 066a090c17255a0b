#pragma once

// Small image files, sound and damaged, for the image check and the
// texture loader: every file the check passes must load without SOIL
// reading past its end.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/ImageWriters.h"
#include "vidlay/OpenGL/TestImages.h"

namespace GLTest
{
inline void setUInt32(std::vector<unsigned char>& file, size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        file[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

const size_t ddsHeaderBytes = 128;
const std::uint32_t capsMipmap = 0x400000 | 0x8 | 0x1000;   // mipmap, complex, texture
const std::uint32_t caps2Cube = 0x200 | 0xFC00;   // cube map with all six faces

// A DDS header of width x height followed by dataBytes zero bytes; the
// caller sets the pixel format.
inline std::vector<unsigned char> ddsOf(std::uint32_t width, std::uint32_t height, size_t dataBytes)
{
    std::vector<unsigned char> file = makeDDS(1, 1, black);
    file.resize(ddsHeaderBytes + dataBytes, 0);
    setUInt32(file, 12, height);
    setUInt32(file, 16, width);
    setUInt32(file, 20, width * 4);   // pitch
    return file;
}

// fourCC such as "DXT1".
inline std::vector<unsigned char> compressed(const char* fourCC, std::uint32_t width, std::uint32_t height,
                                             size_t dataBytes)
{
    std::vector<unsigned char> file = ddsOf(width, height, dataBytes);
    setUInt32(file, 80, 0x4);
    std::memcpy(&file[84], fourCC, 4);
    return file;
}

// Uncompressed; alpha sets the alpha-pixels flag.
inline std::vector<unsigned char> uncompressed(std::uint32_t bits, bool alpha, std::uint32_t width,
                                               std::uint32_t height, size_t dataBytes)
{
    std::vector<unsigned char> file = ddsOf(width, height, dataBytes);
    setUInt32(file, 80, alpha ? 0x41 : 0x40);
    setUInt32(file, 88, bits);
    return file;
}

inline std::vector<unsigned char> withLevels(std::vector<unsigned char> file, std::uint32_t levels)
{
    setUInt32(file, 28, levels);
    setUInt32(file, 108, capsMipmap);
    return file;
}

inline std::vector<unsigned char> asCube(std::vector<unsigned char> file)
{
    setUInt32(file, 112, caps2Cube);
    return file;
}

// An 18-byte TGA header of a 32-bit true-colour image, with no texels.
inline std::vector<unsigned char> tgaHeader(std::uint16_t width, std::uint16_t height)
{
    return {0,
            0,
            2,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            static_cast<unsigned char>(width),
            static_cast<unsigned char>(width >> 8),
            static_cast<unsigned char>(height),
            static_cast<unsigned char>(height >> 8),
            32,
            0};
}

// A PNG signature and header chunk of an RGBA image, and nothing after.
inline std::vector<unsigned char> pngHeader(std::uint32_t width, std::uint32_t height, unsigned char depth = 8)
{
    std::vector<unsigned char> file = pngFile();
    file.resize(33);
    file[24] = depth;
    for (int i = 0; i < 4; ++i)
    {
        file[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        file[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    return file;
}

// The header of an RGB HDR image, and nothing after.
inline std::vector<unsigned char> hdrHeader(std::uint32_t width, std::uint32_t height)
{
    std::string text =
        "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(height) + " +X " + std::to_string(width) + "\n";
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A run-length HDR row of 8 texels: each channel in runs and literals.
inline std::vector<unsigned char> hdrRunLengthRow()
{
    return {2, 2, 0, 8, 0x84, 1, 4, 1, 2, 3, 4, 0x88, 2, 0x88, 3, 0x88, 128};
}

// An HDR of width x height texels of one colour, every row in runs.
inline std::vector<unsigned char> hdrInRuns(std::uint32_t width, std::uint32_t height)
{
    std::vector<unsigned char> file = hdrHeader(width, height);
    for (std::uint32_t row = 0; row < height; ++row)
    {
        file.insert(file.end(), {2, 2, static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width)});
        for (int channel = 0; channel < 4; ++channel)
            for (std::uint32_t done = 0; done < width; done += 127)
                file.insert(file.end(), {static_cast<unsigned char>(128 + std::min(127u, width - done)), 130});
    }
    return file;
}

// A run-length HDR row of 8 texels whose first packet is a run of none,
// on which the decoders loop for ever.
inline std::vector<unsigned char> hdrRunOfNone()
{
    std::vector<unsigned char> file = hdrHeader(8, 1);
    file.insert(file.end(), {2, 2, 0, 8, 0});
    file.resize(file.size() + 64, 1);
    return file;
}

struct ImageFile
{
    std::string name;
    std::vector<unsigned char> bytes;
    bool sound;   // the check passes it
    bool loads = true;   // and, when it does, the loader makes a texture of it
};

// A PSD of 5 x 3 texels whose colour mode data (0), image resources (1)
// or layers (2) claim length bytes.
inline Bytes psdWithSection(int section, std::uint32_t length)
{
    Bytes file = psdOf(5, 3, 3, 0, patternBytes(5 * 3 * 3));
    for (int i = 0; i < 4; ++i)
        file[26 + 4 * section + i] = static_cast<unsigned char>(length >> (24 - 8 * i));
    return file;
}

inline std::vector<ImageFile> imageFiles()
{
    std::vector<unsigned char> dds = makeDDS(4, 2, red);
    std::vector<unsigned char> png = pngFile();
    return {
        {"32-bit DDS of exactly its size", dds, true},
        {"DDS one byte short", std::vector<unsigned char>(dds.begin(), dds.end() - 1), false},
        {"DDS header alone", ddsOf(4, 2, 0), false},
        {"DDS shorter than its header", std::vector<unsigned char>(dds.begin(), dds.begin() + 100), false},
        {"DDS without width", ddsOf(0, 2, 32), false},
        {"DDS of 4G x 4G texels", ddsOf(0xFFFFFFFF, 0xFFFFFFFF, 32), false},
        {"DDS wider than the largest texture", ddsOf(1 << 20, 1, 4 << 20), false},
        {"16-bit DDS", uncompressed(16, true, 4, 2, 32), false},
        // The loader takes four bytes a texel by the alpha-pixels flag, not by the bit count.
        {"24-bit DDS flagged with alpha, read 4 bytes a texel", uncompressed(24, true, 4, 2, 32), true},
        {"24-bit DDS flagged with alpha holding 3 bytes a texel", uncompressed(24, true, 4, 2, 24), false},
        {"32-bit DDS without the alpha flag, read 3 bytes a texel", uncompressed(32, false, 4, 2, 24), true},
        {"24-bit DDS of a row of 5 texels", uncompressed(24, false, 5, 3, 45), true},
        {"24-bit DDS of a row of 5 texels one byte short", uncompressed(24, false, 5, 3, 44), false},
        {"DDS with all 3 mipmaps", withLevels(uncompressed(32, true, 4, 2, (8 + 2 + 1) * 4), 3), true},
        // The direct loader refuses a file short of its mipmaps; stb_image
        // then reads the first level alone.
        {"DDS missing its last mipmap", withLevels(uncompressed(32, true, 4, 2, (8 + 2) * 4), 3), true},
        {"DDS with mipmaps short of its first level", withLevels(uncompressed(32, true, 4, 2, 8 * 4 - 1), 3), false},
        // Without the mipmap caps the loader reads the first level alone.
        {"DDS naming mipmaps without the caps",
         []
         {
             std::vector<unsigned char> file = makeDDS(4, 2, red);
             setUInt32(file, 28, 3);
             return file;
         }(),
         true},
        {"DDS claiming more mipmaps than its size allows", withLevels(uncompressed(32, true, 4, 2, 64), 4), false},
        {"DDS claiming 4G mipmaps", withLevels(uncompressed(32, true, 4, 2, 64), 0xFFFFFFFF), false},
        {"DXT1 of one block", compressed("DXT1", 4, 4, 8), true},
        {"DXT1 of 5x5 texels short of its four blocks", compressed("DXT1", 5, 5, 24), false},
        {"DXT1 of 5x5 texels with four blocks", compressed("DXT1", 5, 5, 32), true},
        {"DXT5 of 8x4 texels", compressed("DXT5", 8, 4, 32), true},
        {"DXT5 of 8x4 texels one block short", compressed("DXT5", 8, 4, 16), false},
        {"DXT1 16x16 with all 5 mipmaps", withLevels(compressed("DXT1", 16, 16, 128 + 32 + 8 + 8 + 8), 5), true},
        {"DXT1 16x16 one byte short of its mipmaps, read by its first level",
         withLevels(compressed("DXT1", 16, 16, 183), 5), true},
        // The loader copies 8 bytes for the second level of a 12-texel
        // side and uploads 32 from that copy, however long the file.
        {"DXT1 12x12 whose mipmap the loader copies short", withLevels(compressed("DXT1", 12, 12, 4096), 2), false},
        // SOIL's own stb_image decodes what its direct loader refuses,
        // cube maps too.
        {"DXT2 of one block", compressed("DXT2", 4, 4, 16), true},
        {"DXT2 short of its block", compressed("DXT2", 4, 4, 8), false},
        {"DDS of an unknown compression", compressed("ATI9", 4, 4, 4096), false},
        {"32-bit cube DDS with six faces", asCube(uncompressed(32, true, 2, 2, 6 * 16)), true},
        {"32-bit cube DDS with one face", asCube(uncompressed(32, true, 2, 2, 16)), false},
        {"DXT1 cube DDS with six faces", asCube(compressed("DXT1", 4, 4, 6 * 8)), true},
        {"DXT1 cube DDS one byte short", asCube(compressed("DXT1", 4, 4, 6 * 8 - 1)), false},
        {"DXT1 cube DDS with mipmaps", asCube(withLevels(compressed("DXT1", 8, 8, 6 * (32 + 8)), 2)), true},
        {"DXT1 cube DDS short of a face's mipmap", asCube(withLevels(compressed("DXT1", 8, 8, 5 * 40 + 31), 2)), false},
        // Faces of unequal sides are one image to stb_image.
        {"DXT1 cube DDS of unequal sides, one face", asCube(compressed("DXT1", 8, 4, 16)), true},
        {"PNG", png, true},
        {"truncated PNG", std::vector<unsigned char>(png.begin(), png.begin() + 50), false},
        // The decoders would allocate the 1.4 GB the data chunk claims.
        {"PNG whose data chunk claims more than the file",
         [&png]
         {
             std::vector<unsigned char> file = png;
             file[33] = 0x52;
             return file;
         }(),
         false},
        {"PNG header of 16,000 x 16,000 texels", pngHeader(16000, 16000), false},
        {"PNG header of 20,000 x 1 texels, which SOIL would scale", pngHeader(20000, 1), true, false},
        {"HDR of 5 x 3 texels", hdrOf(5, 3, patternBytes(60)), true},
        // SOIL reads past these; the current stb_image, which decodes HDR
        // files alone, fills what is missing.
        {"BMP of a negative width", bmpOf(-5, 3, 24, 0, patternBytes(45)), false},
        {"colour-mapped TGA of 16-bit colours", tgaOf(5, 3, 1, 8, 0, Bytes(15, 3), patternBytes(16 * 2), 16), true},
        // SOIL copies the colour map whole, past the end of the file; the
        // current stb_image reads 16-bit colours one by one.
        {"colour-mapped TGA cut inside its colour map",
         []
         {
             Bytes file = tgaOf(5, 3, 1, 8, 0, {}, patternBytes(16 * 2), 16);
             file.pop_back();
             return file;
         }(),
         false},
        // SOIL skips a section by a signed length: one of 2 GiB steps back
        // before the file, one past its end leaves texels of 0.
        {"PSD whose image resources claim 2 GiB", psdWithSection(1, 0x80000000u), false},
        {"PSD whose image resources claim more than the file", psdWithSection(1, 0x7FFFFFFFu), true},
        // SOIL takes the file's channel count for the decoded image's, which has 4.
        {"PSD of 4 channels", psdOf(5, 3, 4, 0, patternBytes(5 * 3 * 4)), true},
        {"PSD of 5 channels", psdOf(5, 3, 5, 0, patternBytes(5 * 3 * 5)), false},
        // SOIL reads the missing header bytes as 0 and copies the map it names.
        {"colour-mapped TGA cut inside its header",
         []
         {
             Bytes file = tgaOf(5, 3, 1, 8, 0, {}, patternBytes(16 * 2), 16);
             file.resize(17);
             return file;
         }(),
         false},
        // SOIL keeps 15 / 8 bytes of a single 15-bit entry and reads 2.
        {"colour-mapped TGA of one 15-bit colour", tgaOf(5, 3, 1, 8, 0, Bytes(15, 0), patternBytes(2), 15), false},
        {"colour-mapped TGA of two 15-bit colours", tgaOf(5, 3, 1, 8, 0, Bytes(15, 1), patternBytes(4), 15), true},
        // SOIL skips as many bytes as the map's first entry before it.
        {"colour-mapped TGA whose map starts at entry 64, past the end",
         []
         {
             Bytes file = tgaOf(5, 3, 1, 8, 0, {}, patternBytes(16 * 2), 16);
             file[3] = 64;
             return file;
         }(),
         false},
        {"colour-mapped TGA whose map starts at entry 64, after 64 bytes",
         []
         {
             Bytes file = tgaOf(5, 3, 1, 8, 0, Bytes(15, 3), patternBytes(16 * 2), 16);
             file[3] = 64;
             file.insert(file.begin() + 18, 64, 0);
             return file;
         }(),
         true},
        // The current stb_image would take the HDR header for the file's start.
        {"128 bytes of 0xFF before an HDR file",
         []
         {
             Bytes file(128, 0xFF);
             append(file, hdrRunOfNone());
             return file;
         }(),
         false},
        {"HDR header alone", hdrHeader(5, 3), true},
        {"HDR one byte short", hdrOf(5, 3, patternBytes(59)), true},
        {"HDR of run-length rows", hdrOf(8, 1, hdrRunLengthRow()), true},
        {"HDR of run-length rows one byte short",
         []
         {
             std::vector<unsigned char> file = hdrOf(8, 1, hdrRunLengthRow());
             file.pop_back();
             return file;
         }(),
         false},
        {"HDR with a run of none", hdrRunOfNone(), false},
        {"TGA header of 17,663 x 19,275 texels", tgaHeader(17663, 19275), false},
        {"text", std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'}, false},
        {"empty", std::vector<unsigned char>(), false},
    };
}
}
