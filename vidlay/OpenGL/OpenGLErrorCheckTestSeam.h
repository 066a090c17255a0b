#pragma once

#include <cstdint>

namespace YarrimVidlay
{
// For tests: the clock, in milliseconds, that the GL error check reads in
// place of the steady clock; null gives the real clock back.
void useOpenGLErrorClockForTests(std::int64_t (*clockMilliseconds)());
}
