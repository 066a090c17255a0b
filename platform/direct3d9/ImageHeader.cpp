/*
 * Reads an image's shape, size, format and file type from its header without decoding pixels. The
 * read method sends data that starts with the DDS mark to readDds and leaves the rest to
 * stb_image. Fields are filled in as parsing goes on, so their values mean something only after a
 * true result.
 */
#include "platform/direct3d9/ImageHeader.h"

#include <climits>
#include <cstring>

#include <stb/stb_image.h>

namespace YarrimD3D9
{

namespace
{

const std::size_t ddsHeaderLength = 128;
const DWORD ddsAlphaPixelsFlag = 0x1;
const DWORD ddsFourCCFlag = 0x4;
const DWORD ddsCubemapCaps = 0x200;
const DWORD ddsVolumeCaps = 0x200000;

// Copies the bytes because the offset need not be aligned for a DWORD. The caller must make sure
// that offset + 4 lies within the data.
DWORD word(const unsigned char* bytes, std::size_t offset)
{
    DWORD value;
    std::memcpy(&value, bytes + offset, sizeof(value));
    return value;
}

// Told by the first bytes; stb_image reads TGA files by no signature.
D3DXIMAGE_FILEFORMAT fileFormatOf(const unsigned char* bytes, std::size_t length)
{
    if (length >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return D3DXIFF_BMP;
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        return D3DXIFF_JPG;
    if (length >= 4 && std::memcmp(bytes, "\x89PNG", 4) == 0)
        return D3DXIFF_PNG;
    if (length >= 2 && bytes[0] == '#' && bytes[1] == '?')
        return D3DXIFF_HDR;
    if (length >= 2 && bytes[0] == 'P' && (bytes[1] == '5' || bytes[1] == '6'))
        return D3DXIFF_PPM;
    return D3DXIFF_TGA;
}

}   // namespace

bool ImageHeader::read(const void* data, std::size_t length)
{
    if (!data || length == 0)
        return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (length >= 4 && std::memcmp(bytes, "DDS ", 4) == 0)
        return readDds(bytes, length);
    int x = 0, y = 0, components = 0;
    // stb_image takes the length as an int, so a longer block is refused before the cast could
    // change its value.
    if (length > static_cast<std::size_t>(INT_MAX) ||
        !stbi_info_from_memory(bytes, static_cast<int>(length), &x, &y, &components) || x <= 0 || y <= 0)
        return false;
    shape = Flat;
    width = static_cast<UINT>(x);
    height = static_cast<UINT>(y);
    // In stb_image, 2 components are grey with alpha and 4 are RGB with alpha; 1 and 3 carry no
    // alpha.
    format = components == 4 || components == 2 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    fileFormat = fileFormatOf(bytes, length);
    return true;
}

bool ImageHeader::readDds(const unsigned char* bytes, std::size_t length)
{
    // The 4-byte mark and the 124-byte header make 128 bytes, so this check keeps every offset
    // read below in range.
    if (length < ddsHeaderLength || word(bytes, 4) != 124)
        return false;
    height = word(bytes, 12);
    width = word(bytes, 16);
    DWORD caps2 = word(bytes, 112);
    if (width == 0 || height == 0)
        return false;
    // The cube flag is tested first, so a file with both flags counts as a cube map.
    shape = (caps2 & ddsCubemapCaps) ? Cube : (caps2 & ddsVolumeCaps) ? Volume : Flat;
    // Only a volume takes its stored depth, and a stored 0 becomes 1, as it does for the levels
    // below.
    depth = shape == Volume && word(bytes, 24) ? word(bytes, 24) : 1;
    levels = word(bytes, 28) ? word(bytes, 28) : 1;
    fileFormat = D3DXIFF_DDS;

    DWORD pixelFlags = word(bytes, 80);
    DWORD fourCC = word(bytes, 84);
    if (pixelFlags & ddsFourCCFlag)
    {
        bool compressed = fourCC == D3DFMT_DXT1 || fourCC == D3DFMT_DXT3 || fourCC == D3DFMT_DXT5;
        // The DXT members of D3DFORMAT have their four-character codes as values, so the cast is
        // exact. Any other code is reported as A8R8G8B8.
        format = compressed ? static_cast<D3DFORMAT>(fourCC) : D3DFMT_A8R8G8B8;
    }
    else
    {
        format = (pixelFlags & ddsAlphaPixelsFlag) ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    }
    return true;
}

}   // namespace YarrimD3D9
