/*
 * Hands the image file's data to the load shared with the other texture classes.
 */
#include "vidlay/OpenGL/OpenGLTexture2D.h"

namespace YarrimVidlay
{
OpenGLTexture2D::OpenGLTexture2D() {}

OpenGLTexture2D::~OpenGLTexture2D() {}

void OpenGLTexture2D::create(YarrimKeel::IBinaryData* data)
{
    load(data);
}
}
