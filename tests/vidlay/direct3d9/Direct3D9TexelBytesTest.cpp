/*
 * Checks texelBytes against a table of images, each paired with the kind of texture to be made of
 * it and a byte count written out level by level. One loop turns each row into the image info D3DX
 * would report and compares the results.
 */
#include "vidlay/direct3d9/Direct3D9TexelBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
using YarrimVidlay::Direct3D9TextureKind;

struct TexelCase
{
    const char* name;
    UINT width, height, depth;
    D3DFORMAT format;
    Direct3D9TextureKind kind;
    // Written as the sum of the levels times the bytes per texel or block, and times six for a
    // cube.
    std::uint64_t bytes;
};

D3DXIMAGE_INFO image(const TexelCase& c)
{
    // The file's own level count does not matter: D3DX makes the chain.
    return {c.width, c.height, c.depth, 1, c.format, D3DRTYPE_TEXTURE, D3DXIFF_DDS};
}

// Every level down to 1 x 1 x 1 of the sides D3DX makes, each at its
// format's size.
TEST(Direct3D9TexelBytesTest, CountsTheFullChainOfTheKindInItsFormat)
{
    const Direct3D9TextureKind flat = Direct3D9TextureKind::Flat, volume = Direct3D9TextureKind::Volume,
                               cube = Direct3D9TextureKind::Cube;
    // For example, 100 x 35 becomes 128 x 64, which is 8192 texels, then 2048 and so on down to 2
    // x 1 and 1 x 1. DXT1 at 16 x 16 has 16 blocks, then 4, then 1, and the 2 x 2 and 1 x 1 levels
    // still take a whole block each. A flat texture ignores the image's depth, and a count that
    // does not fit ends at the largest value instead of wrapping round.
    const TexelCase cases[] = {
        {"bundled 64 x 64", 64, 64, 1, D3DFMT_A8R8G8B8, flat, (4096 + 1024 + 256 + 64 + 16 + 4 + 1) * 4},
        {"wide", 4, 2, 1, D3DFMT_X8R8G8B8, flat, (8 + 2 + 1) * 4},
        {"first slice of a volume", 4, 4, 4, D3DFMT_A8R8G8B8, flat, (16 + 4 + 1) * 4},
        {"volume", 4, 4, 2, D3DFMT_A8R8G8B8, volume, (32 + 4 + 1) * 4},
        {"volume deeper than wide", 1, 1, 4, D3DFMT_A8R8G8B8, volume, (4 + 2 + 1) * 4},
        {"six faces of the width", 4, 4, 1, D3DFMT_A8R8G8B8, cube, 6 * (16 + 4 + 1) * 4},
        {"DXT1 by blocks of 8 bytes", 16, 16, 1, D3DFMT_DXT1, flat, (16 + 4 + 1 + 1 + 1) * 8},
        {"DXT5 made 8 x 2, with part blocks", 6, 2, 1, D3DFMT_DXT5, flat, (2 + 1 + 1 + 1) * 16},
        {"sides rounded up to powers of two", 100, 35, 1, D3DFMT_A8R8G8B8, flat,
         (8192 + 2048 + 512 + 128 + 32 + 8 + 2 + 1) * 4},
        {"volume rounded up on every side", 3, 5, 3, D3DFMT_A8R8G8B8, volume, (128 + 16 + 2 + 1) * 4},
        {"cube of a side rounded up", 3, 3, 1, D3DFMT_A8R8G8B8, cube, 6 * (16 + 4 + 1) * 4},
        {"24-bit made 32-bit", 2, 2, 1, D3DFMT_R8G8B8, flat, (4 + 1) * 4},
        {"L8", 4, 4, 1, D3DFMT_L8, flat, 16 + 4 + 1},
        {"R5G6B5", 2, 1, 1, D3DFMT_R5G6B5, flat, (2 + 1) * 2},
        {"A16B16G16R16F", 2, 2, 1, D3DFMT_A16B16G16R16F, flat, (4 + 1) * 8},
        {"A32B32G32R32F", 1, 1, 1, D3DFMT_A32B32G32R32F, flat, 16},
        {"too large to count", 0xFFFFFFFFu, 0xFFFFFFFFu, 1, D3DFMT_A32B32G32R32F, cube,
         std::numeric_limits<std::uint64_t>::max()},
    };
    for (const TexelCase& c : cases)
        EXPECT_EQ(YarrimVidlay::texelBytes(image(c), c.kind), c.bytes) << c.name;
}
}
