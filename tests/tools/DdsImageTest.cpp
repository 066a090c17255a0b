/*
 * Checks the DDS writer byte by byte: the header fields, the order of texels and channels, and
 * what save() leaves on disk. The tests share one small image whose texels all differ, so a
 * swapped row, column or channel shows up. encode() is checked against fixed offsets first, and
 * its result then serves as the reference for the saved files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/TempFolder.h"
#include "tools/DdsImage.h"

using YarrimTools::Colour;
using YarrimTools::DdsImage;

namespace
{
// Puts four bytes together, lowest first, whatever the byte order of the machine. Each byte is
// widened before its shift, since a byte of 128 or more shifted by 24 would overflow an int. The
// file must hold at least offset + 4 bytes.
std::uint32_t readUInt32(const std::vector<unsigned char>& file, size_t offset)
{
    return std::uint32_t(file[offset]) | std::uint32_t(file[offset + 1]) << 8 | std::uint32_t(file[offset + 2]) << 16 |
           std::uint32_t(file[offset + 3]) << 24;
}

std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Two texels wide, three high, no two alike.
DdsImage smallImage()
{
    DdsImage image(2, 3);
    for (unsigned y = 0; y < 3; ++y)
        for (unsigned x = 0; x < 2; ++x)
            image.setPixel(x, y,
                           Colour{static_cast<unsigned char>(10 * x + 1), static_cast<unsigned char>(10 * y + 2),
                                  static_cast<unsigned char>(x + y + 3), static_cast<unsigned char>(200 + x)});
    return image;
}

struct HeaderField
{
    const char* name;
    size_t offset;
    std::uint32_t value;
};
}

TEST(DdsImage, WritesTheHeaderThatTextureLoadersExpect)
{
    std::vector<unsigned char> file = smallImage().encode();
    // The texels follow 128 bytes of signature and header: 2 x 3 texels of 4 bytes make 24, so 152
    // in all.
    ASSERT_EQ(128u + 2 * 3 * 4, file.size());
    EXPECT_EQ("DDS ", std::string(file.begin(), file.begin() + 4));

    // Offsets count from the start of the file, so the four signature bytes come before the header
    // size at 4. The row pitch is 2 texels of 4 bytes, 8.
    const HeaderField fields[] = {
        {"header size", 4, 124},
        {"flags", 8, 0x100F},
        {"height", 12, 3},
        {"width", 16, 2},
        {"row pitch", 20, 8},
        {"depth", 24, 0},
        {"mipmap levels", 28, 1},
        {"pixel format size", 76, 32},
        {"pixel format flags", 80, 0x41},
        {"FourCC", 84, 0},
        {"bits per texel", 88, 32},
        {"red mask", 92, 0x00FF0000},
        {"green mask", 96, 0x0000FF00},
        {"blue mask", 100, 0x000000FF},
        {"alpha mask", 104, 0xFF000000},
        {"caps", 108, 0x1000},
        {"caps 2", 112, 0},
    };
    for (const HeaderField& field : fields)
        EXPECT_EQ(field.value, readUInt32(file, field.offset)) << field.name;
}

TEST(DdsImage, StoresRowsFromTheTopAsBlueGreenRedAlpha)
{
    DdsImage image = smallImage();
    std::vector<unsigned char> file = image.encode();
    for (unsigned y = 0; y < 3; ++y)
        for (unsigned x = 0; x < 2; ++x)
        {
            // Rows follow each other without padding: the texel at 1,2 starts at 128 + (2 * 2 + 1)
            // * 4 = 148.
            size_t at = 128 + (y * 2 + x) * 4;
            Colour texel = image.pixel(x, y);
            EXPECT_EQ(texel.b, file[at]) << x << "," << y;
            EXPECT_EQ(texel.g, file[at + 1]) << x << "," << y;
            EXPECT_EQ(texel.r, file[at + 2]) << x << "," << y;
            EXPECT_EQ(texel.a, file[at + 3]) << x << "," << y;
        }
}

TEST(DdsImage, SavesExactlyWhatItEncodesAndReportsAFileItCannotWrite)
{
    TempFolder folder;
    DdsImage image = smallImage();
    std::string path = folder.path("dds-image-test.dds");
    ASSERT_TRUE(image.save(path));
    std::vector<unsigned char> saved = readFile(path);
    EXPECT_EQ(image.encode(), saved);

    // save() does not make the absent folder; it reports the failure by its return value.
    EXPECT_FALSE(image.save(folder.path("no-such-folder/image.dds")));
}

TEST(DdsImage, SavingReplacesAnOlderFileWholeAndLeavesNothingElseBehind)
{
    TempFolder folder;
    // 4096 bytes are far more than the 152 of the new image, so writing over the start alone would
    // leave a tail.
    std::string path = folder.write("texture.dds", std::string(4096, 'x'));

    DdsImage image = smallImage();
    ASSERT_TRUE(image.save(path));
    std::vector<unsigned char> saved = readFile(path);
    EXPECT_EQ(image.encode(), saved) << "no tail of the older, longer file is left";

    // The count also catches a helper file left beside the texture.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    {
        EXPECT_EQ("texture.dds", entry.path().filename().string());
        ++files;
    }
    EXPECT_EQ(1, files);
}
