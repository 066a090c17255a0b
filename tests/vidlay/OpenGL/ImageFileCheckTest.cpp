#include "vidlay/OpenGL/ImageFileCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vidlay/OpenGL/ImageFiles.h"

namespace
{
using YarrimVidlay::imageRefusal;

const unsigned long largestSide = 16384;

// A file and why the check refuses it, empty where it passes.
struct RefusalCase
{
    const char* name;
    std::vector<unsigned char> file;
    std::string reason;
};

std::string refusalOf(const std::vector<unsigned char>& file, unsigned long side = largestSide)
{
    return imageRefusal(file.data(), file.size(), side);
}

TEST(ImageFileCheckTest, PassesExactlyTheFilesSOILReadsWithinTheirBytes)
{
    for (const GLTest::ImageFile& file : GLTest::imageFiles())
        EXPECT_EQ(refusalOf(file.bytes).empty(), file.sound) << file.name << ": " << refusalOf(file.bytes);
}

// SOIL scales what it decodes down to the largest texture; the direct DDS
// loader uploads a DDS as it is.
TEST(ImageFileCheckTest, RefusesADirectDDSAboveTheLargestTextureAndLetsSOILScaleTheRest)
{
    std::vector<unsigned char> png = GLTest::pngFile();
    std::vector<unsigned char> dds = GLTest::makeDDS(4, 2, GLTest::red);
    std::vector<unsigned char> cube = GLTest::asCube(GLTest::uncompressed(32, true, 2, 2, 6 * 16));
    EXPECT_EQ(refusalOf(png, 1), "");
    EXPECT_EQ(refusalOf(cube, 2), "");
    EXPECT_EQ(refusalOf(dds, 4), "");
    EXPECT_EQ(refusalOf(dds, 3), "4 x 2 texels exceed the largest texture, 3 x 3");
}

// Decoding holds more than the 8-bit texels: a PNG's inflated rows beside
// its image, 16-bit samples, HDR floats, each with the 8-bit image made
// from them, and what SOIL takes to scale an image down to fit.
TEST(ImageFileCheckTest, BoundsWhatDecodingHoldsAtOnce)
{
    const RefusalCase cases[] = {
        {"32-bit TGA of 8192 x 8192, 256 MiB", GLTest::tgaHeader(8192, 8192), ""},
        {"8-bit RGBA PNG of 8192 x 4095", GLTest::pngHeader(8192, 4095), ""},
        {"8-bit RGBA PNG of 8192 x 8192", GLTest::pngHeader(8192, 8192),
         "decoding its 8192 x 8192 texels takes more than 256 MiB"},
        {"16-bit RGBA PNG of 4096 x 4095", GLTest::pngHeader(4096, 4095, 16), ""},
        {"16-bit RGBA PNG of 8192 x 8192", GLTest::pngHeader(8192, 8192, 16),
         "decoding its 8192 x 8192 texels takes more than 256 MiB"},
        {"HDR of 4096 x 4096", GLTest::hdrInRuns(4096, 4096), ""},
        {"HDR of 4736 x 4736", GLTest::hdrHeader(4736, 4736),
         "decoding its 4736 x 4736 texels takes more than 256 MiB"},
        // SOIL scales it through a copy stretched to 16384 x 32768.
        {"grey TGA of 8275 x 31744", GLTest::tgaOf(8275, 31744, 3, 8, 0, {}),
         "decoding its 8275 x 31744 texels takes more than 256 MiB"},
        {"grey TGA of 8275 x 16384", GLTest::tgaOf(8275, 16384, 3, 8, 0, {}), ""},
    };
    for (const RefusalCase& c : cases)
        EXPECT_EQ(refusalOf(c.file), c.reason) << c.name;
}

// The reason goes into the line that names the file.
TEST(ImageFileCheckTest, NamesWhyAFileIsRefused)
{
    const RefusalCase cases[] = {
        {"TGA header", GLTest::tgaHeader(17663, 19275), "decoding its 17663 x 19275 texels takes more than 256 MiB"},
        {"PNG header", GLTest::pngHeader(16000, 16000), "decoding its 16000 x 16000 texels takes more than 256 MiB"},
        {"DDS header", GLTest::ddsOf(20000, 1, 80000), "20000 x 1 texels exceed the largest texture, 16384 x 16384"},
        {"HDR with a run of none", GLTest::hdrRunOfNone(), "its run-length texels end early or hold a packet of none"},
        {"short DDS", GLTest::uncompressed(24, true, 4, 2, 24),
         "it holds 24 bytes of texels where the loader reads 32"},
        {"DXT1 12x12", GLTest::withLevels(GLTest::compressed("DXT1", 12, 12, 4096), 2),
         "its mipmap levels take 104 bytes where the loader copies 80"},
        {"too many levels", GLTest::withLevels(GLTest::uncompressed(32, true, 4, 2, 64), 4),
         "it claims 4 mipmap levels, its size allows 3"},
        {"16-bit DDS", GLTest::uncompressed(16, true, 4, 2, 32), "it has 16 bits per texel, the loader reads 24 or 32"},
        {"PSD of 2 GiB layers", GLTest::psdWithSection(2, 0xFFFFFFFFu),
         "a section claims 4294967295 bytes, 2 GiB or more"},
        {"PSD of 5 channels", GLTest::psdOf(5, 3, 5, 0, GLTest::patternBytes(5 * 3 * 5)),
         "it has 5 channels, the loader reads at most 4"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "it is not an image the loader reads"},
    };
    for (const RefusalCase& c : cases)
        EXPECT_EQ(refusalOf(c.file), c.reason) << c.name;
    EXPECT_EQ(imageRefusal(nullptr, 10, largestSide), "it is empty");
}
}
