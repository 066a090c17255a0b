#pragma once

#include <cstddef>

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/D3DXImageInfo.h"

namespace YarrimD3D9
{

// What the header of an image file tells: a DDS file (2D, volume or cube
// map) or any other image format that stb_image recognises, read as 2D.
struct ImageHeader
{
    enum Shape
    {
        Flat,
        Volume,
        Cube
    };

    Shape shape = Flat;
    UINT width = 0;
    UINT height = 0;
    UINT depth = 1;
    D3DFORMAT format = D3DFMT_A8R8G8B8;
    // The mipmap levels the file stores; 1 for all but a DDS file.
    UINT levels = 1;
    D3DXIMAGE_FILEFORMAT fileFormat = D3DXIFF_DDS;

    // False for bytes that are no image.
    bool read(const void* data, std::size_t length);

private:
    bool readDds(const unsigned char* bytes, std::size_t length);
};

}   // namespace YarrimD3D9
