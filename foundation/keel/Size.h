/*
 * Pair of signed 32-bit extents; a local "Size s;" leaves both unset, "Size s{};" zeroes them.
 */
#pragma once

#include <cstdint>

namespace YarrimKeel
{

struct Size
{
    std::int32_t width;
    std::int32_t height;
};

}   // namespace YarrimKeel
