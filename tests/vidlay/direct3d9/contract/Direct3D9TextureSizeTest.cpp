// The sizes D3DX gives the textures it makes of image files.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/keel/BinaryData.h"
#include "tests/vidlay/direct3d9/contract/PlatformGPUTest.h"
#include "tools/DdsImage.h"
#include "vidlay/direct3d9/Direct3D9TexelBytes.h"

// width and height are the sides written into the file, madeWidth and madeHeight those expected of
// level 0. name ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TextureSizeCase
{
    const char* name;
    unsigned width, height;
    UINT madeWidth, madeHeight;
};

class TextureSizeTest : public PlatformGPUTest, public ::testing::WithParamInterface<TextureSizeCase>
{
};

// Each side becomes the power of two at or above it, and the budget counts
// the texels of every level made so; the image info keeps the file's size.
TEST_P(TextureSizeTest, AnImageOfOtherSidesIsMadeAndCountedAtTheNextPowersOfTwo)
{
    const TextureSizeCase& c = GetParam();
    std::vector<unsigned char> file = YarrimTools::DdsImage(c.width, c.height).encode();
    YarrimKeel::BinaryData contents;
    contents.setContent(file.data());
    contents.setContentSize(file.size());
    D3DXIMAGE_INFO info = {};
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), static_cast<UINT>(file.size()), &info), D3D_OK);
    EXPECT_EQ(info.Width, c.width);
    EXPECT_EQ(info.Height, c.height);

    YarrimVidlay::IVidlayTexture* flat = factory->createTexture2D();
    flat->create(&contents);
    IDirect3DTexture9* native = static_cast<IDirect3DTexture9*>(static_cast<IUnknown*>(flat->get()));
    // Stops here with the texture's own refusal text, as the calls below go through native.
    ASSERT_NE(native, nullptr) << flat->refusal();
    D3DSURFACE_DESC top = {};
    ASSERT_EQ(native->GetLevelDesc(0, &top), D3D_OK);
    EXPECT_EQ(top.Width, c.madeWidth);
    EXPECT_EQ(top.Height, c.madeHeight);
    std::uint64_t bytes = 0;
    // Sums the levels the texture really has instead of working out their number. For the 6 x 4
    // image a full chain is 8 x 4, 4 x 2, 2 x 1 and 1 x 1, so 43 texels or 172 bytes.
    for (DWORD level = 0; level < native->GetLevelCount(); ++level)
    {
        D3DSURFACE_DESC made = {};
        ASSERT_EQ(native->GetLevelDesc(level, &made), D3D_OK);
        bytes += std::uint64_t{made.Width} * made.Height * 4;
    }
    // info still holds the file's sides, so texelBytes has to round them up itself to reach the
    // same sum.
    EXPECT_EQ(YarrimVidlay::texelBytes(info, YarrimVidlay::Direct3D9TextureKind::Flat), bytes);
    flat->release();
}

// 100 and 35 both have to grow; in the second case only 6 does, since 4 is a power of two already
// and must stay.
INSTANTIATE_TEST_SUITE_P(Images, TextureSizeTest,
                         ::testing::Values(TextureSizeCase{"BothSides", 100, 35, 128, 64},
                                           TextureSizeCase{"OneSide", 6, 4, 8, 4}),
                         [](const ::testing::TestParamInfo<TextureSizeCase>& info) { return info.param.name; });
