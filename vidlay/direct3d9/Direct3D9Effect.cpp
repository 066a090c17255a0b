/*
 * Manages a D3DX effect, the passes created for it and the list of renderables those passes draw.
 * Each render brackets the ordinary passes between Begin and End, and tracks how many render
 * targets the previous pass bound so that leftovers are unbound. Passes borrow the renderable list
 * and the effect field, so both belong to this object and must outlast them.
 */
#include "vidlay/direct3d9/Direct3D9Effect.h"

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/direct3d9/Direct3D9GPU.h"

namespace YarrimVidlay
{
Direct3D9Effect::Direct3D9Effect()
    : d3dxEffect(nullptr)
    , passes(new YarrimCollections::Container<Direct3D9EffectPass>())
    , fullscreenQuadPasses(new YarrimCollections::Container<Direct3D9EffectPassFullscreenQuad>())
    , renderables(new YarrimCollections::List<IVidlayRenderable>())
    , cameraMatrix(nullptr)
    , boundRendertargets(0)
{
    passes->setup(10, 1.0f);
    fullscreenQuadPasses->setup(10, 1.0f);
}

Direct3D9Effect::~Direct3D9Effect()
{
    release();
    delete passes;
    delete fullscreenQuadPasses;
    // Comes after the passes, which hold a pointer to this list.
    delete renderables;
}

void* Direct3D9Effect::get()
{
    return d3dxEffect;
}

void Direct3D9Effect::release()
{
    if (d3dxEffect)
        d3dxEffect->Release();
    d3dxEffect = nullptr;
}

void Direct3D9Effect::create(YarrimKeel::IBinaryData* file)
{
    release();
    // Starts as null, so if the GPU writes no effect, the field ends up null and render does
    // nothing.
    IVidlayEffect* created = nullptr;
    gpu->CreateEffect(file, created);
    d3dxEffect = reinterpret_cast<ID3DXEffect*>(created);
}

void Direct3D9Effect::addRenderable(IVidlayRenderable* renderable)
{
    renderables->append(renderable);
}

void Direct3D9Effect::removeRenderable(IVidlayRenderable* renderable)
{
    renderables->remove(renderable);
}

void Direct3D9Effect::clearRenderables()
{
    renderables->clear();
}

void Direct3D9Effect::render()
{
    if (!d3dxEffect)
        return;
    UINT techniquePasses = 0;
    d3dxEffect->Begin(&techniquePasses, 0);
    if (cameraMatrix)
        d3dxEffect->SetValue("matViewProj", cameraMatrix->getComponents(), matrixBytes);
    boundRendertargets = 0;
    passes->traverse(this, traversePasses);
    d3dxEffect->End();
    if (boundRendertargets > 0)
        static_cast<Direct3D9GPU*>(gpu)->restoreBackbuffer(0, boundRendertargets);
}

bool Direct3D9Effect::traversePasses(void* context, Direct3D9EffectPass* pass)
{
    Direct3D9Effect* effect = static_cast<Direct3D9Effect*>(context);
    effect->d3dxEffect->BeginPass(static_cast<UINT>(pass->index()));
    effect->d3dxEffect->CommitChanges();
    // A pass draws into the targets it names and nothing else: what an
    // earlier pass bound beyond them is unbound, so a pass that names none
    // draws into the back buffer, not into a target it may sample.
    unsigned int own = pass->rendertargetCount();
    // For example, after a pass with two targets, a pass with none finds 2 > 0 and has indices
    // from 0 on restored before it draws.
    if (effect->boundRendertargets > own)
        static_cast<Direct3D9GPU*>(effect->gpu)->restoreBackbuffer(own, effect->boundRendertargets);
    pass->render();
    effect->boundRendertargets = own;
    effect->d3dxEffect->EndPass();
    return true;
}

IVidlayEffectPass* Direct3D9Effect::setUpPass(Direct3D9EffectPass* pass)
{
    if (!pass)
        return nullptr;
    // The new pass is already counted, hence the minus one. Numbers run across both pools: after
    // two ordinary passes and one fullscreen pass, the next gets 4 - 1 = 3.
    pass->index(passes->count() + fullscreenQuadPasses->count() - 1);
    // Passes the address of the field, not its value, so a later create or release is seen by the
    // existing passes.
    pass->Effect(&d3dxEffect);
    pass->setGPU(gpu);
    return pass;
}

IVidlayEffectPass* Direct3D9Effect::createPass()
{
    Direct3D9EffectPass* pass = passes->append();
    if (pass)
        pass->setRenderableList(renderables);
    return setUpPass(pass);
}

IVidlayEffectPass* Direct3D9Effect::createPassFullscreenQuad()
{
    return setUpPass(fullscreenQuadPasses->append());
}

void Direct3D9Effect::setCameraMatrix(VidlayMATRIX* matrix)
{
    // Only the pointer is kept and render reads through it, so the matrix must stay alive; changes
    // to it show in the next render.
    cameraMatrix = matrix;
}

void Direct3D9Effect::Name(std::string name)
{
    this->name = name;
}
}
