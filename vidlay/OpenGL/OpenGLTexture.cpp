#include "vidlay/OpenGL/OpenGLTexture.h"

#include <GL/glew.h>
#include <SOIL/SOIL.h>

#include "vidlay/OpenGL/ImageFileCheck.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"

namespace YarrimVidlay
{
OpenGLTexture::OpenGLTexture() {}

OpenGLTexture::~OpenGLTexture() {}

void* OpenGLTexture::get()
{
    return OpenGLResource::get();
}

void OpenGLTexture::release()
{
    glDeleteTextures(1, &name);
    CHECK_GL_ERROR();
}

void OpenGLTexture::load(YarrimKeel::IBinaryData* data)
{
    const unsigned char* contents = data ? reinterpret_cast<const unsigned char*>(data->getContentAsChar()) : nullptr;
    unsigned long size = data ? data->getContentSize() : 0;
    name = isSafeImageFile(contents, size)
               ? SOIL_load_OGL_texture_from_memory(contents, static_cast<int>(size), SOIL_LOAD_AUTO, SOIL_CREATE_NEW_ID,
                                                   SOIL_FLAG_DDS_LOAD_DIRECT)
               : 0;
    CHECK_GL_ERROR();
}
}
