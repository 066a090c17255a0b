/*
 * Sets major version 3 and fallback minor 3 for OpenGL::isAvailable.
 */
#include "vidlay/OpenGL/OpenGL3.h"

namespace YarrimVidlay
{
OpenGL3::OpenGL3()
{
    majorVersion = 3;
    fallbackMinorVersion = 3;
}

OpenGL3::~OpenGL3() {}
}
