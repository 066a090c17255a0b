/*
 * Wraps a vertex array object: after create, the bindings made between startRecording and
 * endRecording are stored in it.
 */
#include "vidlay/OpenGL/OpenGLRenderbuffer.h"

#include <GL/glew.h>

#include "vidlay/OpenGL/OpenGLErrorCheck.h"

namespace YarrimVidlay
{
OpenGLRenderbuffer::OpenGLRenderbuffer() {}

OpenGLRenderbuffer::~OpenGLRenderbuffer() {}

void* OpenGLRenderbuffer::get()
{
    return OpenGLResource::get();
}

void OpenGLRenderbuffer::release()
{
    glDeleteVertexArrays(1, &name);
    CHECK_GL_ERROR();
}

void OpenGLRenderbuffer::create()
{
    glGenVertexArrays(1, &name);
    CHECK_GL_ERROR();
}

void OpenGLRenderbuffer::startRecording()
{
    // Attribute setup and index buffer bindings made from here on land in this object.
    glBindVertexArray(name);
    CHECK_GL_ERROR();
}

void OpenGLRenderbuffer::endRecording()
{
    glBindVertexArray(0);
    CHECK_GL_ERROR();
}
}
