#pragma once

#include <string>

#include "foundation/IList.h"
#include "foundation/List.h"
#include "vidlay/IVidlayEffectPass.h"
#include "vidlay/IVidlayRenderable.h"
#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

struct ID3DXEffect;

namespace YarrimVidlay
{
// What D3DX copies for a matrix: the 16 floats, never the size the effect
// declares, which may be larger than what the pointer leads to.
const unsigned int matrixBytes = sizeof(float) * 16;
static_assert(sizeof(VidlayMATRIX) == matrixBytes, "a matrix is its 16 floats");

// One pass of a D3DX effect: binds its render targets and the
// render-target textures it samples, then draws every renderable of its
// effect with the renderable's colour map and world matrix.
class Direct3D9EffectPass : public IVidlayEffectPass, public Direct3D9Resource
{
public:
    static const int maxRendertargetTextures = 16;

    Direct3D9EffectPass();
    virtual ~Direct3D9EffectPass();

    // texture is the address of a native texture pointer; the name is
    // copied. A 17th texture is refused with one line.
    void addRendertargetTexture(IVidlayTexture* texture, char* name) override;
    void addRendertarget(IVidlayRendertarget* target) override;
    // Nothing while the effect has no D3DX effect.
    void render() override;
    virtual void renderRenderables();

    int index() const;
    void index(int index);
    // A pass has no native object of its own: these do nothing.
    void create() {}
    void release() {}
    void preReset() {}
    void postReset() {}
    // The effect's field that holds its D3DX effect.
    void Effect(ID3DXEffect** effect);
    // The effect's list; the pass does not own it.
    void setRenderableList(YarrimCollections::IList<IVidlayRenderable>* list);
    // The render targets the pass binds, at indices 0 to count-1.
    unsigned int rendertargetCount();

protected:
    static bool setRendertargetsCallback(void* context, IVidlayRendertarget* target);
    static bool setRendertargetTexturesCallback(void* context, IVidlayTexture* texture);
    static bool traverseRenderables(void* context, IVidlayRenderable* renderable);

    // Device index of the next target while a pass binds its targets.
    static int _renderTargetIndex;

    int passIndex;
    YarrimCollections::IList<IVidlayRenderable>* renderables;
    YarrimCollections::List<IVidlayTexture>* rendertargetTextures;
    YarrimCollections::List<IVidlayRendertarget>* rendertargets;
    ID3DXEffect** effect;
    std::string textureNames[maxRendertargetTextures];
    int nameCursor;
};
}
