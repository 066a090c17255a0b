#include "vidlay/OpenGL/ImageFileCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/TestImages.h"

namespace
{
using YarrimVidlay::isSafeImageFile;

void setUInt32(std::vector<unsigned char>& file, size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        file[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::vector<unsigned char> dxt1(std::uint32_t width, std::uint32_t height, size_t dataBytes)
{
    std::vector<unsigned char> file = GLTest::makeDDS(width, height, std::vector<GLTest::Colour>());
    setUInt32(file, 80, 0x4);   // FourCC
    std::memcpy(&file[84], "DXT1", 4);
    file.resize(file.size() + dataBytes, 0);
    return file;
}

struct Case
{
    const char* name;
    std::vector<unsigned char> file;
    bool safe;
};

std::vector<Case> cases()
{
    std::vector<unsigned char> dds = GLTest::makeDDS(4, 2, GLTest::red);
    std::vector<unsigned char> shortDDS(dds.begin(), dds.end() - 1);
    std::vector<unsigned char> longDDS = dds;
    longDDS.push_back(0);

    std::vector<unsigned char> mipmapped = GLTest::makeDDS(4, 2, std::vector<GLTest::Colour>(8 + 2 + 1, GLTest::red));
    setUInt32(mipmapped, 28, 3);
    std::vector<unsigned char> mipmapsMissing = mipmapped;
    mipmapsMissing.resize(mipmapsMissing.size() - 4);

    std::vector<unsigned char> cube = GLTest::makeDDS(2, 2, std::vector<GLTest::Colour>(6 * 4, GLTest::red));
    setUInt32(cube, 112, 0x200 | 0xFC00);
    std::vector<unsigned char> cubeOneFace = GLTest::makeDDS(2, 2, GLTest::red);
    setUInt32(cubeOneFace, 112, 0x200 | 0xFC00);

    std::vector<unsigned char> huge = GLTest::makeDDS(4, 2, GLTest::red);
    setUInt32(huge, 12, 0xFFFFFFFF);
    setUInt32(huge, 16, 0xFFFFFFFF);
    std::vector<unsigned char> manyLevels = GLTest::makeDDS(4, 2, GLTest::red);
    setUInt32(manyLevels, 28, 0xFFFFFFFF);
    std::vector<unsigned char> noWidth = GLTest::makeDDS(4, 2, GLTest::red);
    setUInt32(noWidth, 16, 0);
    std::vector<unsigned char> sixteenBit = GLTest::makeDDS(4, 2, GLTest::red);
    setUInt32(sixteenBit, 88, 16);
    std::vector<unsigned char> unknownFourCC = dxt1(4, 4, 8);
    std::memcpy(&unknownFourCC[84], "ATI2", 4);

    std::vector<unsigned char> png = GLTest::pngFile();
    std::vector<unsigned char> truncatedPNG(png.begin(), png.begin() + 50);

    return {
        {"32-bit DDS of exactly its size", dds, true},
        {"DDS one byte short", shortDDS, false},
        {"DDS with a byte to spare", longDDS, true},
        {"DDS header alone", std::vector<unsigned char>(dds.begin(), dds.begin() + 128), false},
        {"DDS shorter than its header", std::vector<unsigned char>(dds.begin(), dds.begin() + 100), false},
        {"DDS with all its mipmaps", mipmapped, true},
        {"DDS missing its last mipmap", mipmapsMissing, false},
        {"cube DDS with six faces", cube, true},
        {"cube DDS with one face", cubeOneFace, false},
        {"DDS claiming 4G x 4G texels", huge, false},
        {"DDS claiming 4G mipmaps", manyLevels, false},
        {"DDS without width", noWidth, false},
        {"16-bit DDS", sixteenBit, false},
        {"DDS of an unknown compression", unknownFourCC, false},
        {"DXT1 of one block", dxt1(4, 4, 8), true},
        {"DXT1 of 5x5 texels needs four blocks", dxt1(5, 5, 24), false},
        {"DXT1 of 5x5 texels with four blocks", dxt1(5, 5, 32), true},
        {"PNG", png, true},
        {"truncated PNG", truncatedPNG, false},
        {"text", std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'}, false},
    };
}

TEST(ImageFileCheckTest, RefusesWhatCouldLeadSOILPastTheEndOfTheFile)
{
    for (const Case& c : cases())
        EXPECT_EQ(isSafeImageFile(c.file.data(), c.file.size()), c.safe) << c.name;
}

TEST(ImageFileCheckTest, RefusesNoContents)
{
    unsigned char byte = 0;
    EXPECT_FALSE(isSafeImageFile(nullptr, 10));
    EXPECT_FALSE(isSafeImageFile(&byte, 0));
}
}
