/*
 * Holds a texel as four bytes and compares two of them channel by channel, alpha included.
 */
#pragma once

namespace YarrimTools
{
// One texel, 8 bits per channel.
struct Colour
{
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
};

inline bool operator==(Colour left, Colour right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
}
}
