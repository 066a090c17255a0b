/*
 * Forwards create to the inherited load, with no step particular to cubes.
 */
#include "vidlay/OpenGL/OpenGLTextureCube.h"

namespace YarrimVidlay
{
OpenGLTextureCube::OpenGLTextureCube() {}

OpenGLTextureCube::~OpenGLTextureCube() {}

void OpenGLTextureCube::create(YarrimKeel::IBinaryData* data)
{
    load(data);
}
}
