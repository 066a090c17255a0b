#pragma once

#include <string>

#include "platform/direct3d9/D3D9Types.h"

namespace YarrimD3D9
{

// What a stand-in texture was made as.
struct TextureInfo
{
    std::string kind;
    UINT width = 0;
    UINT height = 0;
    UINT depth = 0;
    UINT levels = 0;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    DWORD usage = 0;
    D3DPOOL pool = D3DPOOL_DEFAULT;
};

// Implemented by the three texture kinds.
class DescribedTexture
{
public:
    virtual TextureInfo info() const = 0;

protected:
    ~DescribedTexture() = default;
};

}   // namespace YarrimD3D9
