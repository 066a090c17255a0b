#pragma once

// Writers of small image files in the layouts that SOIL and stb_image
// read, for comparing the texture loader with SOIL's own load. Samples are
// given in file order (row by row from the file's first row, channels as
// the format stores them).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace GLTest
{
typedef std::vector<unsigned char> Bytes;

// count pattern bytes that differ from texel to texel and channel to channel.
inline Bytes patternBytes(size_t count, unsigned seed = 0)
{
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>((i + seed) * 73 + (i + seed) / 7 * 29 + 11);
    return bytes;
}

inline void appendLE(Bytes& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void appendBE(Bytes& file, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        file.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void append(Bytes& file, const Bytes& more)
{
    file.insert(file.end(), more.begin(), more.end());
}

inline std::uint32_t crc32(const unsigned char* bytes, size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void appendChunk(Bytes& png, const char* type, const Bytes& data)
{
    appendBE(png, static_cast<std::uint32_t>(data.size()), 4);
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    append(png, data);
    appendBE(png, crc32(&png[start], png.size() - start), 4);
}

// A zlib stream of stored (uncompressed) blocks.
inline Bytes storedZlib(const Bytes& data)
{
    Bytes stream = {0x78, 0x01};
    size_t at = 0;
    do
    {
        size_t length = std::min<size_t>(data.size() - at, 65535);
        stream.push_back(at + length == data.size() ? 1 : 0);
        appendLE(stream, static_cast<std::uint32_t>(length), 2);
        appendLE(stream, static_cast<std::uint32_t>(~length & 0xFFFF), 2);
        stream.insert(stream.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                      data.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < data.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : data)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    appendBE(stream, b << 16 | a, 4);
    return stream;
}

// A non-interlaced PNG; rows holds each row's packed samples (big-endian
// at 16 bits), without the filter byte. palette and transparency, when
// given, become PLTE and tRNS chunks.
inline Bytes pngOf(std::uint32_t width, std::uint32_t height, int depth, int colourType, const Bytes& rows,
                   const Bytes& palette = {}, const Bytes& transparency = {})
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBE(header, width, 4);
    appendBE(header, height, 4);
    header.push_back(static_cast<unsigned char>(depth));
    header.push_back(static_cast<unsigned char>(colourType));
    header.insert(header.end(), {0, 0, 0});
    appendChunk(png, "IHDR", header);
    if (!palette.empty())
        appendChunk(png, "PLTE", palette);
    if (!transparency.empty())
        appendChunk(png, "tRNS", transparency);
    size_t rowBytes = rows.size() / height;
    Bytes filtered;
    for (size_t row = 0; row < height; ++row)
    {
        filtered.push_back(row % 2);   // rows alternate between no filter and the sub filter
        size_t start = row * rowBytes;
        for (size_t i = 0; i < rowBytes; ++i)
        {
            unsigned char previous = 0;
            size_t step = std::max<size_t>(1, rowBytes / width);
            if (row % 2 && i >= step)
                previous = rows[start + i - step];
            filtered.push_back(static_cast<unsigned char>(rows[start + i] - previous));
        }
    }
    appendChunk(png, "IDAT", storedZlib(filtered));
    appendChunk(png, "IEND", {});
    return png;
}

// A BMP with the 40-byte header, or with the 108-byte one when masks holds
// the four channel masks. Rows are given from the file's first row, each
// bytesPerRow long; they are padded to four bytes here.
inline Bytes bmpOf(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression, const Bytes& rows,
                   const Bytes& palette = {}, const std::vector<std::uint32_t>& masks = {})
{
    std::uint32_t headerSize = masks.empty() ? 40 : 108;
    std::uint32_t rowsCount = static_cast<std::uint32_t>(height < 0 ? -height : height);
    size_t rowBytes = rows.size() / rowsCount, paddedRowBytes = (rowBytes + 3) / 4 * 4;
    std::uint32_t offset = 14 + headerSize + static_cast<std::uint32_t>(palette.size());
    std::uint32_t imageBytes = static_cast<std::uint32_t>(paddedRowBytes * rowsCount);
    Bytes bmp = {'B', 'M'};
    appendLE(bmp, offset + imageBytes, 4);
    appendLE(bmp, 0, 4);
    appendLE(bmp, offset, 4);
    appendLE(bmp, headerSize, 4);
    appendLE(bmp, static_cast<std::uint32_t>(width), 4);
    appendLE(bmp, static_cast<std::uint32_t>(height), 4);
    appendLE(bmp, 1, 2);
    appendLE(bmp, static_cast<std::uint32_t>(bits), 2);
    appendLE(bmp, compression, 4);
    appendLE(bmp, imageBytes, 4);
    appendLE(bmp, 2835, 4);
    appendLE(bmp, 2835, 4);
    appendLE(bmp, static_cast<std::uint32_t>(palette.size() / 4), 4);
    appendLE(bmp, 0, 4);
    for (std::uint32_t mask : masks)
        appendLE(bmp, mask, 4);
    if (!masks.empty())
        bmp.resize(14 + headerSize, 0);   // colour space, end points and gamma: none
    append(bmp, palette);
    for (std::uint32_t row = 0; row < rowsCount; ++row)
    {
        bmp.insert(bmp.end(), rows.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                   rows.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
        bmp.resize(bmp.size() + paddedRowBytes - rowBytes, 0);
    }
    return bmp;
}

// A TGA of type 1 (colour-mapped), 2 (true colour), 3 (grey) or their run-
// length forms 9 to 11, whose data is given as stored; descriptor 0x20
// stores it from the top row.
inline Bytes tgaOf(std::uint16_t width, std::uint16_t height, int type, int bits, int descriptor, const Bytes& data,
                   const Bytes& colourMap = {}, int mapBits = 0)
{
    Bytes tga = {0, static_cast<unsigned char>(colourMap.empty() ? 0 : 1), static_cast<unsigned char>(type)};
    appendLE(tga, 0, 2);
    appendLE(tga, colourMap.empty() ? 0 : static_cast<std::uint32_t>(colourMap.size() * 8 / mapBits), 2);
    tga.push_back(static_cast<unsigned char>(mapBits));
    appendLE(tga, 0, 4);   // origin
    appendLE(tga, width, 2);
    appendLE(tga, height, 2);
    tga.push_back(static_cast<unsigned char>(bits));
    tga.push_back(static_cast<unsigned char>(descriptor));
    append(tga, colourMap);
    append(tga, data);
    return tga;
}

// Run-length TGA data of texels of bytesPerTexel each: runs of repeated
// texels where the texels repeat, raw packets elsewhere.
inline Bytes tgaRuns(const Bytes& texels, size_t bytesPerTexel)
{
    Bytes data;
    size_t count = texels.size() / bytesPerTexel;
    for (size_t at = 0; at < count;)
    {
        size_t run = std::min<size_t>(3, count - at);
        bool repeat = at % 2 == 0;
        data.push_back(static_cast<unsigned char>((repeat ? 0x80 : 0) | (run - 1)));
        for (size_t k = 0; k < (repeat ? 1 : run); ++k)
            data.insert(data.end(), texels.begin() + static_cast<std::ptrdiff_t>((at + k) * bytesPerTexel),
                        texels.begin() + static_cast<std::ptrdiff_t>((at + k + 1) * bytesPerTexel));
        at += run;
    }
    return data;
}

// An 8-bit RGB(A) PSD; planes holds the channels one after the other, each
// width x height. Compression 1 packs every row as one literal run.
inline Bytes psdOf(std::uint32_t width, std::uint32_t height, int channels, int compression, const Bytes& planes)
{
    Bytes psd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
    appendBE(psd, static_cast<std::uint32_t>(channels), 2);
    appendBE(psd, height, 4);
    appendBE(psd, width, 4);
    appendBE(psd, 8, 2);
    appendBE(psd, 3, 2);   // RGB
    appendBE(psd, 0, 4);   // colour mode data
    appendBE(psd, 0, 4);   // image resources
    appendBE(psd, 0, 4);   // layers and masks
    appendBE(psd, static_cast<std::uint32_t>(compression), 2);
    if (compression == 0)
    {
        append(psd, planes);
        return psd;
    }
    for (std::uint32_t row = 0; row < height * static_cast<std::uint32_t>(channels); ++row)
        appendBE(psd, width + 1, 2);
    for (std::uint32_t row = 0; row < height * static_cast<std::uint32_t>(channels); ++row)
    {
        psd.push_back(static_cast<unsigned char>(width - 1));
        std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * width;
        psd.insert(psd.end(), planes.begin() + start, planes.begin() + start + width);
    }
    return psd;
}

// A Radiance HDR of flat (not run-length) RGBE texels, from the top row.
inline Bytes hdrOf(std::uint32_t width, std::uint32_t height, const Bytes& rgbe)
{
    std::string header =
        "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(height) + " +X " + std::to_string(width) + "\n";
    Bytes hdr(header.begin(), header.end());
    append(hdr, rgbe);
    return hdr;
}
}
