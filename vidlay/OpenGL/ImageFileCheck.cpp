#include "vidlay/OpenGL/ImageFileCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "vidlay/OpenGL/DecodedImage.h"
#include "vidlay/OpenGL/HDRFileCheck.h"
#include "vidlay/OpenGL/JPEGFileCheck.h"
#include "vidlay/OpenGL/PNGFileCheck.h"
#include "vidlay/OpenGL/PSDFileCheck.h"
#include "vidlay/OpenGL/TGAFileCheck.h"

namespace YarrimVidlay
{
namespace
{
// What decoding one image may hold at once: far above any texture of a
// world, far below what exhausts the machine.
const std::uint64_t decodeByteBudget = std::uint64_t(256) << 20;

const unsigned long ddsHeaderSize = 128;   // "DDS " and the 124-byte header

const std::uint32_t headerNeeds = 0x1 | 0x2 | 0x4 | 0x1000;   // caps, height, width, pixel format
const std::uint32_t alphaPixels = 0x1;
const std::uint32_t fourCCFormat = 0x4;
const std::uint32_t rgbFormat = 0x40;
const std::uint32_t capsTexture = 0x1000;
const std::uint32_t capsMipmap = 0x400000;
const std::uint32_t caps2Cubemap = 0x200;

std::uint32_t readUInt32(const unsigned char* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

std::uint64_t blocks(std::uint64_t texels)
{
    return (texels + 3) / 4;
}

std::uint64_t atLeast1(std::uint64_t value)
{
    return std::max<std::uint64_t>(value, 1);
}

// width x height x bytesPerTexel, or more than the budget when the sides
// alone would overflow the product.
std::uint64_t texelBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bytesPerTexel)
{
    if (width > decodeByteBudget || height > decodeByteBudget)
        return decodeByteBudget + 1;
    return width * height * bytesPerTexel;
}

std::uint64_t powerOf2AtLeast(std::uint64_t value)
{
    std::uint64_t power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

// SOIL scales an image past the largest texture down from a copy of it
// stretched to the next powers of two up.
std::uint64_t scalingBytes(std::uint64_t width, std::uint64_t height, std::uint64_t channels, unsigned long largestSide)
{
    if (width <= largestSide && height <= largestSide)
        return 0;
    if (width > decodeByteBudget || height > decodeByteBudget)
        return decodeByteBudget + 1;
    return texelBytes(width, height, channels) + texelBytes(powerOf2AtLeast(width), powerOf2AtLeast(height), channels);
}

std::string emptyRefusal(std::uint64_t width, std::uint64_t height)
{
    return width == 0 || height == 0 ? "it has no texels" : "";
}

// The direct DDS loader uploads the file's size as it is; SOIL scales
// what it decodes itself down to the largest texture.
std::string sideRefusal(std::uint64_t width, std::uint64_t height, unsigned long largestSide)
{
    if (width > largestSide || height > largestSide)
        return std::to_string(width) + " x " + std::to_string(height) + " texels exceed the largest texture, " +
               std::to_string(largestSide) + " x " + std::to_string(largestSide);
    return "";
}

std::string memoryRefusal(std::uint64_t width, std::uint64_t height, std::uint64_t decodeBytes)
{
    if (decodeBytes > decodeByteBudget)
        return "decoding its " + std::to_string(width) + " x " + std::to_string(height) + " texels takes more than " +
               std::to_string(decodeByteBudget >> 20) + " MiB";
    return "";
}

std::string shortRefusal(std::uint64_t read, std::uint64_t held)
{
    return "it holds " + std::to_string(held) + " bytes of texels where the loader reads " + std::to_string(read);
}

// SOIL takes a DDS first with its direct loader, which uploads the file's
// levels as they are; what that loader refuses goes to SOIL's own
// stb_image, which decodes DXT1 to DXT5 and cube maps (stacking the six
// faces into one tall image) and reads without any bound. Both count
// bytes their own way, which the sums below repeat exactly.
struct DDSHeader
{
    explicit DDSHeader(const unsigned char* file)
        : flags(readUInt32(file + 8))
        , height(readUInt32(file + 12))
        , width(readUInt32(file + 16))
        , mipmapCount(readUInt32(file + 28))
        , formatSize(readUInt32(file + 76))
        , formatFlags(readUInt32(file + 80))
        , fourCC(file + 84)
        , bitCount(readUInt32(file + 88))
        , caps(readUInt32(file + 108))
        , caps2(readUInt32(file + 112))
        , headerSize(readUInt32(file + 4))
    {
    }

    // The checks both loaders make before they read texels.
    bool isReadable() const
    {
        return headerSize == 124 && (flags & headerNeeds) == headerNeeds && formatSize == 32 &&
               (formatFlags & (fourCCFormat | rgbFormat)) != 0 && (caps & capsTexture) != 0;
    }
    bool isCompressed() const { return (formatFlags & fourCCFormat) != 0; }
    bool isCube() const { return (caps2 & caps2Cubemap) != 0; }
    // Levels after the first, read only when the caps say there are any.
    std::uint64_t extraLevels() const { return (caps & capsMipmap) && mipmapCount > 1 ? mipmapCount - 1 : 0; }
    // The direct loader uploads DXT1, DXT3 and DXT5 only.
    bool isDirectFormat() const
    {
        return !isCompressed() || std::memcmp(fourCC, "DXT1", 4) == 0 || std::memcmp(fourCC, "DXT3", 4) == 0 ||
               std::memcmp(fourCC, "DXT5", 4) == 0;
    }
    // stb_image looks at the FourCC's last character alone: DXT1 to DXT5.
    int stbFamily() const { return fourCC[3] - '0'; }

    // Bytes per texel (uncompressed) or per 4 x 4 block (compressed).
    std::uint64_t unitBytes(int family) const
    {
        if (isCompressed())
            return family == 1 ? 8 : 16;
        return (formatFlags & alphaPixels) ? 4 : 3;
    }
    std::uint64_t firstLevelBytes(int family) const
    {
        if (isCompressed())
            return blocks(width) * blocks(height) * unitBytes(family);
        return std::uint64_t{width} * height * unitBytes(family);
    }
    // Both loaders size the further levels by halving the texel count
    // (compressed: the block count) and keeping at least one.
    std::uint64_t claimedLevelBytes(std::uint64_t level, int family) const
    {
        std::uint64_t shift = level + (isCompressed() ? 2 : 0);
        return atLeast1(width >> shift) * atLeast1(height >> shift) * unitBytes(family);
    }
    // What the direct loader then uploads for a level: compressed levels
    // round their blocks up, which can be more than it copied.
    std::uint64_t uploadedLevelBytes(std::uint64_t level, int family) const
    {
        std::uint64_t w = atLeast1(width >> level), h = atLeast1(height >> level);
        if (isCompressed())
            return blocks(w) * blocks(h) * unitBytes(family);
        return w * h * unitBytes(family);
    }

    std::uint32_t flags, height, width, mipmapCount, formatSize, formatFlags;
    const unsigned char* fourCC;
    std::uint32_t bitCount, caps, caps2, headerSize;
};

// Every level the header names, as both loaders count them: the direct
// loader copies them all and refuses a file that holds fewer bytes, which
// stb_image then has.
std::uint64_t namedLevelBytes(const DDSHeader& header, int family)
{
    std::uint64_t bytes = header.firstLevelBytes(family);
    for (std::uint64_t level = 1; level <= header.extraLevels(); ++level)
        bytes += header.claimedLevelBytes(level, family);
    return bytes;
}

std::uint64_t directUploadBytes(const DDSHeader& header, int family)
{
    std::uint64_t bytes = header.firstLevelBytes(family);
    for (std::uint64_t level = 1; level <= header.extraLevels(); ++level)
        bytes += header.uploadedLevelBytes(level, family);
    return bytes;
}

std::string stbRefusal(const DDSHeader& header, std::uint64_t held, unsigned long largestSide)
{
    int family = header.isCompressed() ? header.stbFamily() : 0;
    if (header.isCompressed() && (family < 1 || family > 5))
        return "its compression is not one the loader reads";
    std::uint64_t faces = header.isCube() && header.width == header.height ? 6 : 1;
    std::uint64_t width = header.width, height = header.height * faces;
    std::string tooLarge =
        memoryRefusal(width, height, texelBytes(width, height, 4) + scalingBytes(width, height, 4, largestSide));
    if (!tooLarge.empty())
        return tooLarge;
    // The last face's further levels are skipped, not read.
    std::uint64_t read = (faces - 1) * namedLevelBytes(header, family) + header.firstLevelBytes(family);
    return read > held ? shortRefusal(read, held) : "";
}

// Whether the direct loader takes the file; stb_image has what it refuses.
bool loadsDirectly(const DDSHeader& header, std::uint64_t held)
{
    int family = header.isCompressed() ? header.stbFamily() : 0;
    return header.isDirectFormat() && !header.isCube() && namedLevelBytes(header, family) <= held;
}

std::string ddsRefusal(const unsigned char* contents, unsigned long size, unsigned long largestSide)
{
    if (size < ddsHeaderSize)
        return "it is shorter than a DDS header";
    DDSHeader header(contents);
    if (!header.isReadable())
        return "its DDS header is not one the loader reads";
    if (!header.isCompressed() && header.bitCount != 24 && header.bitCount != 32)
        return "it has " + std::to_string(header.bitCount) + " bits per texel, the loader reads 24 or 32";
    std::string tooLarge = emptyRefusal(header.width, header.height);
    if (tooLarge.empty())
        tooLarge = memoryRefusal(header.width, header.height, texelBytes(header.width, header.height, 4));
    if (!tooLarge.empty())
        return tooLarge;
    // More levels than halving allows would shift the sizes past their
    // width in both loaders.
    std::uint64_t levels = 1, side = std::max(header.width, header.height);
    while (side >>= 1)
        ++levels;
    if (header.extraLevels() + 1 > levels)
        return "it claims " + std::to_string(header.extraLevels() + 1) + " mipmap levels, its size allows " +
               std::to_string(levels);

    std::uint64_t held = size - ddsHeaderSize;
    int family = header.isCompressed() ? header.stbFamily() : 0;
    if (loadsDirectly(header, held))
    {
        std::uint64_t copied = namedLevelBytes(header, family), uploaded = directUploadBytes(header, family);
        if (uploaded > copied)
            return "its mipmap levels take " + std::to_string(uploaded) + " bytes where the loader copies " +
                   std::to_string(copied);
        return sideRefusal(header.width, header.height, largestSide);
    }
    return stbRefusal(header, held, largestSide);
}

// What the decoders hold at once: the image at the file's sample depth,
// beside it what it is made from (a PNG's inflated rows, a JPEG's planes,
// a GIF's background and history), and the 8-bit image that deeper
// samples are converted to; then what SOIL takes to scale it.
std::uint64_t decodeBytes(const unsigned char* contents, unsigned long size, std::uint64_t width, std::uint64_t height,
                          std::uint64_t channels, std::uint64_t sampleBytes, unsigned long largestSide)
{
    std::uint64_t image = texelBytes(width, height, channels * sampleBytes);
    std::uint64_t beside = sampleBytes > 1 ? texelBytes(width, height, channels) : 0;
    if (isPNG(contents, size))
        beside = std::max(beside, image + height);
    else if (startsWith(contents, size, "\xFF\xD8"))
        beside = image;
    else if (startsWith(contents, size, "GIF8"))
        beside = texelBytes(width, height, 5);
    return std::max(image + beside,
                    texelBytes(width, height, channels) + scalingBytes(width, height, channels, largestSide));
}
}

std::uint32_t readBigEndian32(const unsigned char* contents, std::uint64_t size, std::uint64_t at)
{
    std::uint32_t value = 0;
    for (std::uint64_t i = at; i < at + 4; ++i)
        value = value << 8 | (i < size ? contents[i] : 0u);
    return value;
}

bool startsWith(const unsigned char* contents, unsigned long size, const char* magic)
{
    unsigned long length = std::strlen(magic);
    return contents && size >= length && std::memcmp(contents, magic, length) == 0;
}

bool isDDS(const unsigned char* contents, unsigned long size)
{
    return startsWith(contents, size, "DDS ");
}

std::string imageRefusal(const unsigned char* contents, unsigned long size, unsigned long largestSide)
{
    if (!contents || size == 0)
        return "it is empty";
    if (size > 0x7FFFFFFFul)
        return "it is larger than 2 GiB";
    if (isDDS(contents, size))
        return ddsRefusal(contents, size, largestSide);
    int width = 0, height = 0, channels = 0;
    if (!DecodedImage::readSize(contents, size, width, height, channels))
        return "it is not an image the loader reads";
    std::uint64_t w = static_cast<std::uint64_t>(width), h = static_cast<std::uint64_t>(height);
    std::string refusal = emptyRefusal(w, h);
    if (refusal.empty())
        refusal = memoryRefusal(w, h,
                                decodeBytes(contents, size, w, h, static_cast<std::uint64_t>(channels),
                                            static_cast<std::uint64_t>(DecodedImage::sampleBytes(contents, size)),
                                            largestSide));
    if (refusal.empty() && isHDR(contents, size))
        refusal = hdrRefusal(contents, size, w, h);
    if (refusal.empty() && isPNG(contents, size))
        refusal = pngRefusal(contents, size);
    if (refusal.empty())
        refusal = psdRefusal(contents, size);
    if (refusal.empty())
        refusal = tgaRefusal(contents, size);
    if (refusal.empty())
        refusal = jpegRefusal(contents, size);
    return refusal;
}

std::uint64_t imageTexelBytes(const unsigned char* contents, unsigned long size)
{
    if (isDDS(contents, size) && size >= ddsHeaderSize)
    {
        DDSHeader header(contents);
        if (loadsDirectly(header, size - ddsHeaderSize))
            return directUploadBytes(header, header.isCompressed() ? header.stbFamily() : 0);
        // stb_image decodes to four channels and stacks a cube map's faces.
        std::uint64_t faces = header.isCube() && header.width == header.height ? 6 : 1;
        return std::uint64_t{header.width} * header.height * faces * 4;
    }
    int width = 0, height = 0, channels = 0;
    if (!DecodedImage::readSize(contents, size, width, height, channels))
        return 0;
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
           static_cast<std::uint64_t>(channels);
}
}
