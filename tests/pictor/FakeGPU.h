/*
 * Stands in for the graphics back-end by implementing its interfaces with objects that store their
 * input and append drawing calls to a log. The GPU owns that log and one resource factory; the
 * factory creates textures, buffers and effects in its pools, and effects create their passes.
 * Render buffers, effects and passes hold a reference to the GPU's log, so work from all of them
 * appears in one sequence and the GPU must outlive their use. Tests read the public fields
 * directly and can make a pool, or the passes, run out.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "foundation/keel/IBinaryData.h"
#include "foundation/keel/NotImplemented.h"
#include "vidlay/IVidlayEffect.h"
#include "vidlay/IVidlayEffectPass.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/IVidlayPixelBuffer.h"
#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/IVidlayVertexDeclaration.h"
#include "vidlay/IVidlayVertexbuffer.h"

// A GPU without a device: it records what the scene engine asks of it, so the
// models, the render tree and its reader can be checked without a window.
namespace Fake
{
using namespace YarrimVidlay;
using YarrimKeel::IBinaryData;

// Every call that matters to the order of GPU work, in order.
typedef std::vector<std::string> CallLog;

// Serves as 2D, 3D and cube texture alike, told apart by kind, and as the base of the render
// target.
class Texture : public IVidlayRendertarget
{
public:
    explicit Texture(std::string kind)
        : kind(kind)
    {
    }

    // The address of a member is non-null and differs from texture to texture, which is enough to
    // identify one.
    void* get() override { return &handle; }
    void release() override {}
    // Later contents replace earlier ones while creations keeps counting, so a test can tell a
    // reload from a single load. Copying by size keeps zero bytes inside the data.
    void create(IBinaryData* data) override
    {
        ++creations;
        contents.assign(data->getContentAsChar(), data->getContentSize());
    }
    // A file that reads "undecodable" is refused as a damaged one would be.
    std::string refusal() override { return contents == "undecodable" ? "it cannot be decoded" : ""; }
    // Returns the nested object and not this texture, so a test can tell whether a target or its
    // texture was handed on.
    IVidlayTexture* getTextureHandle() override { return &renderTexture; }

    std::string kind;
    int creations = 0;
    std::string contents;
    unsigned handle = 0;

private:
    class RenderTexture : public IVidlayTexture
    {
        void* get() override { return nullptr; }
        void release() override {}
        void create(IBinaryData*) override {}
    } renderTexture;
};

// A render target reads its {width, height, format} record, not file contents.
class Rendertarget : public Texture
{
public:
    Rendertarget()
        : Texture("rendertarget")
    {
    }
    // Copies 12 bytes from the address it is given, so the caller must pass a record of at least
    // three 32-bit values. The parameter hides the member of the same name, hence this->. Unlike
    // the base version it leaves creations and contents alone.
    void create(IBinaryData* description) override
    {
        // The argument stands for a description record, not a data object.
        std::memcpy(this->description, static_cast<const void*>(description), sizeof(this->description));
    }
    std::uint32_t description[3] = {0, 0, 0};
};

// One implementation for vertex and index buffers, which differ here only in the interface they
// derive from.
template <class Interface>
class Buffer : public Interface
{
public:
    void* get() override { return &handle; }
    void release() override {}
    void create(unsigned int bytes) override { size = bytes; }
    // Takes as many bytes as the last create announced, so create has to come first: with size
    // still 0 nothing is copied. After create(72) the source must hold 72 bytes, two vertices at
    // the stride of 36.
    void fill(void* data) override { bytes.assign(static_cast<char*>(data), static_cast<char*>(data) + size); }

    unsigned size = 0;
    std::vector<char> bytes;
    unsigned handle = 0;
};

class Vertexbuffer : public Buffer<IVidlayVertexbuffer>
{
public:
    unsigned int getStrideInBytes() override { return 36; }
};

typedef Buffer<IVidlayIndexbuffer> Indexbuffer;

class Renderbuffer : public IVidlayRenderbuffer
{
public:
    explicit Renderbuffer(CallLog& log)
        : log(log)
    {
    }
    void create() override {}
    void startRecording() override { log.push_back("startRecording"); }
    void endRecording() override { log.push_back("endRecording"); }
    // Returns the object itself, so the handle leads straight back to the render buffer it came
    // from.
    void* get() override { return this; }

private:
    CallLog& log;
};

class Pass : public IVidlayEffectPass
{
public:
    Pass(CallLog& log, std::string effectName, bool fullscreenQuad)
        : log(log)
        , effectName(effectName)
        , fullscreenQuad(fullscreenQuad)
    {
    }
    // Both lists grow together, so textures[i] belongs to textureNames[i]. The name is not copied
    // and must stay valid for as long as a test reads it.
    void addRendertargetTexture(IVidlayTexture* texture, char* name) override
    {
        textures.push_back(texture);
        textureNames.push_back(name);
    }
    void addRendertarget(IVidlayRendertarget* target) override { targets.push_back(target); }
    void render() override { log.push_back("pass of " + effectName); }

    CallLog& log;
    std::string effectName;
    bool fullscreenQuad;
    std::vector<IVidlayTexture*> textures;
    // As handed over: the pass keeps the pointers, as the real passes do.
    std::vector<const char*> textureNames;
    std::vector<IVidlayRendertarget*> targets;
};

// An effect whose file reads "malformed" fails as rapidxml does; one whose
// back-end offers no full-screen quads throws as the OpenGL one does. While
// its factory's exhausted pool is "pass" it has no room for passes.
class Effect : public IVidlayEffect
{
public:
    // exhausted is bound by reference to the factory's string, so changing it later also affects
    // effects that already exist.
    Effect(CallLog& log, bool fullscreenQuads, const std::string& exhausted)
        : log(log)
        , fullscreenQuads(fullscreenQuads)
        , exhausted(exhausted)
    {
    }

    void* get() override { return nullptr; }
    void release() override {}
    // The contents are stored before the check, so they can still be read after the throw.
    void create(IBinaryData* data) override
    {
        contents.assign(data->getContentAsChar(), data->getContentSize());
        if (contents == "malformed")
            throw rapidxml::parse_error("expected <", data->getContentAsChar());
    }
    void addRenderable(IVidlayRenderable* renderable) override { renderables.push_back(renderable); }
    void removeRenderable(IVidlayRenderable*) override {}
    void clearRenderables() override { renderables.clear(); }
    void render() override { log.push_back("effect " + name); }
    IVidlayEffectPass* createPass() override { return newPass(false); }
    // Missing support is checked before the pool, so such an effect throws even when its passes
    // are exhausted.
    IVidlayEffectPass* createPassFullscreenQuad() override
    {
        if (!fullscreenQuads)
            YarrimKeel::throwNotImplemented();
        return newPass(true);
    }
    void setCameraMatrix(VidlayMATRIX* matrix) override { cameraMatrix = matrix; }
    void Name(std::string name) override { this->name = name; }

    CallLog& log;
    bool fullscreenQuads;
    const std::string& exhausted;
    std::string name;
    std::string contents;
    // A deque leaves existing elements in place when it grows at the end, so pass pointers already
    // handed out stay valid; a vector could move them.
    std::deque<Pass> passes;
    std::vector<IVidlayRenderable*> renderables;
    VidlayMATRIX* cameraMatrix = nullptr;

private:
    // The pass copies the effect's name at this moment. Name must therefore be called first, or
    // the pass logs whatever name the effect had before.
    IVidlayEffectPass* newPass(bool fullscreenQuad)
    {
        if (exhausted == "pass")
            return nullptr;
        passes.emplace_back(log, name, fullscreenQuad);
        return &passes.back();
    }
};

// Counts the living back-buffer descriptions, which their caller must delete.
class PixelBuffer : public IVidlayPixelBuffer
{
public:
    PixelBuffer() { ++alive(); }
    ~PixelBuffer() override { --alive(); }
    unsigned long getWidth() override { return 640; }
    unsigned long getHeight() override { return 480; }
    unsigned long getFormat() override { return 22; }
    // The static inside an inline member function is one counter for the whole program, even
    // though the class lives in a header. It covers the buffers of every GPU and carries over from
    // test to test, so a leak shows as a count that does not return to its earlier value.
    static int& alive()
    {
        static int count = 0;
        return count;
    }
};

class Declaration : public IVidlayVertexDeclaration
{
};

// Pools of stable addresses, like the real factories. The pool that
// `exhausted` names ("2D", "vertexbuffer", "effect", ...) is full: like a real
// full pool it hands out null.
class ResourceFactory : public IVidlayResourceFactory
{
public:
    ResourceFactory(CallLog& log, bool fullscreenQuads)
        : log(log)
        , fullscreenQuads(fullscreenQuads)
    {
    }

    IVidlayRendertarget* createRendertarget() override { return fromPool(rendertargets, "rendertarget"); }
    // The first string is the pool name compared with exhausted, the second becomes the texture's
    // kind. The three texture kinds share one deque in order of creation, but each can be
    // exhausted alone: "2D" still lets cube textures through.
    IVidlayTexture* createTexture2D() override { return fromPool(textures, "2D", "2D"); }
    IVidlayTexture* createTexture3D() override { return fromPool(textures, "3D", "3D"); }
    IVidlayTexture* createTextureCube() override { return fromPool(textures, "Cube", "Cube"); }
    // Hands the effect this factory's own exhausted string, which is how the value "pass" reaches
    // newPass.
    IVidlayEffect* createEffect() override { return fromPool(effects, "effect", log, fullscreenQuads, exhausted); }
    IVidlayVertexbuffer* createVertexBuffer() override { return fromPool(vertexbuffers, "vertexbuffer"); }
    IVidlayIndexbuffer* createIndexBuffer() override { return fromPool(indexbuffers, "indexbuffer"); }
    IVidlayRenderbuffer* createRenderbuffer() override { return fromPool(renderbuffers, "renderbuffer", log); }

    CallLog& log;
    bool fullscreenQuads;
    std::string exhausted;
    std::deque<Rendertarget> rendertargets;
    std::deque<Texture> textures;
    std::deque<Effect> effects;
    std::deque<Vertexbuffer> vertexbuffers;
    std::deque<Indexbuffer> indexbuffers;
    std::deque<Renderbuffer> renderbuffers;

private:
    // Builds the object in place from the remaining arguments and returns its address, which stays
    // valid as the deque grows. The pool keeps ownership, so callers must not delete the result.
    template <class T, class... Arguments>
    T* fromPool(std::deque<T>& pool, const char* name, Arguments&&... arguments)
    {
        if (exhausted == name)
            return nullptr;
        pool.emplace_back(std::forward<Arguments>(arguments)...);
        return &pool.back();
    }
};

// hasBackbuffer false behaves as OpenGL does: no back buffer and no
// full-screen quads.
class GPU : public IVidlayGPU
{
public:
    // The one flag also decides whether effects accept full-screen quad passes, so both OpenGL
    // traits are switched together.
    explicit GPU(bool hasBackbuffer = true)
        : hasBackbuffer(hasBackbuffer)
        , factory(log, hasBackbuffer)
    {
    }

    // This size differs from the back buffer's 640 by 480, so a test can tell which of the two the
    // engine used.
    unsigned int getRenderWidth() override { return 1024; }
    unsigned int getRenderHeight() override { return 768; }
    void BeginScene() override { log.push_back("BeginScene"); }
    void EndScene() override { log.push_back("EndScene"); }
    void Clear(unsigned int, unsigned int, unsigned int, float, unsigned int) override { log.push_back("Clear"); }
    void Present() override { log.push_back("Present"); }
    void SetVertexBuffer(IVidlayVertexbuffer*) override { log.push_back("SetVertexBuffer"); }
    void SetIndexBuffer(IVidlayBuffer*) override { log.push_back("SetIndexBuffer"); }
    void setRenderbuffer(IVidlayRenderbuffer*) override { log.push_back("setRenderbuffer"); }
    void SetTexture(int, IVidlayTexture*) override { log.push_back("SetTexture"); }
    void SetRendertarget(unsigned int, IVidlayRendertarget*&) override { log.push_back("SetRendertarget"); }
    // Hands out the GPU's single declaration each time; SetVertexDeclartion compares addresses
    // with it and marks any other pointer, null included, as foreign in the log.
    void CreateVertexDeclaration(const _VidlayVERTEXELEMENT*, IVidlayVertexDeclaration*& declaration) override
    {
        log.push_back("CreateVertexDeclaration");
        declaration = &this->declaration;
    }
    void SetVertexDeclartion(IVidlayVertexDeclaration* declaration) override
    {
        log.push_back(declaration == &this->declaration ? "SetVertexDeclartion" : "SetVertexDeclartion(foreign)");
    }
    // These direct creation calls do nothing and leave the output argument as the caller set it;
    // resources come from the factory instead.
    void Create2DTextureFromMem(IBinaryData*, IVidlayTexture*&) override {}
    void Create3DTextureFromMem(IBinaryData*, IVidlayTexture*&) override {}
    void CreateCubeTextureFromMem(IBinaryData*, IVidlayTexture*&) override {}
    void CreateVertexBuffer(unsigned int, IVidlayVertexbuffer*&) override {}
    void CreateIndexBuffer(unsigned int, IVidlayIndexbuffer*&) override {}
    void CreateEffect(IBinaryData*, IVidlayEffect*&) override {}
    void CreateRendertarget(IBinaryData*, IVidlayTexture*&) override {}
    VidlayGPUInfo* getInfo() override { return nullptr; }
    IVidlayResourceFactory* getResourceFactory() override { return &factory; }
    // The index count goes into the entry, so a log tells surfaces of different size apart: 36
    // indices give "drawSurface 36".
    void drawSurface(VidlaySurface* surface) override
    {
        log.push_back("drawSurface " + std::to_string(surface->indexCount));
    }
    void drawLine(VidlayLine*) override {}
    void drawPoints(VidlayPoint*) override {}
    // Each call allocates a new description that the caller must delete; PixelBuffer::alive shows
    // whether it did.
    IVidlayPixelBuffer* getBackbuffer() override { return hasBackbuffer ? new PixelBuffer : nullptr; }
    std::string getDetailedVersion() override { return "fake"; }

    bool hasBackbuffer;
    // Declared before factory, so it is constructed first and destroyed last, and the references
    // held by the factory and its objects stay valid throughout.
    CallLog log;
    ResourceFactory factory;
    Declaration declaration;
};
}
