#include "vidlay/OpenGL/OpenGLBuffer.h"

#include <GL/glew.h>

#include "vidlay/OpenGL/OpenGLErrorCheck.h"

namespace YarrimVidlay
{
OpenGLBuffer::OpenGLBuffer()
    : size(0)
{
}

OpenGLBuffer::~OpenGLBuffer() {}

void OpenGLBuffer::create(YarrimKeel::IBinaryData* data)
{
    create(static_cast<unsigned int>(data->getContentSize()));
    fill(data->getContentAsChar());
}

void OpenGLBuffer::upload(unsigned int target, void* data)
{
    // The element array binding belongs to the bound vertex array object:
    // binding and unbinding with a model's object still bound would strip
    // its index buffer.
    glBindVertexArray(0);
    CHECK_GL_ERROR();
    glBindBuffer(target, name);
    CHECK_GL_ERROR();
    glBufferData(target, size, data, GL_STATIC_DRAW);
    CHECK_GL_ERROR();
    glBindBuffer(target, 0);
    CHECK_GL_ERROR();
}

void OpenGLBuffer::deleteBuffer()
{
    glDeleteBuffers(1, &name);
    CHECK_GL_ERROR();
    name = 0xFFFFFFFF;
}
}
