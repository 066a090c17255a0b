/*
 * Draws an effect's renderables in list order, but some places behind the walk, so that the memory
 * a draw reads can be prefetched. traverseRenderables queues each renderable in a Drawing, moves
 * the waiting ones through the stages of fetchAhead and draws the oldest when the queue is full;
 * drawRenderables then empties the queue. The renderable list and the program are borrowed through
 * setRenderableList and Effect, and without a list nothing is drawn.
 */
#include "vidlay/OpenGL/OpenGLEffectPass.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>

#include "foundation/keel/Prefetch.h"
#include "vidlay/NotImplemented.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"
#include "vidlay/VidlayEffectParameter.h"
#include "vidlay/VidlayMATRIX.h"

namespace YarrimVidlay
{
namespace
{
// Records are read by position: 0 the colour texture, 3 the world matrix.
const int colourTextureRecord = 0;
const int worldMatrixRecord = 3;
// What a renderable keeps beside its interface (a model: its parameter
// records' address, its surface and its render buffer) lies within these bytes.
const std::size_t renderableBytes = 192;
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
    // The count before appending is the texture's position, so texture and name share an index.
    // Slots 0 to 15 exist; a 17th texture would get slot 16.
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
    // Used when the pass was linked to no program. It has to outlive the loop below, because
    // drawing points to it.
    const OpenGLProgram unlinked;
    Drawing drawing = {program ? program : &unlinked, false, 0, {}, 0};
    renderables->traverse(&drawing, traverseRenderables);
    // The walk ends with up to three renderables still undrawn.
    while (drawing.pendingCount > 0)
        drawFirstPending(drawing);
}

bool OpenGLEffectPass::traverseRenderables(void* context, IVidlayRenderable* renderable)
{
    Drawing& drawing = *static_cast<Drawing*>(context);
    // Walking A, B, C, D: when D arrives, A is drawn, B gets stage 2, C stage 1 and D stage 0.
    // Drawing first leaves at most two waiting, so the new entry fits and no stage exceeds 2.
    if (drawing.pendingCount == drawLag)
        drawFirstPending(drawing);
    // Each pending renderable is one stage further on than the one walked after it.
    for (int i = 0; i < drawing.pendingCount; ++i)
        fetchAhead(drawing.pending[i], drawing.pendingCount - i);
    Pending& walked = drawing.pending[drawing.pendingCount++];
    walked = {renderable, nullptr, false};
    fetchAhead(walked, 0);
    return true;
}

void OpenGLEffectPass::fetchAhead(Pending& pending, int stage)
{
    if (stage == 0)
    {
        YarrimKeel::prefetch(pending.renderable, renderableBytes);
    }
    else if (stage == 1)
    {
        unsigned int count = 0;
        pending.renderable->getEffectParameter(pending.parameters, count);
        // Set even when the answer is null, so drawFirstPending does not ask again. The records
        // must stay valid until this renderable's own draw, and an earlier one may be drawn in
        // between.
        pending.asked = true;
        if (pending.parameters)
            YarrimKeel::prefetch(pending.parameters, (worldMatrixRecord + 1) * sizeof(VidlayEffectParameter));
    }
    else if (pending.parameters)
    {
        if (const void* texture = pending.parameters[colourTextureRecord].value)
            YarrimKeel::prefetch(texture);
        if (const void* world = pending.parameters[worldMatrixRecord].value)
            YarrimKeel::prefetch(world, sizeof(VidlayMATRIX));
    }
}

void OpenGLEffectPass::drawFirstPending(Drawing& drawing)
{
    // Copied out because the shift overwrites slot 0. std::copy permits this overlap, as its
    // target starts before its source.
    Pending first = drawing.pending[0];
    std::copy(drawing.pending + 1, drawing.pending + drawing.pendingCount, drawing.pending);
    drawing.pendingCount -= 1;
    // True for the last renderable of a walk, as none came after it to move it on to stage 1.
    if (!first.asked)
    {
        unsigned int count = 0;
        first.renderable->getEffectParameter(first.parameters, count);
    }
    // Without parameters the renderable draws with what is bound.
    if (first.parameters)
        bindParameters(drawing, first.parameters);
    first.renderable->render();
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
    // Textures 5, 5, 7 cause two binds. started forces the first one, since a first name of 0
    // would equal the initial drawing.texture while another texture may still be bound.
    if (!drawing.started || texture != drawing.texture)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        CHECK_GL_ERROR();
        drawing.texture = texture;
        drawing.started = true;
    }
    // Uploaded for each renderable that has records, which must number at least four for position
    // 3 to exist.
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
