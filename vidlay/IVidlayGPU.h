#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"
#include "vidlay/VidlayGPUInfo.h"
#include "vidlay/VidlayLine.h"
#include "vidlay/VidlayPoint.h"
#include "vidlay/VidlaySurface.h"
#include "vidlay/VidlayVERTEXELEMENT.h"

namespace YarrimVidlay
{
class IVidlayBuffer;
class IVidlayEffect;
class IVidlayIndexbuffer;
class IVidlayPixelBuffer;
class IVidlayRenderbuffer;
class IVidlayRendertarget;
class IVidlayResourceFactory;
class IVidlayTexture;
class IVidlayVertexbuffer;
class IVidlayVertexDeclaration;

// The device of one back-end.
class IVidlayGPU
{
public:
    virtual ~IVidlayGPU() {}
    virtual unsigned int getRenderWidth() = 0;
    virtual unsigned int getRenderHeight() = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    // color is 0xAARRGGBB; flags is not used by either back-end.
    virtual void Clear(unsigned int count, unsigned int flags, unsigned int color, float z, unsigned int stencil) = 0;
    virtual void Present() = 0;
    virtual void SetVertexBuffer(IVidlayVertexbuffer* buffer) = 0;
    virtual void SetIndexBuffer(IVidlayBuffer* buffer) = 0;
    virtual void setRenderbuffer(IVidlayRenderbuffer* buffer) = 0;
    virtual void SetTexture(int stage, IVidlayTexture* texture) = 0;
    virtual void SetRendertarget(unsigned int index, IVidlayRendertarget*& target) = 0;
    // elements ends with the end marker (Stream 0xFF).
    virtual void CreateVertexDeclaration(const _VidlayVERTEXELEMENT* elements,
                                         IVidlayVertexDeclaration*& declaration) = 0;
    virtual void SetVertexDeclartion(IVidlayVertexDeclaration* declaration) = 0;

    // The create operations store the new native object through their
    // reference argument (see IVidlayResource::get for the handle forms).
    virtual void Create2DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) = 0;
    virtual void Create3DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) = 0;
    virtual void CreateCubeTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) = 0;
    virtual void CreateVertexBuffer(unsigned int bytes, IVidlayVertexbuffer*& buffer) = 0;
    virtual void CreateIndexBuffer(unsigned int bytes, IVidlayIndexbuffer*& buffer) = 0;
    virtual void CreateEffect(YarrimKeel::IBinaryData* fileContents, IVidlayEffect*& effect) = 0;
    // description points to three unsigned ints {width, height, format}.
    virtual void CreateRendertarget(YarrimKeel::IBinaryData* description, IVidlayTexture*& texture) = 0;

    virtual VidlayGPUInfo* getInfo() = 0;
    virtual IVidlayResourceFactory* getResourceFactory() = 0;
    virtual void drawSurface(VidlaySurface* surface) = 0;
    virtual void drawLine(VidlayLine* line) = 0;
    virtual void drawPoints(VidlayPoint* points) = 0;
    // A new object owned by the caller, or null.
    virtual IVidlayPixelBuffer* getBackbuffer() = 0;
    virtual std::string getDetailedVersion() = 0;

protected:
    IVidlayGPU() {}
    IVidlayGPU(const IVidlayGPU&) {}
    IVidlayGPU& operator=(const IVidlayGPU&) { return *this; }
};
}
