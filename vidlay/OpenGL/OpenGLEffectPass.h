#pragma once

#include "foundation/IList.h"
#include "foundation/List.h"
#include "foundation/keel/IBinaryData.h"
#include "vidlay/IVidlayEffectPass.h"
#include "vidlay/IVidlayRenderable.h"
#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/OpenGL/OpenGLProgram.h"
#include "vidlay/OpenGL/OpenGLResource.h"
#include "vidlay/VidlayEffectParameter.h"

namespace YarrimVidlay
{
// One pass of an OpenGL effect: draws every renderable of its effect with
// whatever program the effect holds at that moment. Render targets and
// their textures are kept but never bound: OpenGL draws into the window.
class OpenGLEffectPass : public IVidlayEffectPass, public OpenGLResource
{
public:
    OpenGLEffectPass();
    virtual ~OpenGLEffectPass();
    // Copies would share the owned lists and destroy them twice.
    OpenGLEffectPass(const OpenGLEffectPass&) = delete;
    OpenGLEffectPass& operator=(const OpenGLEffectPass&) = delete;

    // name is kept as the caller's pointer; textures past the 16th are
    // ignored.
    void addRendertargetTexture(IVidlayTexture* texture, char* name) override;
    void addRendertarget(IVidlayRendertarget* target) override;
    // Binds the effect's program, then draws.
    void render() override;
    // Draws every renderable with the effect's program, which the caller has
    // bound.
    void drawRenderables();

    void index(int index);
    int index() const;
    // The effect's list; the pass does not own it.
    void setRenderableList(YarrimCollections::IList<IVidlayRenderable>* list);
    // Links the pass to the program of its effect.
    void Effect(const OpenGLProgram* program);
    // A pass has nothing of its own to create or to keep across a reset.
    void create(YarrimKeel::IBinaryData* data);
    void preReset();
    void postReset();

private:
    void* get() override;
    void release() override;

    // What one walk over the renderables has bound so far.
    struct Drawing
    {
        const OpenGLProgram* program;
        bool started;
        unsigned int texture;
    };
    static bool traverseRenderables(void* context, IVidlayRenderable* renderable);
    static void bindParameters(Drawing& drawing, const VidlayEffectParameter* parameters);

    static const int maxRendertargetTextures = 16;

    int passIndex;
    YarrimCollections::IList<IVidlayRenderable>* renderables;
    YarrimCollections::List<IVidlayTexture>* rendertargetTextures;
    YarrimCollections::List<IVidlayRendertarget>* rendertargets;
    char* rendertargetTextureNames[maxRendertargetTextures];
    const OpenGLProgram* program;
};
}
