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
    glUseProgram(program ? program->name : 0);
    CHECK_GL_ERROR();
    drawRenderables();
}

void OpenGLEffectPass::drawRenderables()
{
    if (!renderables)
        return;
    const OpenGLProgram unlinked;
    Drawing drawing = {program ? program : &unlinked, false, 0};
    renderables->traverse(&drawing, traverseRenderables);
}

bool OpenGLEffectPass::traverseRenderables(void* context, IVidlayRenderable* renderable)
{
    Drawing& drawing = *static_cast<Drawing*>(context);
    VidlayEffectParameter* parameters = nullptr;
    unsigned int count = 0;
    renderable->getEffectParameter(parameters, count);

    // Without parameters the renderable draws with what is bound.
    if (parameters)
        bindParameters(drawing, parameters);
    renderable->render();
    return true;
}

void OpenGLEffectPass::bindParameters(Drawing& drawing, const VidlayEffectParameter* parameters)
{
    // Set once a pass: renderables only bind their vertex input, so the
    // sampler, the unit and a texture shared by neighbours stay put.
    GLuint texture = OpenGLResource::nameAt(parameters[colourTextureRecord].value);
    if (!drawing.started)
    {
        glUniform1i(drawing.program->colorMap, 0);
        CHECK_GL_ERROR();
        glActiveTexture(GL_TEXTURE0);
        CHECK_GL_ERROR();
    }
    if (!drawing.started || texture != drawing.texture)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        CHECK_GL_ERROR();
        drawing.texture = texture;
        drawing.started = true;
    }
    glUniformMatrix4fv(drawing.program->matWorld, 1, GL_FALSE,
                       static_cast<const GLfloat*>(parameters[worldMatrixRecord].value));
    CHECK_GL_ERROR();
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

void OpenGLEffectPass::Effect(const OpenGLProgram* program)
{
    this->program = program;
}

void OpenGLEffectPass::create(YarrimKeel::IBinaryData*) {}

void OpenGLEffectPass::preReset() {}

void OpenGLEffectPass::postReset() {}

void* OpenGLEffectPass::get()
{
    throwNotImplemented();
}

void OpenGLEffectPass::release()
{
    throwNotImplemented();
}
}
