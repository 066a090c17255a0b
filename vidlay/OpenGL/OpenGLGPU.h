#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "vidlay/IVidlayGPU.h"

namespace YarrimOS
{
class IWindow;
}

namespace YarrimVidlay
{
// The device of the OpenGL back-end: one SDL OpenGL context on the OS
// library's window, its entry points loaded through GLEW. Every call must
// come from the thread that constructed it, where the context is current.
class OpenGLGPU : public IVidlayGPU
{
public:
    // Makes the context current; a failed GLEW start ends the process.
    OpenGLGPU(YarrimOS::IWindow* window, int major, int minor);
    // Deletes the resource factory with every resource in it, the vertex
    // declarations and the context.
    virtual ~OpenGLGPU();
    // Copies would share the context and delete it twice.
    OpenGLGPU(const OpenGLGPU&) = delete;
    OpenGLGPU& operator=(const OpenGLGPU&) = delete;

    unsigned int getRenderWidth() override;
    unsigned int getRenderHeight() override;
    void BeginScene() override;
    void EndScene() override;
    // Ignores its arguments: clears to opaque black, depth 1 and stencil 0,
    // then sets the fixed frame state (depth less, back faces culled,
    // clockwise front faces).
    void Clear(unsigned int count, unsigned int flags, unsigned int color, float z, unsigned int stencil) override;
    void Present() override;
    // A null resource binds 0.
    void SetVertexBuffer(IVidlayVertexbuffer* buffer) override;
    void SetIndexBuffer(IVidlayBuffer* buffer) override;
    void setRenderbuffer(IVidlayRenderbuffer* buffer) override;
    // The stage is ignored: binds on the active texture unit.
    void SetTexture(int stage, IVidlayTexture* texture) override;
    void SetRendertarget(unsigned int index, IVidlayRendertarget*& target) override;
    // The handle is a heap copy of the table, end marker included, owned by
    // the GPU. A declaration of this GPU that the handle held before is
    // replaced: it is freed.
    void CreateVertexDeclaration(const _VidlayVERTEXELEMENT* elements, IVidlayVertexDeclaration*& declaration) override;
    // Element i becomes vertex attribute i of the bound array buffer,
    // stored in the bound vertex array object; a null handle sets none.
    void SetVertexDeclartion(IVidlayVertexDeclaration* declaration) override;
    void Create2DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) override;
    void Create3DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) override;
    void CreateCubeTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture) override;
    // buffer holds the address of the asking buffer's GL name, which gets
    // the new name; buffer itself is left as it was.
    void CreateVertexBuffer(unsigned int bytes, IVidlayVertexbuffer*& buffer) override;
    void CreateIndexBuffer(unsigned int bytes, IVidlayIndexbuffer*& buffer) override;
    void CreateEffect(YarrimKeel::IBinaryData* fileContents, IVidlayEffect*& effect) override;
    void CreateRendertarget(YarrimKeel::IBinaryData* description, IVidlayTexture*& texture) override;
    VidlayGPUInfo* getInfo() override;
    // Made on the first call and kept as long as the GPU.
    IVidlayResourceFactory* getResourceFactory() override;
    // The draws read only the index count, from offset 0 of the element
    // array buffer of the bound vertex array object; a null primitive draws
    // nothing.
    void drawSurface(VidlaySurface* surface) override;
    void drawLine(VidlayLine* line) override;
    void drawPoints(VidlayPoint* points) override;
    // Binds framebuffer 0; OpenGL offers no back buffer description.
    IVidlayPixelBuffer* getBackbuffer() override;
    // "major.minor" as given to the constructor.
    std::string getDetailedVersion() override;

    SDL_GLContext* getContext();

private:
    void drawIndexed(unsigned int mode, unsigned int indexCount);

    SDL_GLContext context;
    IVidlayResourceFactory* resourceFactory;
    std::vector<_VidlayVERTEXELEMENT*> declarations;
    YarrimOS::IWindow* window;
    int majorVersion;
    int minorVersion;
};
}
