#pragma once

#include <string>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayResourceFactory.h"

namespace YarrimVidlay
{
// The Direct3D 9 device: each operation is one Direct3D 9 or D3DX 9
// call. The constructor creates the device, falling back from hardware
// to software vertex processing to the reference rasteriser; when all
// three fail the process ends with exit code 1.
class Direct3D9GPU : public IVidlayGPU
{
public:
    // direct3D is the descriptor's own pointer, read at every attempt.
    Direct3D9GPU(IDirect3D9*& direct3D, unsigned int width, unsigned int height, unsigned int adapter);
    // Releases the device; the resource factory is not the GPU's.
    ~Direct3D9GPU() override;
    Direct3D9GPU(const Direct3D9GPU&) = delete;
    Direct3D9GPU& operator=(const Direct3D9GPU&) = delete;

    void setResourceFactory(IVidlayResourceFactory* factory);
    IDirect3DDevice9** getDevice();
    // Render targets first to end-1 are unbound; at index 0 that is the
    // back buffer.
    void restoreBackbuffer(unsigned int first, unsigned int end);

    unsigned int getRenderWidth() override;
    unsigned int getRenderHeight() override;
    void BeginScene() override;
    void EndScene() override;
    void Clear(unsigned int count, unsigned int flags, unsigned int color, float z, unsigned int stencil) override;
    void Present() override;
    // A null buffer, texture or target unbinds; a null render buffer
    // unbinds the vertex input; a null target 0 is the back buffer.
    void SetVertexBuffer(IVidlayVertexbuffer* buffer) override;
    void SetIndexBuffer(IVidlayBuffer* buffer) override;
    void setRenderbuffer(IVidlayRenderbuffer* buffer) override;
    void SetTexture(int stage, IVidlayTexture* texture) override;
    void SetRendertarget(unsigned int index, IVidlayRendertarget*& target) override;
    void CreateVertexDeclaration(const _VidlayVERTEXELEMENT* elements, IVidlayVertexDeclaration*& declaration) override;
    void SetVertexDeclartion(IVidlayVertexDeclaration* declaration) override;
    void Create2DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) override;
    void Create3DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) override;
    void CreateCubeTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) override;
    void CreateVertexBuffer(unsigned int bytes, IVidlayVertexbuffer*& buffer) override;
    void CreateIndexBuffer(unsigned int bytes, IVidlayIndexbuffer*& buffer) override;
    // Prints the error, the compile errors and the working directory when
    // the effect cannot be compiled; effect is then null.
    void CreateEffect(YarrimKeel::IBinaryData* fileContents, IVidlayEffect*& effect) override;
    void CreateRendertarget(YarrimKeel::IBinaryData* description, IVidlayTexture*& texture) override;
    VidlayGPUInfo* getInfo() override;
    IVidlayResourceFactory* getResourceFactory() override;
    void drawSurface(VidlaySurface* surface) override;
    void drawLine(VidlayLine* line) override;
    void drawPoints(VidlayPoint* points) override;
    // A new pixel buffer each call, owned by the caller.
    IVidlayPixelBuffer* getBackbuffer() override;
    std::string getDetailedVersion() override;

private:
    bool CreateDevice(D3DFORMAT backBufferFormat, bool autoDepthStencil, D3DFORMAT depthFormat);
    bool CreateDevice(D3DDEVTYPE type, DWORD behaviourFlags);
    bool NeededCapsAvailable();
    void releaseDevice();
    void draw(D3DPRIMITIVETYPE type, unsigned int vertexCount, unsigned int primitiveCount);
    void unbindRendertarget(unsigned int index);

    D3DDEVTYPE deviceType;
    DWORD behaviourFlags;
    IDirect3D9*& direct3D;
    IDirect3DDevice9* device;
    IVidlayResourceFactory* resourceFactory;
    unsigned int renderWidth;
    unsigned int renderHeight;
    unsigned int adapter;
    D3DPRESENT_PARAMETERS presentationParameters;
    int majorVersion;
    int minorVersion;
};
}
