/*
 * Sets major version 4 and fallback minor 5 for OpenGL::isAvailable.
 */
#include "vidlay/OpenGL/OpenGL4.h"

namespace YarrimVidlay
{
OpenGL4::OpenGL4()
{
    majorVersion = 4;
    fallbackMinorVersion = 5;
}

OpenGL4::~OpenGL4() {}
}
