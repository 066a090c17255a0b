#pragma once

namespace YarrimVidlay
{
// Reads the GL error flag once; a raised flag becomes one line on
// std::cout naming the site. Never throws, changes no state.
void checkOpenGLError(const char* file, int line);
}

// Placed right after a GL call (or an SDL call on the context) so the
// report names the source file and line of that call.
#define CHECK_GL_ERROR() ::YarrimVidlay::checkOpenGLError(__FILE__, __LINE__)
