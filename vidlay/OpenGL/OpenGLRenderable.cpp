/*
 * Supplies a renderable whose render call does nothing.
 */
#include "vidlay/OpenGL/OpenGLRenderable.h"

namespace YarrimVidlay
{
OpenGLRenderable::OpenGLRenderable() {}

OpenGLRenderable::~OpenGLRenderable() {}

void OpenGLRenderable::render() {}
}
