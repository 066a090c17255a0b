#pragma once

#include <string>

#include "foundation/Container.h"
#include "foundation/List.h"
#include "vidlay/IVidlayEffect.h"
#include "vidlay/direct3d9/Direct3D9EffectPass.h"
#include "vidlay/direct3d9/Direct3D9EffectPassFullscreenQuad.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

struct ID3DXEffect;

namespace YarrimVidlay
{
// A D3DX effect with its passes and the renderables registered with it.
// render runs the effect's current technique over the ordinary passes.
class Direct3D9Effect : public IVidlayEffect, public Direct3D9Resource
{
public:
    Direct3D9Effect();
    virtual ~Direct3D9Effect();

    // The D3DX effect; null before create and after release.
    void* get() override;
    void release() override;
    // Compiles the effect file's contents through the GPU, in place of
    // any D3DX effect compiled before.
    void create(YarrimKeel::IBinaryData* file) override;
    // A renderable added twice is drawn twice.
    void addRenderable(IVidlayRenderable* renderable) override;
    // Removes the first occurrence.
    void removeRenderable(IVidlayRenderable* renderable) override;
    void clearRenderables() override;
    // Nothing without a D3DX effect. Each pass draws into the targets it
    // names, or into the back buffer when it names none; once the passes
    // have run, the back buffer is render target 0 again.
    void render() override;
    // Null when the pass pool is full.
    IVidlayEffectPass* createPass() override;
    IVidlayEffectPass* createPassFullscreenQuad() override;
    void setCameraMatrix(VidlayMATRIX* matrix) override;
    void Name(std::string name) override;

private:
    static bool traversePasses(void* context, Direct3D9EffectPass* pass);
    // Numbers the new pass and ties it to this effect and its GPU.
    IVidlayEffectPass* setUpPass(Direct3D9EffectPass* pass);

    ID3DXEffect* d3dxEffect;
    YarrimCollections::Container<Direct3D9EffectPass>* passes;
    YarrimCollections::Container<Direct3D9EffectPassFullscreenQuad>* fullscreenQuadPasses;
    YarrimCollections::List<IVidlayRenderable>* renderables;
    VidlayMATRIX* cameraMatrix;
    std::string name;
    // The render targets the last pass of the running render bound.
    unsigned int boundRendertargets;
};
}
