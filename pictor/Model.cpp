/*
 * Turns a surface and a material into textures, buffers, effect parameters and recorded bindings
 * in create(), and draws from them in render(). The order matters: setSurface() and setMaterial()
 * come before create(), which dereferences both, and render() needs the renderbuffer that create()
 * assigns last. As that pointer is set only after the earlier steps got their resources, isOnGPU()
 * reads it as the sign of a complete model. The placeholder textures are static and shared by all
 * models, so createDummyTextures() has to run before create() for missing maps to be covered.
 */
#include "pictor/Model.h"

#include <iostream>

#include "diskward/FileHandler.h"
#include "foundation/keel/IBinaryData.h"
#include "foundation/keel/Prefetch.h"
#include "vidlay/VidlayEffectParameter.h"
#include "vidlay/VidlayVertex.h"

using YarrimDiskward::FileHandler;
using YarrimKeel::IBinaryData;
using YarrimVidlay::IVidlayGPU;
using YarrimVidlay::IVidlayRenderbuffer;
using YarrimVidlay::IVidlayResourceFactory;
using YarrimVidlay::IVidlayTexture;
using YarrimVidlay::VidlayEffectParameter;
using YarrimVidlay::VidlayMATRIX;
using YarrimVidlay::VidlaySurface;
using YarrimVidlay::VidlayVertex;

namespace YarrimPT
{
namespace
{
const int parameterSlots = 10;
const unsigned int parameterCount = 3;   // the effects take the records by position, not by count
const unsigned int vertexBytes = sizeof(VidlayVertex);
const unsigned int indexBytes = sizeof(unsigned short);

// Frees the two arrays before the surface that holds their pointers. An array pointer may be null,
// since delete[] on null does nothing.
void releaseSurface(VidlaySurface* surface)
{
    if (!surface)
        return;
    delete[] surface->indices;
    delete[] surface->vertices;
    delete surface;
}
}

// Null until createDummyTextures() runs; create() and companionTexture() test for that before they
// use one.
IVidlayTexture* Model::_pTextureDummy = nullptr;
IVidlayTexture* Model::_pTextureRelDummy = nullptr;
IVidlayTexture* Model::_pTextureRRAEDummy = nullptr;

Model::Model()
    : surface(nullptr)
    , material(nullptr)
    , textureCreators{&IVidlayResourceFactory::createTexture2D, &IVidlayResourceFactory::createTexture3D,
                      &IVidlayResourceFactory::createTextureCube}
    , resourceFactory(nullptr)
    , colorMap(nullptr)
    , normalReliefMap(nullptr)
    , rraeMap(nullptr)
    , vertexBuffer(nullptr)
    , indexBuffer(nullptr)
    , renderbuffer(nullptr)
{
}

Model::~Model()
{
    releaseSurface(surface);
    delete material;
    // An inherited member, but create() allocates the array, so it is freed here.
    delete[] effectParameters;
}

void Model::create()
{
    VidlayVertex::createDeclaration(_pGPU);
    resourceFactory = _pGPU->getResourceFactory();

    // A full resource pool hands out null; the model then stays off the GPU.
    TextureCreator createTexture = textureCreators[material->type];
    // The material's type indexes the table of three creators, so it must be 0 to 2: type 1 makes
    // all three maps 3D textures.
    colorMap = (resourceFactory->*createTexture)();
    normalReliefMap = (resourceFactory->*createTexture)();
    rraeMap = (resourceFactory->*createTexture)();
    if (!colorMap || !normalReliefMap || !rraeMap)
        return;

    // With neither a usable file nor a placeholder, colorMap stays the unfilled texture, so the
    // get() below still has an object to work on.
    if (!loadTexture(material->texturePath, colorMap) && _pTextureDummy)
        colorMap = _pTextureDummy;
    FileHandler& files = FileHandler::getInstance();
    normalReliefMap =
        companionTexture(files.extendFilename(material->texturePath, "_rel"), normalReliefMap, _pTextureRelDummy);
    rraeMap = companionTexture(files.extendFilename(material->texturePath, "_rrae"), rraeMap, _pTextureRRAEDummy);

    vertexBuffer = resourceFactory->createVertexBuffer();
    if (!vertexBuffer)
        return;
    vertexBuffer->create(surface->vertexCount * vertexBytes);
    vertexBuffer->fill(surface->vertices);

    indexBuffer = resourceFactory->createIndexBuffer();
    if (!indexBuffer)
        return;
    // Sized by the indices actually read: 36 indices of two bytes take 72 bytes.
    indexBuffer->create(surface->indexCount * indexBytes);
    indexBuffer->fill(surface->indices);

    // A repeated create() would otherwise lose the array of the one before.
    delete[] effectParameters;
    effectParameters = new VidlayEffectParameter[parameterSlots];
    effectParameters[0].value = colorMap->get();
    effectParameters[0].name = "ColorMap";
    effectParameters[1].value = normalReliefMap->get();
    effectParameters[1].name = "NormalReliefMap";
    effectParameters[2].value = rraeMap->get();
    effectParameters[2].name = "RRAEMap";
    // The matrix itself, not a copy: the effect reads the current pose at draw time.
    effectParameters[3].value = &transformationMatrix;
    effectParameters[3].name = "matWorld";
    effectParameterCount = parameterCount;

    IVidlayRenderbuffer* recording = resourceFactory->createRenderbuffer();
    if (!recording)
        return;
    // The three bindings issued until endRecording() are what render() later sets through the one
    // renderbuffer.
    recording->startRecording();
    _pGPU->SetVertexBuffer(vertexBuffer);
    _pGPU->SetIndexBuffer(indexBuffer);
    _pGPU->SetVertexDeclartion(VidlayVertex::getDeclaration());
    recording->endRecording();
    renderbuffer = recording;
}

bool Model::isOnGPU()
{
    return renderbuffer != nullptr;
}

void Model::destroy() {}

void Model::getEffectParameter(VidlayEffectParameter*& parameters, unsigned int& count)
{
    YarrimKeel::prefetch(renderbuffer);
    YarrimKeel::prefetch(surface, sizeof(VidlaySurface));
    Renderable::getEffectParameter(parameters, count);
}

void Model::render()
{
    // The bindings go first, since drawSurface() is given the surface but neither of the GPU
    // buffers.
    _pGPU->setRenderbuffer(renderbuffer);
    _pGPU->drawSurface(surface);
}

std::string Model::toString()
{
    return name;
}

ERenderableType Model::type()
{
    return static_cast<ERenderableType>(2);
}

VidlayMATRIX* Model::getWorldMatrix()
{
    // The same address that the matWorld parameter holds, so both show one pose.
    return &transformationMatrix;
}

void Model::createDummyTextures(IVidlayGPU* gpu)
{
    _pTextureDummy = loadPlaceholder(gpu, "resources/textures/dummy2d.dds");
    _pTextureRelDummy = loadPlaceholder(gpu, "resources/textures/dummy2drel.dds");
    _pTextureRRAEDummy = loadPlaceholder(gpu, "resources/textures/dummy2drrae.dds");
}

void Model::setSurface(VidlaySurface* surface)
{
    // Setting the current surface again must not free it, hence the comparison. Null is accepted
    // and leaves the model without a surface.
    if (surface != this->surface)
        releaseSurface(this->surface);
    this->surface = surface;
}

void Model::setMaterial(Material* material)
{
    // Same rule as for the surface: the current material survives being set again.
    if (material != this->material)
        delete this->material;
    this->material = material;
}

VidlaySurface* Model::getSurface()
{
    return surface;
}

std::uint64_t Model::surfaceBytes() const
{
    // Widened to 64 bits before the multiplication, so large counts do not wrap at 32 bits. A
    // surface must have been set.
    return std::uint64_t{surface->vertexCount} * vertexBytes + std::uint64_t{surface->indexCount} * indexBytes;
}

Material* Model::getMaterial()
{
    return material;
}

bool Model::loadTexture(const std::string& path, IVidlayTexture* texture)
{
    IBinaryData* data = nullptr;
    // A file that cannot be loaded returns here without a message; only a refusal by the texture
    // is printed.
    if (!FileHandler::getInstance().load(path, data))
        return false;
    texture->create(data);
    delete data;
    // The verdict is asked for after create(): an empty text means that the texture took the data.
    // The loaded bytes are freed in both cases.
    std::string refusal = texture->refusal();
    if (refusal.empty())
        return true;
    std::cout << "Model: texture file " << path << " not used: " << refusal << std::endl;
    return false;
}

IVidlayTexture* Model::loadPlaceholder(IVidlayGPU* gpu, const std::string& path)
{
    IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
    // A null texture from a full pool ends the test at once, so loadTexture() always gets an
    // object to fill.
    return texture && loadTexture(path, texture) ? texture : nullptr;
}

IVidlayTexture* Model::companionTexture(const std::string& path, IVidlayTexture* own, IVidlayTexture* placeholder)
{
    // Asking for the file first keeps an absent companion map away from loadTexture(), so only a
    // file that is there can cause a message.
    if (FileHandler::getInstance().fileExists(path) && loadTexture(path, own))
        return own;
    return placeholder ? placeholder : own;
}
}
