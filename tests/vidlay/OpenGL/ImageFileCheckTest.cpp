#include "vidlay/OpenGL/ImageFileCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vidlay/OpenGL/ImageFiles.h"
#include "vidlay/OpenGL/StbImageWriter.h"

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

// A JPEG as the segments before its scan (each from its 0xFF on) and the
// rest, from the scan's marker to the end.
struct JPEGSegments
{
    std::vector<std::vector<unsigned char>> segments;
    std::vector<unsigned char> scan;

    explicit JPEGSegments(const std::vector<unsigned char>& file)
    {
        size_t at = 2;
        while (file[at + 1] != 0xDA)
        {
            const size_t length = 2 + (size_t{file[at + 2]} << 8 | file[at + 3]);
            segments.emplace_back(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + length));
            at += length;
        }
        scan.assign(file.begin() + static_cast<long>(at), file.end());
    }

    std::vector<unsigned char>& segment(unsigned char marker)
    {
        for (std::vector<unsigned char>& segment : segments)
            if (segment[1] == marker)
                return segment;
        return segments.front();
    }

    std::vector<unsigned char> file() const
    {
        std::vector<unsigned char> result = {0xFF, 0xD8};
        for (const std::vector<unsigned char>& segment : segments)
            result.insert(result.end(), segment.begin(), segment.end());
        result.insert(result.end(), scan.begin(), scan.end());
        return result;
    }
};

void setLength(std::vector<unsigned char>& segment, size_t length)
{
    segment[2] = static_cast<unsigned char>(length >> 8);
    segment[3] = static_cast<unsigned char>(length & 0xFF);
}

// SOIL decodes a scan with the tables it holds, so one the file has not
// defined before the scan comes from uninitialised memory.
TEST(ImageFileCheckTest, RefusesAJPEGWhoseScanUsesATableNotDefinedBeforeIt)
{
    const std::vector<unsigned char> rgb = GLTest::jpegOf(9, 7, 3);
    const std::string noQuantisation = "its scan uses a quantisation table the file does not define before it";
    const std::string noHuffman = "its scan uses a Huffman table the file does not define before it";

    JPEGSegments tablesAfterFrame(rgb);
    std::vector<unsigned char> tables = tablesAfterFrame.segment(0xDB);
    tablesAfterFrame.segments.erase(tablesAfterFrame.segments.begin() + 1);
    tablesAfterFrame.segments.push_back(tables);

    // The application segment's length also takes in the tables after it.
    JPEGSegments swallowed(rgb);
    setLength(swallowed.segment(0xE0), swallowed.segment(0xE0).size() - 2 + swallowed.segment(0xDB).size());

    // The colour components use table 1, which is cut.
    JPEGSegments lumaOnly(rgb);
    std::vector<unsigned char>& quantisation = lumaOnly.segment(0xDB);
    quantisation.resize(quantisation.size() - 65);
    setLength(quantisation, quantisation.size() - 2);

    JPEGSegments noHuffmanTables(rgb);
    std::vector<std::vector<unsigned char>>& segments = noHuffmanTables.segments;
    for (size_t i = segments.size(); i-- > 0;)
        if (segments[i][1] == 0xC4)
            segments.erase(segments.begin() + static_cast<long>(i));

    JPEGSegments cut(rgb);
    cut.scan.clear();

    const RefusalCase cases[] = {
        {"RGB as written", rgb, ""},
        {"grey as written", GLTest::jpegOf(9, 7, 1), ""},
        {"quantisation tables after the frame", tablesAfterFrame.file(), ""},
        {"quantisation tables inside the application segment", swallowed.file(), noQuantisation},
        {"colour quantisation table cut", lumaOnly.file(), noQuantisation},
        {"no Huffman tables", noHuffmanTables.file(), noHuffman},
        {"cut before its scan", cut.file(), ""},
    };
    ASSERT_EQ(0xE0, JPEGSegments(rgb).segments.front()[1]) << "the application segment comes first";
    ASSERT_EQ(130u, JPEGSegments(rgb).segment(0xDB).size() - 4) << "both quantisation tables in one segment";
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
