/*
 * Carries out one effect pass: binds its render targets, gives the effect the textures to sample,
 * then draws the renderables in turn. Textures and their parameter names sit in two parallel
 * sequences matched by position. Drawing relies on the owning effect having called BeginPass, and
 * on its D3DX effect being reached through a pointer to the owner's field.
 */
#include "vidlay/direct3d9/Direct3D9EffectPass.h"

#include <iostream>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"

namespace YarrimVidlay
{
// Static because setRendertargetsCallback receives the GPU as its context and has no pass to keep
// a counter in. All passes share it, so render resets it before binding.
int Direct3D9EffectPass::_renderTargetIndex = 0;

namespace
{
const unsigned int colourMapRecord = 0;
const unsigned int worldMatrixRecord = 3;
}

Direct3D9EffectPass::Direct3D9EffectPass()
    : passIndex(0)
    , renderables(nullptr)
    , rendertargetTextures(new YarrimCollections::List<IVidlayTexture>())
    , rendertargets(new YarrimCollections::List<IVidlayRendertarget>())
    , effect(nullptr)
    , nameCursor(0)
{
}

Direct3D9EffectPass::~Direct3D9EffectPass()
{
    delete rendertargetTextures;
    delete rendertargets;
}

void Direct3D9EffectPass::addRendertargetTexture(IVidlayTexture* texture, char* name)
{
    // Checked before appending so that count - 1 below stays inside the name array: the 16th
    // texture takes slot 15.
    if (rendertargetTextures->count() == maxRendertargetTextures)
    {
        std::cout << "A pass samples at most " << maxRendertargetTextures << " render target textures!" << std::endl;
        return;
    }
    rendertargetTextures->append(texture);
    textureNames[rendertargetTextures->count() - 1] = name ? name : "";
}

void Direct3D9EffectPass::addRendertarget(IVidlayRendertarget* target)
{
    rendertargets->append(target);
}

void Direct3D9EffectPass::render()
{
    // The outer pointer is null until Effect is called, the inner one while no D3DX effect exists.
    if (!effect || !*effect)
        return;
    _renderTargetIndex = 0;
    nameCursor = 0;
    rendertargets->traverse(gpu, setRendertargetsCallback);
    rendertargetTextures->traverse(this, setRendertargetTexturesCallback);
    renderRenderables();
}

void Direct3D9EffectPass::renderRenderables()
{
    // A pass that was never given a list draws nothing here.
    if (renderables)
        renderables->traverse(this, traverseRenderables);
}

bool Direct3D9EffectPass::setRendertargetsCallback(void* context, IVidlayRendertarget* target)
{
    static_cast<IVidlayGPU*>(context)->SetRendertarget(static_cast<unsigned int>(_renderTargetIndex), target);
    ++_renderTargetIndex;
    return true;
}

bool Direct3D9EffectPass::setRendertargetTexturesCallback(void* context, IVidlayTexture* texture)
{
    Direct3D9EffectPass* pass = static_cast<Direct3D9EffectPass*>(context);
    const char* name = pass->textureNames[pass->nameCursor].c_str();
    // Without a texture the parameter is unbound rather than read through null.
    if (texture)
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the value handed over is the texture pointer itself
        (*pass->effect)->SetValue(name, texture, sizeof(IDirect3DTexture9*));
    else
        (*pass->effect)->SetTexture(name, nullptr);
    // Advances for a null texture too, otherwise every later texture would be paired with the
    // wrong name.
    ++pass->nameCursor;
    return true;
}

bool Direct3D9EffectPass::traverseRenderables(void* context, IVidlayRenderable* renderable)
{
    ID3DXEffect* d3dxEffect = *static_cast<Direct3D9EffectPass*>(context)->effect;
    VidlayEffectParameter* parameters = nullptr;
    unsigned int count = 0;
    renderable->getEffectParameter(parameters, count);
    // Taken by position: 0 is the colour map, 3 the world matrix. The count
    // is the last record the array holds (the models hold 0 to 3 and report
    // 3), so a shorter array is never read past its end.
    if (parameters)
        d3dxEffect->SetTexture(
            "ColorMap", static_cast<IDirect3DBaseTexture9*>(static_cast<IUnknown*>(parameters[colourMapRecord].value)));
    // With a count of 3 record 3 is read; with 2 the renderable is still drawn, using whatever
    // matWorld was set last.
    if (parameters && count >= worldMatrixRecord)
        d3dxEffect->SetValue("matWorld", parameters[worldMatrixRecord].value, matrixBytes);
    // Inside a running pass, changed parameters reach the device only through CommitChanges, so it
    // must stand between the setters and the draw. It also delivers the render-target textures
    // that render set beforehand.
    d3dxEffect->CommitChanges();
    renderable->render();
    return true;
}

int Direct3D9EffectPass::index() const
{
    return passIndex;
}

void Direct3D9EffectPass::index(int index)
{
    passIndex = index;
}

void Direct3D9EffectPass::Effect(ID3DXEffect** effect)
{
    this->effect = effect;
}

void Direct3D9EffectPass::setRenderableList(YarrimCollections::IList<IVidlayRenderable>* list)
{
    renderables = list;
}

unsigned int Direct3D9EffectPass::rendertargetCount()
{
    // The owning effect compares this with the previous pass's number to decide which targets to
    // unbind.
    return static_cast<unsigned int>(rendertargets->count());
}
}
