/*
 * Feeds image files built in memory to the D3DX loaders for flat, volume and cube textures and to
 * the image info call, then checks what they make of them. Textures go through load(), which
 * creates one, takes its TextureInfo and releases it again. The parameterised tests vary the sides
 * and level counts in the file header. A texture gets rounded sides and a full chain of levels,
 * while the image info reports the file's own figures.
 */
#include <cstring>
#include <string>
#include <vector>

#include "DdsFile.h"
#include "StandInFixture.h"

using YarrimD3D9::StandIn;
using YarrimD3D9::TextureInfo;

namespace
{

// In a DDS header 0x200 marks a cube map and 0xFC00 holds the bits of its six faces. The tests
// also compare against these constants to choose the loader.
const std::uint32_t cubemapCaps = 0x200 | 0xFC00;
const std::uint32_t volumeCaps = 0x200000;

// Copies with memcpy because offsets such as 2 are not aligned for a 32-bit write. The value lands
// in the machine's byte order, which has to be little-endian for a BMP header. Four bytes must
// exist from the offset on.
void put(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

// A 3x2 24-bit BMP file.
std::vector<unsigned char> bmp()
{
    // 54 bytes of headers and two rows of pixels. A row of three pixels takes 9 bytes and is
    // padded to a multiple of four, 12, which makes 78 bytes in all.
    std::vector<unsigned char> bytes(54 + 2 * 12, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    // The pixels start right after the 14-byte file header and the 40-byte info header.
    put(bytes, 10, 54);
    put(bytes, 14, 40);
    put(bytes, 18, 3);
    put(bytes, 22, 2);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

}   // namespace

// Makes a device up front, since every loader call needs one.
class TextureFromFileTest : public StandInFixture
{
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        ASSERT_NE(makeDevice(), nullptr);
    }

    // Texture is named by the caller and must match the loader passed in, whose type is deduced.
    // The returned info is a copy and stays usable after the texture is released.
    template <class Texture, class Create>
    TextureInfo load(Create create, const std::vector<unsigned char>& file, HRESULT expected = S_OK)
    {
        // Starts as a non-null address, so a loader that fails without writing null is noticed.
        Texture* texture = reinterpret_cast<Texture*>(0x1);
        EXPECT_EQ(create(device, file.data(), static_cast<UINT>(file.size()), &texture), expected);
        // Has to be read before the release below; after a failed load it is asked with a null
        // texture.
        TextureInfo info = StandIn::textureInfo(texture);
        if (texture)
            texture->Release();
        else
            EXPECT_TRUE(FAILED(expected)) << "no texture although the call succeeded";
        // The pointer must be null exactly when a failure was expected.
        EXPECT_EQ(texture == nullptr, FAILED(expected));
        return info;
    }
};

TEST_F(TextureFromFileTest, FlatTexturesTakeTheirSizeAndFormatFromTheFile)
{
    // The longer side sets the chain: 256, 128 and so on down to 1 are 9 levels, the shorter side
    // staying at 1 once it gets there.
    TextureInfo dxt = load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, ddsFile(256, 64, 9, 0, 0, "DXT5"));
    EXPECT_EQ(dxt.kind, "Texture");
    EXPECT_EQ(dxt.width, 256u);
    EXPECT_EQ(dxt.height, 64u);
    EXPECT_EQ(dxt.levels, 9u);
    EXPECT_EQ(dxt.format, D3DFMT_DXT5);
    EXPECT_EQ(dxt.pool, D3DPOOL_MANAGED);

    // The file gives a level count of 0; 16, 8, 4, 2, 1 make the 5 levels.
    TextureInfo noMipmaps = load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, ddsFile(16, 4, 0, 0));
    EXPECT_EQ(noMipmaps.levels, 5u) << "a full chain is made";
    EXPECT_EQ(noMipmaps.format, D3DFMT_A8R8G8B8);

    TextureInfo picture = load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, bmp());
    EXPECT_EQ(picture.width, 4u) << "the side rounded up to a power of two";
    EXPECT_EQ(picture.height, 2u);
    EXPECT_EQ(picture.format, D3DFMT_X8R8G8B8);
}

TEST_F(TextureFromFileTest, VolumeAndCubeTexturesNeedTheirShape)
{
    TextureInfo volume =
        load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, ddsFile(8, 8, 0, volumeCaps, 4));
    EXPECT_EQ(volume.kind, "VolumeTexture");
    EXPECT_EQ(volume.depth, 4u);
    // A flat image is no volume of depth 1.
    load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, bmp(), D3DXERR_INVALIDDATA);
    // The shape comes from the header flags: a flat file is refused here, and so is a cube map
    // just below.
    load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, ddsFile(8, 8), D3DXERR_INVALIDDATA);
    load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, ddsFile(8, 8, 0, cubemapCaps),
                                  D3DXERR_INVALIDDATA);

    TextureInfo cube =
        load<IDirect3DCubeTexture9>(D3DXCreateCubeTextureFromFileInMemory, ddsFile(32, 32, 6, cubemapCaps));
    EXPECT_EQ(cube.kind, "CubeTexture");
    EXPECT_EQ(cube.width, 32u);
    load<IDirect3DCubeTexture9>(D3DXCreateCubeTextureFromFileInMemory, ddsFile(32, 32, 6, 0), D3DXERR_INVALIDDATA);
}

// The header values of one file, where mipmaps is the count the file claims and levels the count
// the texture must have.
struct MipCountCase
{
    const char* name;
    std::uint32_t width, height, depth, caps2;
    std::uint32_t mipmaps;
    UINT levels;
};

class MipCountTest : public TextureFromFileTest, public ::testing::WithParamInterface<MipCountCase>
{
};

// Loaded with the default level count, a texture has the full chain of its
// dimensions whatever count the file gives: no level is smaller than 1x1
// and none is missing.
TEST_P(MipCountTest, LevelsAreBoundByTheDimensions)
{
    const MipCountCase& c = GetParam();
    std::vector<unsigned char> file = ddsFile(c.width, c.height, c.mipmaps, c.caps2, c.depth);
    // Just two loaders are needed, as the cases are either volumes or flat.
    TextureInfo info = c.caps2 == volumeCaps
                           ? load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, file)
                           : load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, file);
    EXPECT_EQ(info.levels, c.levels);
}

// For 256 by 64 the answer stays 9, whether the file claims 3 levels or 0xFFFFFFFF. A claim of 33
// would be too large for shifting a 32-bit side. A width of 0x80000000 is 2 to the power of 31 and
// so has 32 levels. In the volume the depth of 64 is the longest side and gives 7.
INSTANTIATE_TEST_SUITE_P(Files, MipCountTest,
                         ::testing::Values(MipCountCase{"FewerThanTheChain", 256, 64, 0, 0, 3, 9},
                                           MipCountCase{"WholeChain", 256, 64, 0, 0, 9, 9},
                                           MipCountCase{"OneTooMany", 256, 64, 0, 0, 10, 9},
                                           MipCountCase{"ShiftWidth", 256, 64, 0, 0, 33, 9},
                                           MipCountCase{"Largest", 256, 64, 0, 0, 0xFFFFFFFFu, 9},
                                           MipCountCase{"OnePixel", 1, 1, 0, 0, 0xFFFFFFFFu, 1},
                                           MipCountCase{"WidestFile", 0x80000000u, 1, 0, 0, 40, 32},
                                           MipCountCase{"DeepVolume", 4, 4, 64, volumeCaps, 100, 7}),
                         [](const ::testing::TestParamInfo<MipCountCase>& info) { return info.param.name; });

namespace
{

// Sets the four fields RoundedSidesTest compares; the others keep their defaults and are not
// looked at.
TextureInfo sides(UINT width, UINT height, UINT depth, UINT levels)
{
    TextureInfo info;
    info.width = width;
    info.height = height;
    info.depth = depth;
    info.levels = levels;
    return info;
}

}   // namespace

// The sides written to the file, next to the sides and level count the texture must come out with.
struct RoundedSidesCase
{
    const char* name;
    std::uint32_t width, height, depth, caps2;
    TextureInfo made;
};

class RoundedSidesTest : public TextureFromFileTest, public ::testing::WithParamInterface<RoundedSidesCase>
{
};

// Each side of the file becomes the power of two at or above it, with the
// full chain of the sides so made; the file's own size is left to its
// image info.
TEST_P(RoundedSidesTest, EverySideIsRoundedUpToAPowerOfTwo)
{
    const RoundedSidesCase& c = GetParam();
    // The file claims a single level, so the longer chains expected below must come from the
    // rounded sides.
    std::vector<unsigned char> file = ddsFile(c.width, c.height, 1, c.caps2, c.depth);
    TextureInfo info =
        c.caps2 == volumeCaps    ? load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, file)
        : c.caps2 == cubemapCaps ? load<IDirect3DCubeTexture9>(D3DXCreateCubeTextureFromFileInMemory, file)
                                 : load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, file);
    EXPECT_EQ(info.width, c.made.width);
    EXPECT_EQ(info.height, c.made.height);
    EXPECT_EQ(info.depth, c.made.depth);
    EXPECT_EQ(info.levels, c.made.levels);
}

// For the flat case 100 becomes 128 and 35 becomes 64, and a side of 128 has 8 levels. A side that
// already is a power of two, like the 4 of the second case, stays as it is. Files that give a
// depth of 0 end up with a depth of 1.
INSTANTIATE_TEST_SUITE_P(Files, RoundedSidesTest,
                         ::testing::Values(RoundedSidesCase{"Flat", 100, 35, 0, 0, sides(128, 64, 1, 8)},
                                           RoundedSidesCase{"FlatOfOneOddSide", 6, 4, 0, 0, sides(8, 4, 1, 4)},
                                           RoundedSidesCase{"Volume", 3, 5, 3, volumeCaps, sides(4, 8, 4, 4)},
                                           RoundedSidesCase{"Cube", 3, 3, 0, cubemapCaps, sides(4, 4, 1, 3)}),
                         [](const ::testing::TestParamInfo<RoundedSidesCase>& info) { return info.param.name; });

// Rounded up, such a side would pass what a UINT holds.
TEST_F(TextureFromFileTest, ASidePastTheLargestPowerOfTwoIsAnInvalidCall)
{
    // 0x80000000 still loads, as the WidestFile case shows; one more would round up to 2 to the
    // power of 32. This is an invalid call, not invalid data as for broken files.
    load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, ddsFile(0x80000001u, 1), D3DERR_INVALIDCALL);
    load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, ddsFile(1, 0xFFFFFFFFu), D3DERR_INVALIDCALL);
    load<IDirect3DVolumeTexture9>(D3DXCreateVolumeTextureFromFileInMemory, ddsFile(1, 1, 0, volumeCaps, 0x80000001u),
                                  D3DERR_INVALIDCALL);
}

TEST_F(TextureFromFileTest, BytesThatAreNoImageFailAndLeaveNoTexture)
{
    std::string text = "<model>not an image</model>";
    std::vector<unsigned char> notImage(text.begin(), text.end());
    std::vector<unsigned char> truncated = ddsFile(8, 8, 0, 0);
    // Cuts the file inside its header, which takes 128 bytes with the magic number.
    truncated.resize(100);
    std::vector<unsigned char> noWidth = ddsFile(0, 8, 0, 0);
    for (const auto& file : {notImage, truncated, noWidth})
        load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, file, D3DXERR_INVALIDDATA);
    std::vector<unsigned char> empty;
    // No bytes at all are told apart from bytes that are no image.
    load<IDirect3DTexture9>(D3DXCreateTextureFromFileInMemory, empty, D3DERR_INVALIDCALL);
}

TEST_F(TextureFromFileTest, CreationIsLoggedOnTheDevice)
{
    // Removes earlier entries, so that the log must consist of the one creation line.
    clearLog();
    std::vector<unsigned char> file = ddsFile(4, 4, 1, 0);
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, file.data(), static_cast<UINT>(file.size()), &texture), S_OK);
    // The line ends with the label of the texture made, so the check is done while the texture is
    // still alive.
    EXPECT_EQ(log(), std::vector<std::string>{"D3DXCreateTextureFromFileInMemory 192 -> " + label(texture)});
    texture->Release();
}

// A file and the complete info expected for it; the fields of expected are filled in the order
// D3DXIMAGE_INFO declares them.
struct ImageInfoCase
{
    const char* name;
    std::vector<unsigned char> file;
    D3DXIMAGE_INFO expected;
};

class ImageInfoTest : public ::testing::TestWithParam<ImageInfoCase>
{
};

// The file as it is: its own level count, not the chain a texture gets.
TEST_P(ImageInfoTest, TellsWhatTheFileHolds)
{
    const std::vector<unsigned char>& file = GetParam().file;
    D3DXIMAGE_INFO info = {};
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), static_cast<UINT>(file.size()), &info), S_OK);
    const D3DXIMAGE_INFO& expected = GetParam().expected;
    // Compares all fields at once. This works because the structure consists of 4-byte members
    // with no padding between them; the text after it shows the fields when they differ.
    EXPECT_EQ(std::memcmp(&info, &expected, sizeof(info)), 0)
        << info.Width << "x" << info.Height << "x" << info.Depth << ", " << info.MipLevels << " levels, format "
        << info.Format << ", type " << info.ResourceType << ", file " << info.ImageFileFormat;
}

// A level count of 0 in the file is reported as 1, and images that are not volumes have a depth of
// 1. The bitmap keeps its width of 3, which a texture made from it would round up to 4.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageInfoTest,
    ::testing::Values(
        ImageInfoCase{"Flat", ddsFile(16, 4, 0, 0), {16, 4, 1, 1, D3DFMT_A8R8G8B8, D3DRTYPE_TEXTURE, D3DXIFF_DDS}},
        ImageInfoCase{"FlatWithMipmaps",
                      ddsFile(256, 64, 3, 0, 0, "DXT5"),
                      {256, 64, 1, 3, D3DFMT_DXT5, D3DRTYPE_TEXTURE, D3DXIFF_DDS}},
        ImageInfoCase{"Volume",
                      ddsFile(8, 8, 0, volumeCaps, 4),
                      {8, 8, 4, 1, D3DFMT_A8R8G8B8, D3DRTYPE_VOLUMETEXTURE, D3DXIFF_DDS}},
        ImageInfoCase{"Cube",
                      ddsFile(32, 32, 6, cubemapCaps),
                      {32, 32, 1, 6, D3DFMT_A8R8G8B8, D3DRTYPE_CUBETEXTURE, D3DXIFF_DDS}},
        ImageInfoCase{"Bitmap", bmp(), {3, 2, 1, 1, D3DFMT_X8R8G8B8, D3DRTYPE_TEXTURE, D3DXIFF_BMP}}),
    [](const ::testing::TestParamInfo<ImageInfoCase>& info) { return info.param.name; });

TEST(ImageInfoRefusalTest, BytesThatAreNoImageAreInvalidDataAndNoBytesAnInvalidCall)
{
    std::string text = "<model>not an image</model>";
    D3DXIMAGE_INFO info = {};
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(text.data(), static_cast<UINT>(text.size()), &info),
              D3DXERR_INVALIDDATA);
    std::vector<unsigned char> file = ddsFile(8, 8);
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), 0, &info), D3DERR_INVALIDCALL);
    // The size is not zero here, so it is the null pointer that gets the call refused.
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(nullptr, 192, &info), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), static_cast<UINT>(file.size()), nullptr),
              D3DERR_INVALIDCALL);
}
