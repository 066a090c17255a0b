/*
 * Reads GL's error flag after a call and prints a line for the calling site, with repeats held
 * back by a clock that tests can replace. The state lives in the caller's site record, so one
 * noisy site does not silence another.
 */
#include "vidlay/OpenGL/OpenGLErrorCheck.h"

#include <GL/glew.h>

#include <chrono>
#include <iostream>

#include "vidlay/OpenGL/OpenGLErrorCheckTestSeam.h"

namespace YarrimVidlay
{
namespace
{
const std::int64_t quietMilliseconds = 1000;

std::int64_t (*testClock)() = nullptr;

std::int64_t milliseconds()
{
    if (testClock)
        return testClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}

void useOpenGLErrorClockForTests(std::int64_t (*clockMilliseconds)())
{
    testClock = clockMilliseconds;
}

void checkOpenGLError(OpenGLErrorSite& site, const char* file, int line)
{
    GLenum code = glGetError();
    if (code == GL_NO_ERROR)
        return;
    std::int64_t now = milliseconds();
    // A site's first error prints whatever the clock reads. After a print at 5000 ms, an error at
    // 5999 is only counted and one at 6000 prints.
    if (site.printed && now - site.lastPrint < quietMilliseconds)
    {
        ++site.unprinted;
        return;
    }
    // GLEW's text for the number, not a GL error name: two errors are
    // told apart by their sites.
    std::cout << "OpenGL Error " << reinterpret_cast<const char*>(glewGetErrorString(code)) << " in File " << file
              << " Line " << line;
    // The error being printed is added: 2 held back give 3 times.
    if (site.unprinted)
        std::cout << " (" << site.unprinted + 1 << " times since the last line)";
    std::cout << std::endl;
    site.printed = true;
    site.lastPrint = now;
    site.unprinted = 0;
}
}
