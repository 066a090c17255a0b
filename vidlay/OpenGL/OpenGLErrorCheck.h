#pragma once

#include <cstdint>

namespace YarrimVidlay
{
// What one check site has printed, so that an error repeating there
// prints at most once a second: a fault in every frame must not fill
// the disk. Zero is a site that has printed nothing.
struct OpenGLErrorSite
{
    bool printed;
    std::int64_t lastPrint;   // steady-clock milliseconds
    std::uint64_t unprinted;   // errors since the last print that printed none
};

// Reads the GL error flag once; a raised flag becomes one line on
// std::cout naming the site, unless the site printed less than a second
// ago: then it is counted, and the next line tells the count. Never
// throws, changes no GL state.
void checkOpenGLError(OpenGLErrorSite& site, const char* file, int line);
}

// Placed right after a GL call (or an SDL call on the context) so the
// report names the source file and line of that call; each site keeps
// its own count.
#define CHECK_GL_ERROR()                                                                                               \
    do                                                                                                                 \
    {                                                                                                                  \
        static ::YarrimVidlay::OpenGLErrorSite glErrorSite;                                                            \
        ::YarrimVidlay::checkOpenGLError(glErrorSite, __FILE__, __LINE__);                                             \
    } while (false)
