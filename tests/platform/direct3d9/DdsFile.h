/*
 * Lays out 192 bytes: magic word, header and 64 zero bytes of pixels, whatever size the header
 * claims. A fourCC, at least four readable bytes, replaces the uncompressed 32-bit format.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// The bytes of a DDS file: its header and a few bytes of pixels.
inline std::vector<unsigned char> ddsFile(std::uint32_t width, std::uint32_t height, std::uint32_t mipmaps = 0,
                                          std::uint32_t caps2 = 0, std::uint32_t depth = 0,
                                          const char* fourCC = nullptr)
{
    std::vector<unsigned char> bytes(128 + 64, 0);
    auto put = [&bytes](std::size_t offset, std::uint32_t value)
    { std::memcpy(bytes.data() + offset, &value, sizeof(value)); };
    std::memcpy(bytes.data(), "DDS ", 4);
    put(4, 124);
    // A mipmap count of 0 also leaves out the flag that declares the count field valid.
    put(8, 0x1007 | (mipmaps ? 0x20000 : 0));
    put(12, height);
    put(16, width);
    put(24, depth);
    put(28, mipmaps);
    put(76, 32);
    if (fourCC)
    {
        put(80, 0x4);
        std::memcpy(bytes.data() + 84, fourCC, 4);
    }
    else
    {
        put(80, 0x41);
        put(88, 32);
    }
    put(112, caps2);
    return bytes;
}
