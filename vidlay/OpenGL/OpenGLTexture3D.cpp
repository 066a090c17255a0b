/*
 * Forwards create to the inherited load, with no step particular to volumes.
 */
#include "vidlay/OpenGL/OpenGLTexture3D.h"

namespace YarrimVidlay
{
OpenGLTexture3D::OpenGLTexture3D() {}

OpenGLTexture3D::~OpenGLTexture3D() {}

void OpenGLTexture3D::create(YarrimKeel::IBinaryData* data)
{
    load(data);
}
}
