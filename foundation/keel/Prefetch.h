#pragma once

#include <cstddef>

namespace YarrimKeel
{
// Asks for the cache line that holds address ahead of its use. Only a hint:
// it never faults, so any address will do.
inline void prefetch(const void* address)
{
    __builtin_prefetch(address);
}

// The same for every cache line of [address, address + bytes).
inline void prefetch(const void* address, std::size_t bytes)
{
    const std::size_t line = 64;
    const char* first = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += line)
        __builtin_prefetch(first + offset);
    // The range need not start on a line: its last byte may lie one line on.
    if (bytes > 0)
        __builtin_prefetch(first + bytes - 1);
}
}   // namespace YarrimKeel
