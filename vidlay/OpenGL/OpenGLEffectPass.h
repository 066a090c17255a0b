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

    // The walk draws each renderable this many places behind the one it has
    // reached and meanwhile fetches what the coming draws read: with a
    // texture per model the driver's work between two draws pushes the
    // models' objects out of the caches, and every draw would wait on memory.
    static const int drawLag = 3;
    // A renderable walked past and not drawn yet.
    struct Pending
    {
        IVidlayRenderable* renderable;
        VidlayEffectParameter* parameters;
        bool asked;   // parameters taken from the renderable
    };
    // What one walk over the renderables has bound so far, and what it has
    // walked past.
    struct Drawing
    {
        const OpenGLProgram* program;
        bool started;
        unsigned int texture;
        Pending pending[drawLag];   // in walk order: the first is drawn next
        int pendingCount;
    };
    static bool traverseRenderables(void* context, IVidlayRenderable* renderable);
    // Stage 0 fetches the renderable, 1 its parameter records, 2 the colour
    // texture's name and the world matrix they point at.
    static void fetchAhead(Pending& pending, int stage);
    static void drawFirstPending(Drawing& drawing);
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
