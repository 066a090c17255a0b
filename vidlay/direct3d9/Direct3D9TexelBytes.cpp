#include "vidlay/direct3d9/Direct3D9TexelBytes.h"

#include <algorithm>
#include <limits>

namespace YarrimVidlay
{
namespace
{
constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();

std::uint64_t product(std::uint64_t a, std::uint64_t b)
{
    return b != 0 && a > most / b ? most : a * b;
}

std::uint64_t sum(std::uint64_t a, std::uint64_t b)
{
    return a > most - b ? most : a + b;
}

// The bytes of a 4 x 4 block; 0 for a format of single texels.
std::uint64_t blockBytes(D3DFORMAT format)
{
    switch (format)
    {
        case D3DFMT_DXT1:
            return 8;
        case D3DFMT_DXT2:
        case D3DFMT_DXT3:
        case D3DFMT_DXT4:
        case D3DFMT_DXT5:
            return 16;
        default:
            return 0;
    }
}

// Every other format takes 4 bytes a texel, and so do 24-bit and palette
// images: D3DX makes them 32-bit textures.
std::uint64_t bytesPerTexel(D3DFORMAT format)
{
    switch (format)
    {
        case D3DFMT_R3G3B2:
        case D3DFMT_A8:
        case D3DFMT_L8:
        case D3DFMT_A4L4:
            return 1;
        case D3DFMT_R5G6B5:
        case D3DFMT_X1R5G5B5:
        case D3DFMT_A1R5G5B5:
        case D3DFMT_A4R4G4B4:
        case D3DFMT_A8R3G3B2:
        case D3DFMT_X4R4G4B4:
        case D3DFMT_A8P8:
        case D3DFMT_A8L8:
        case D3DFMT_V8U8:
        case D3DFMT_L6V5U5:
        case D3DFMT_L16:
        case D3DFMT_R16F:
        case D3DFMT_CxV8U8:
        case D3DFMT_UYVY:
        case D3DFMT_YUY2:
        case D3DFMT_R8G8_B8G8:
        case D3DFMT_G8R8_G8B8:
            return 2;
        case D3DFMT_A16B16G16R16:
        case D3DFMT_Q16W16V16U16:
        case D3DFMT_A16B16G16R16F:
        case D3DFMT_G32R32F:
            return 8;
        case D3DFMT_A32B32G32R32F:
            return 16;
        default:
            return 4;
    }
}

// D3DX makes every side of an image, left at its default, the power of
// two at or above it.
std::uint64_t roundedUp(std::uint64_t side)
{
    std::uint64_t rounded = 1;
    while (rounded < side)
        rounded <<= 1;
    return rounded;
}

std::uint64_t levelSide(std::uint64_t side, unsigned level)
{
    return std::max<std::uint64_t>(side >> level, 1);
}
}

std::uint64_t texelBytes(const D3DXIMAGE_INFO& image, Direct3D9TextureKind kind)
{
    const std::uint64_t width = roundedUp(image.Width);
    const std::uint64_t height = roundedUp(kind == Direct3D9TextureKind::Cube ? image.Width : image.Height);
    const std::uint64_t depth = kind == Direct3D9TextureKind::Volume ? roundedUp(image.Depth) : 1;
    const std::uint64_t block = blockBytes(image.Format);
    std::uint64_t bytes = 0;
    // Down to a level of 1 x 1 x 1, the documented default, volumes too:
    // Wine makes a volume of only the levels its file stores.
    for (unsigned level = 0; (std::max({width, height, depth}) >> level) > 0; ++level)
    {
        const std::uint64_t levelWidth = levelSide(width, level), levelHeight = levelSide(height, level);
        const std::uint64_t slice = block ? product(product((levelWidth + 3) / 4, (levelHeight + 3) / 4), block)
                                          : product(product(levelWidth, levelHeight), bytesPerTexel(image.Format));
        bytes = sum(bytes, product(slice, levelSide(depth, level)));
    }
    return kind == Direct3D9TextureKind::Cube ? product(bytes, 6) : bytes;
}
}
