#include "vidlay/OpenGL/OpenGLErrorCheck.h"

#include <GL/glew.h>

#include <iostream>

namespace YarrimVidlay
{
void checkOpenGLError(const char* file, int line)
{
    GLenum code = glGetError();
    if (code == GL_NO_ERROR)
        return;
    // GLEW's text for the number, not a GL error name: two errors are
    // told apart by their sites.
    std::cout << "OpenGL Error " << reinterpret_cast<const char*>(glewGetErrorString(code)) << " in File " << file
              << " Line " << line << std::endl;
}
}
