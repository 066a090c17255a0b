#include "vidlay/OpenGL/OpenGLEffectPass.h"

#include <GL/glew.h>

#include "vidlay/NotImplemented.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"
#include "vidlay/VidlayEffectParameter.h"

namespace YarrimVidlay
{
namespace
{
// Records are read by position: 0 the colour texture, 3 the world matrix.
const int colourTextureRecord = 0;
const int worldMatrixRecord = 3;
}

OpenGLEffectPass::OpenGLEffectPass()
    : passIndex(0)
    , renderables(nullptr)
    , rendertargetTextures(new YarrimCollections::List<IVidlayTexture>())
    , rendertargets(new YarrimCollections::List<IVidlayRendertarget>())
    , rendertargetTextureNames()
    , program(nullptr)
{
}

OpenGLEffectPass::~OpenGLEffectPass()
{
    delete rendertargetTextures;
    delete rendertargets;
}

void OpenGLEffectPass::addRendertargetTexture(IVidlayTexture* texture, char* name)
{
    int slot = rendertargetTextures->count();
    if (slot >= maxRendertargetTextures)
        return;
    rendertargetTextures->append(texture);
    rendertargetTextureNames[slot] = name;
}

void OpenGLEffectPass::addRendertarget(IVidlayRendertarget* target)
{
    rendertargets->append(target);
}

void OpenGLEffectPass::render()
{
    GLuint usedProgram = program ? *program : 0;
    glUseProgram(usedProgram);
    CHECK_GL_ERROR();
    if (renderables)
        renderables->traverse(&usedProgram, traverseRenderables);
}

bool OpenGLEffectPass::traverseRenderables(void* context, IVidlayRenderable* renderable)
{
    GLuint usedProgram = *static_cast<GLuint*>(context);
    VidlayEffectParameter* parameters = nullptr;
    unsigned int count = 0;
    renderable->getEffectParameter(parameters, count);

    GLint location = glGetUniformLocation(usedProgram, "ColorMap");
    CHECK_GL_ERROR();
    glUniform1i(location, 0);
    CHECK_GL_ERROR();
    glActiveTexture(GL_TEXTURE0);
    CHECK_GL_ERROR();
    glBindTexture(GL_TEXTURE_2D, OpenGLResource::nameAt(parameters[colourTextureRecord].value));
    CHECK_GL_ERROR();
    location = glGetUniformLocation(usedProgram, "matWorld");
    CHECK_GL_ERROR();
    glUniformMatrix4fv(location, 1, GL_FALSE, static_cast<const GLfloat*>(parameters[worldMatrixRecord].value));
    CHECK_GL_ERROR();

    renderable->render();
    return true;
}

void OpenGLEffectPass::index(int index)
{
    passIndex = index;
}

int OpenGLEffectPass::index() const
{
    return passIndex;
}

void OpenGLEffectPass::setRenderableList(YarrimCollections::IList<IVidlayRenderable>* list)
{
    renderables = list;
}

void OpenGLEffectPass::Effect(unsigned int* program)
{
    this->program = program;
}

void* OpenGLEffectPass::get()
{
    throwNotImplemented();
}

void OpenGLEffectPass::release()
{
    throwNotImplemented();
}
}
