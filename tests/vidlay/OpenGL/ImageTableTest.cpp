/*
 * Builds image files in memory and sends them through the texture loader in two GPU tests. The
 * first test loads a file with SOIL, reads that texture back and deletes it, then loads the same
 * bytes through the resource factory and reports the first difference. The second feeds the loader
 * shortened copies of the smaller files and needs no reference, only a clear outcome: a texture or
 * a refusal. Both count anything printed to stdout during create as a failure. Reading levels back
 * leaves the 2D texture binding and the pack alignment changed, while the SOIL load restores the
 * unpack alignment it found.
 */
#include <SOIL/SOIL.h>

#include <sstream>
#include <string>
#include <vector>

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/ImageFiles.h"
#include "vidlay/OpenGL/ImageWriters.h"
#include "vidlay/OpenGL/StbImageWriter.h"

// Every layout of every format SOIL reads, loaded by the texture loader
// and by SOIL itself from the same bytes: the loader must give SOIL's
// texture, level for level and texel for texel.
namespace
{
using GLTest::Bytes;
using GLTest::patternBytes;

// Holds no expected result: SOIL's own load of the file supplies it when the test runs.
struct ImageCase
{
    std::string name;
    Bytes file;
};

// A texture's levels as GL holds them, read back as RGBA.
struct Level
{
    // The format is GL's internal one, so a texture kept compressed differs from one decoded
    // before upload even where the texels agree. The zeros matter: a level number GL rejects
    // leaves its output unwritten, and the width must then still read as 0.
    GLint width = 0, height = 0, format = 0;
    Bytes texels;
};

// Walks the levels upwards until one has no width. Sixteen levels are enough for a side of 32,768
// texels, since 2 to the 15th is 32,768.
std::vector<Level> levelsOf(GLuint name)
{
    std::vector<Level> levels;
    glBindTexture(GL_TEXTURE_2D, name);
    // With tight rows the buffer of width x height x 4 bytes is exactly what glGetTexImage writes;
    // an alignment of 8 would pad rows of an odd width and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (GLint level = 0; level < 16; ++level)
    {
        Level found;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &found.width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &found.height);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_INTERNAL_FORMAT, &found.format);
        if (found.width == 0)
            break;
        found.texels.resize(static_cast<size_t>(found.width) * static_cast<size_t>(found.height) * 4);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, found.texels.data());
        levels.push_back(found);
    }
    return levels;
}

// Where two textures first differ, or empty.
std::string difference(const std::vector<Level>& found, const std::vector<Level>& wanted)
{
    std::ostringstream text;
    if (found.size() != wanted.size())
        text << found.size() << " levels where SOIL makes " << wanted.size();
    // Stops at the first message, so a wrong level count is reported alone.
    for (size_t level = 0; level < found.size() && level < wanted.size() && text.str().empty(); ++level)
    {
        const Level &f = found[level], &w = wanted[level];
        if (f.width != w.width || f.height != w.height || f.format != w.format)
            text << "level " << level << ": " << f.width << " x " << f.height << " format 0x" << std::hex << f.format
                 << " where SOIL makes " << std::dec << w.width << " x " << w.height << " format 0x" << std::hex
                 << w.format;
        // Runs only when sizes and formats matched, so both texel buffers have the same length.
        // Byte 13, for example, belongs to texel 3, and the message prints bytes 12 to 15 of both
        // sides.
        for (size_t i = 0; i < f.texels.size() && text.str().empty(); ++i)
            if (f.texels[i] != w.texels[i])
                text << "level " << level << ", texel " << i / 4 << ": " << int(f.texels[i / 4 * 4]) << ","
                     << int(f.texels[i / 4 * 4 + 1]) << "," << int(f.texels[i / 4 * 4 + 2]) << ","
                     << int(f.texels[i / 4 * 4 + 3]) << " where SOIL makes " << int(w.texels[i / 4 * 4]) << ","
                     << int(w.texels[i / 4 * 4 + 1]) << "," << int(w.texels[i / 4 * 4 + 2]) << ","
                     << int(w.texels[i / 4 * 4 + 3]);
    }
    return text.str();
}

// SOIL's load as the back-end makes it, with rows unpacked tightly.
GLuint soilTexture(const Bytes& file)
{
    GLint previous = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previous);
    // An RGB row of 5 texels takes 15 bytes; at GL's default alignment of 4 it would be read as
    // 16, skewing the rows and running past the end of the pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = SOIL_load_OGL_texture_from_memory(file.data(), static_cast<int>(file.size()), SOIL_LOAD_AUTO,
                                                    SOIL_CREATE_NEW_ID, SOIL_FLAG_DDS_LOAD_DIRECT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, previous);
    return name;
}

// Texel bytes after the header instead of zeros.
Bytes patterned(Bytes dds)
{
    // The file must hold at least the whole header, or this unsigned subtraction wraps round. Zero
    // texels would look the same in any order and hide swapped rows or channels.
    Bytes texels = patternBytes(dds.size() - GLTest::ddsHeaderBytes);
    std::copy(texels.begin(), texels.end(), dds.begin() + GLTest::ddsHeaderBytes);
    return dds;
}

// Rows of 4-bit palette indices, two a byte.
Bytes nibbleRows(int width, int height)
{
    // The high half of a byte is the left texel. A width of 5 takes 3 bytes, the last low half
    // being filler: row 1 is 0x12, 0x34, 0x56.
    Bytes rows;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; x += 2)
            rows.push_back(static_cast<unsigned char>((row + x) % 16 << 4 | (row + x + 1) % 16));
    return rows;
}

// Entries take four bytes each: blue, green, red and a reserved byte, which is set to 0. The seed
// of 5 starts the colours further along the pattern than the pixel data.
Bytes bmpPalette(int entries)
{
    Bytes palette = patternBytes(static_cast<size_t>(entries) * 4, 5);
    for (size_t i = 3; i < palette.size(); i += 4)
        palette[i] = 0;
    return palette;
}

std::vector<ImageCase> imageCases()
{
    using namespace GLTest;
    // Odd, unequal sides that are no powers of two bring out row padding and swapped dimensions: a
    // 24-bit BMP row is 15 bytes padded to 16.
    const std::uint32_t w = 5, h = 3, n = w * h;
    // The texel that un-matting would change: 212,0,42,241.
    Bytes rgbaPlanes = patternBytes(n * 4);
    // The planes follow one another, so offsets 0, 15, 30 and 45 are the red, green, blue and
    // alpha of the first texel.
    rgbaPlanes[0] = 212, rgbaPlanes[n] = 0, rgbaPlanes[2 * n] = 42, rgbaPlanes[3 * n] = 241;
    Bytes indices = patternBytes(n);
    // Keeps each index inside the 16-entry palettes used below.
    for (unsigned char& index : indices)
        index %= 16;
    // Masks go in the order red, green, blue, alpha; a non-empty list also makes bmpOf write the
    // longer header.
    const std::vector<std::uint32_t> alphaMasks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    const std::vector<std::uint32_t> masks565 = {0xF800, 0x07E0, 0x001F, 0};
    Bytes hdrTexels = patternBytes(n * 4);
    // Every fourth byte is the shared exponent, where 128 scales a channel to just under 1. Values
    // from 126 to 130 keep the brightest results between about a quarter and 4, where arbitrary
    // exponents would mostly give black or white.
    for (size_t i = 3; i < hdrTexels.size(); i += 4)
        hdrTexels[i] = static_cast<unsigned char>(126 + i % 5);
    // Data sizes must match the dimensions given. The 16 x 16 DXT1 chain, for example, has 16, 4,
    // 1, 1 and 1 blocks of 8 bytes.
    return {
        {"PNG grey", pngOf(w, h, 8, 0, patternBytes(n))},
        {"PNG grey and alpha", pngOf(w, h, 8, 4, patternBytes(n * 2))},
        {"PNG RGB", pngOf(w, h, 8, 2, patternBytes(n * 3))},
        {"PNG RGBA", pngOf(w, h, 8, 6, patternBytes(n * 4))},
        {"PNG palette with transparency", pngOf(w, h, 8, 3, indices, patternBytes(16 * 3), patternBytes(16))},
        {"PNG wider than the largest texture", pngOf(17000, 4, 8, 0, patternBytes(17000 * 4))},
        {"PNG of the 2x2 fixture", pngFile()},
        {"BMP 24-bit from the bottom row", bmpOf(w, h, 24, 0, patternBytes(n * 3))},
        {"BMP 24-bit from the top row", bmpOf(w, -3, 24, 0, patternBytes(n * 3))},
        {"BMP 32-bit without masks, junk in the fourth byte", bmpOf(w, h, 32, 0, patternBytes(n * 4))},
        {"BMP 32-bit without masks from the top row", bmpOf(w, -3, 32, 0, patternBytes(n * 4))},
        {"BMP 32-bit with an alpha mask", bmpOf(w, h, 32, 3, patternBytes(n * 4), {}, alphaMasks)},
        {"BMP 16-bit 5-5-5", bmpOf(w, h, 16, 0, patternBytes(n * 2))},
        {"BMP 16-bit 5-6-5 masks", bmpOf(w, h, 16, 3, patternBytes(n * 2), {}, masks565)},
        {"BMP 8-bit palette", bmpOf(w, h, 8, 0, indices, bmpPalette(16))},
        {"BMP 8-bit palette from the top row", bmpOf(w, -3, 8, 0, indices, bmpPalette(16))},
        {"BMP 16-bit 5-5-5 from the top row", bmpOf(w, -3, 16, 0, patternBytes(n * 2))},
        {"BMP 4-bit palette", bmpOf(w, h, 4, 0, nibbleRows(w, h), bmpPalette(16))},
        {"TGA 24-bit from the bottom row", tgaOf(w, h, 2, 24, 0, patternBytes(n * 3))},
        {"TGA 32-bit from the top row", tgaOf(w, h, 2, 32, 0x28, patternBytes(n * 4))},
        {"TGA 16-bit", tgaOf(w, h, 2, 16, 0x21, patternBytes(n * 2))},
        {"TGA grey", tgaOf(w, h, 3, 8, 0x20, patternBytes(n))},
        {"TGA colour-mapped", tgaOf(w, h, 1, 8, 0, indices, patternBytes(16 * 3), 24)},
        {"TGA run-length RGB", tgaOf(w, h, 10, 24, 0, tgaRuns(patternBytes(n * 3), 3))},
        {"TGA run-length grey", tgaOf(w, h, 11, 8, 0x20, tgaRuns(patternBytes(n), 1))},
        {"TGA run-length 32-bit", tgaOf(w, h, 10, 32, 0x08, tgaRuns(patternBytes(n * 4), 4))},
        {"TGA run-length colour-mapped", tgaOf(w, h, 9, 8, 0x20, tgaRuns(indices, 1), patternBytes(16 * 3), 24)},
        {"PSD RGB", psdOf(w, h, 3, 0, patternBytes(n * 3))},
        {"PSD RGBA", psdOf(w, h, 4, 0, rgbaPlanes)},
        {"PSD RGB packed", psdOf(w, h, 3, 1, patternBytes(n * 3))},
        {"PSD RGBA packed", psdOf(w, h, 4, 1, rgbaPlanes)},
        {"HDR", hdrOf(w, h, hdrTexels)},
        {"HDR run-length", runLengthHdrOf(9, 3)},
        {"JPEG grey", jpegOf(9, 7, 1)},
        {"JPEG RGB", jpegOf(9, 7, 3)},
        {"DDS 32-bit", patterned(uncompressed(32, true, w, h, n * 4))},
        {"DDS 24-bit", patterned(uncompressed(24, false, w, h, n * 3))},
        {"DDS 32-bit with mipmaps", patterned(withLevels(uncompressed(32, true, 4, 2, (8 + 2 + 1) * 4), 3))},
        {"DDS short of its last mipmap", patterned(withLevels(uncompressed(32, true, 4, 2, (8 + 2) * 4), 3))},
        {"DDS DXT1 with mipmaps", patterned(withLevels(compressed("DXT1", 16, 16, 128 + 32 + 8 + 8 + 8), 5))},
        {"DDS DXT3", patterned(compressed("DXT3", 8, 4, 32))},
        {"DDS DXT5", patterned(compressed("DXT5", 8, 4, 32))},
        {"DDS DXT2", patterned(compressed("DXT2", 4, 4, 16))},
        {"DDS DXT4", patterned(compressed("DXT4", 8, 8, 64))},
        {"DDS cube 32-bit", patterned(asCube(uncompressed(32, true, 2, 2, 6 * 16)))},
        {"DDS cube DXT1 with mipmaps", patterned(asCube(withLevels(compressed("DXT1", 8, 8, 6 * (32 + 8)), 2)))},
    };
}

// Adds nothing to its base but the suite name; the tests call GL directly and so need a current
// context.
class ImageTableTest : public GLTest::GPUTest
{
};

TEST_F(ImageTableTest, EveryFileSOILReadsGivesSOILsTexture)
{
    for (const ImageCase& c : imageCases())
    {
        GLuint soil = soilTexture(c.file);
        EXPECT_NE(soil, 0u) << c.name << ": SOIL does not read the fixture";
        // Without SOIL's texture there is nothing to compare with, so the failure is recorded and
        // the next case runs.
        if (!soil)
            continue;
        std::vector<Level> wanted = levelsOf(soil);
        glDeleteTextures(1, &soil);

        YarrimKeel::BinaryData contents = GLTest::contentsOf(c.file);
        YarrimVidlay::IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
        // Only one stdout capture may be open at a time, so each is closed by GetCapturedStdout
        // before the next case.
        testing::internal::CaptureStdout();
        texture->create(&contents);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        EXPECT_NE(GLTest::nameOf(texture), 0u) << c.name << ": " << texture->refusal();
        // Name 0 is GL's default texture, whose levels would give a misleading second failure.
        if (GLTest::nameOf(texture))
        {
            EXPECT_EQ(difference(levelsOf(GLTest::nameOf(texture)), wanted), "") << c.name;
        }
        texture->release();
    }
}

// SOIL's decoders get the bytes of every file the check passes: in the
// sanitizer build a byte read past a cut file stops the test.
TEST_F(ImageTableTest, EveryCutOfASmallFileLoadsOrIsRefusedWithinItsBytes)
{
    for (const ImageCase& c : imageCases())
    {
        // The number of cuts grows with the file's size, and the bytes handled with its square.
        if (c.file.size() > 1024)
            continue;
        for (size_t length = 1; length < c.file.size(); ++length)
        {
            Bytes cut(c.file.begin(), c.file.begin() + static_cast<std::ptrdiff_t>(length));
            // Spare capacity behind the cut could hide an overrun from the sanitizer.
            cut.shrink_to_fit();
            YarrimKeel::BinaryData contents = GLTest::contentsOf(cut);
            YarrimVidlay::IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
            testing::internal::CaptureStdout();
            texture->create(&contents);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name << " cut to " << length;
            // Either outcome is accepted, but not both or neither. Some cuts still load: a 32-bit
            // DDS that has lost only mipmap bytes is read by its first level.
            EXPECT_EQ(GLTest::nameOf(texture) != 0, texture->refusal().empty()) << c.name << " cut to " << length;
            texture->release();
        }
    }
}
}
