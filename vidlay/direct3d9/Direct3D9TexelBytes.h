#pragma once

#include <cstdint>

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
// What a texture is made as from an image file: a 2D texture takes the
// first slice or face of any image, a cube its six faces of the image's
// width.
enum class Direct3D9TextureKind
{
    Flat,
    Volume,
    Cube
};

// The bytes of texels in a texture of this kind that D3DX makes of the
// image with the default size and level count: the full mip chain of its
// sides rounded up to powers of two, in the image's format, compressed
// ones counted by their blocks. As large as 64 bits hold where it is larger.
std::uint64_t texelBytes(const D3DXIMAGE_INFO& image, Direct3D9TextureKind kind);
}
