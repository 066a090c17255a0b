/*
 * Defines an empty constructor and destructor; the class holds no state.
 */
#include "vidlay/OpenGL/OpenGLVertexDeclaration.h"

namespace YarrimVidlay
{
OpenGLVertexDeclaration::OpenGLVertexDeclaration() {}

OpenGLVertexDeclaration::~OpenGLVertexDeclaration() {}
}
