#pragma once

#include <cstddef>
#include <string>

// size bytes that differ from one offset to the next, so a misplaced chunk shows.
inline std::string patternBytes(std::size_t size, unsigned seed = 0)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 251 + seed) & 0xff);
    return bytes;
}
