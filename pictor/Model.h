#pragma once

#include <cstdint>
#include <string>

#include "pictor/Material.h"
#include "pictor/Renderable.h"
#include "pictor/Transformable3D.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/IVidlayVertexbuffer.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlaySurface.h"

namespace YarrimPT
{
// A mesh of one surface with one material, placed in the world and drawn by
// the effect of renderable type 2. create() puts it on the GPU; drawing then
// costs two GPU calls, since the buffer bindings are recorded once.
class Model : public Transformable3D, public Renderable
{
public:
    Model();
    // Frees the surface and the material; the GPU objects stay with the
    // resource factory.
    virtual ~Model();
    // A copy would free the same surface, material and parameters twice.
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Textures, buffers, effect parameters and the recorded bindings; needs a
    // surface and a material of a known type.
    virtual void create();
    // Whether create got every GPU resource it needs; a model that did not
    // cannot be drawn.
    bool isOnGPU();
    virtual void destroy();

    void render() override;
    // An effect asks for the parameters a few models before it draws this
    // one, so what render() reads is fetched then.
    void getEffectParameter(YarrimVidlay::VidlayEffectParameter*& parameters, unsigned int& count) override;
    // The model file's name.
    std::string toString() override;
    ERenderableType type() override;

    // The placeholders for missing maps; a placeholder whose file cannot be
    // read stays null.
    static void createDummyTextures(YarrimVidlay::IVidlayGPU* gpu);

    // Each replaces (and frees) the one set before.
    void setSurface(YarrimVidlay::VidlaySurface* surface);
    void setMaterial(Material* material);
    YarrimVidlay::VidlaySurface* getSurface();
    Material* getMaterial();
    // What create() gives the GPU for the surface's vertices and indices.
    std::uint64_t surfaceBytes() const;

    std::string name;

private:
    typedef YarrimVidlay::IVidlayTexture* (YarrimVidlay::IVidlayResourceFactory::*TextureCreator)();

    YarrimVidlay::VidlayMATRIX* getWorldMatrix() override;

    // False when the file cannot be loaded or the texture refuses it; a
    // refusal is told in one line.
    static bool loadTexture(const std::string& path, YarrimVidlay::IVidlayTexture* texture);
    static YarrimVidlay::IVidlayTexture* loadPlaceholder(YarrimVidlay::IVidlayGPU* gpu, const std::string& path);
    // The companion map's own file when there is one that loads, else the placeholder
    // when there is one, else the own texture unmade.
    static YarrimVidlay::IVidlayTexture* companionTexture(const std::string& path, YarrimVidlay::IVidlayTexture* own,
                                                          YarrimVidlay::IVidlayTexture* placeholder);

    static const int i = 3;   // texture creators, one per material type

    YarrimVidlay::VidlaySurface* surface;
    Material* material;
    TextureCreator textureCreators[i];
    YarrimVidlay::IVidlayResourceFactory* resourceFactory;
    YarrimVidlay::IVidlayTexture* colorMap;
    YarrimVidlay::IVidlayTexture* normalReliefMap;
    YarrimVidlay::IVidlayTexture* rraeMap;
    YarrimVidlay::IVidlayVertexbuffer* vertexBuffer;
    YarrimVidlay::IVidlayIndexbuffer* indexBuffer;
    YarrimVidlay::IVidlayRenderbuffer* renderbuffer;

    static YarrimVidlay::IVidlayTexture* _pTextureDummy;
    static YarrimVidlay::IVidlayTexture* _pTextureRelDummy;
    static YarrimVidlay::IVidlayTexture* _pTextureRRAEDummy;
};
}
