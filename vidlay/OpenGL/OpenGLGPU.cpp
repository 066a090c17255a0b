/*
 * Turns the engine's device calls into GL calls on one context, which the constructor creates
 * before anything else can run. Resources arrive as handles to a GL name, and binding reads the
 * name through that handle. Drawing relies on GL's bound state: a vertex array object is bound
 * first, it supplies attributes and indices, and the draw passes only a mode and a count. The
 * resource factory and the copied vertex declarations belong to the device and die with it.
 */
#include "vidlay/OpenGL/OpenGLGPU.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "foundation/os/IWindow.h"
#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/IVidlayVertexbuffer.h"
#include "vidlay/NotImplemented.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"
#include "vidlay/OpenGL/OpenGLResource.h"
#include "vidlay/OpenGL/OpenGLResourceFactory.h"
#include "vidlay/VidlayVertex.h"

namespace YarrimVidlay
{
namespace
{
// The GL name of a resource of this back-end; 0 for none.
template <class Resource>
GLuint nameOf(Resource* resource)
{
    // The handle is read at each bind, so a resource whose name has changed since is bound under
    // its new name.
    return resource ? OpenGLResource::nameAt(resource->get()) : 0;
}
}

OpenGLGPU::OpenGLGPU(YarrimOS::IWindow* window, int major, int minor)
    : context(nullptr)
    , resourceFactory(nullptr)
    , window(window)
    , majorVersion(major)
    , minorVersion(minor)
{
    // SDL reads these attributes when it creates the context, so they must be set before
    // SDL_GL_CreateContext; setting them later would not alter this context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Without a profile the platform grants a core profile, which gives
    // SOIL no extension string: it would crash at the first texture.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);

    context = SDL_GL_CreateContext(window->getNativeWindow());
    CHECK_GL_ERROR();

    // glewInit needs a current context, so it follows the creation. The flag makes GLEW load entry
    // points even where the driver's extension string does not list them.
    glewExperimental = GL_TRUE;
    GLenum result = glewInit();
    if (result != GLEW_OK)
    {
        std::cout << "Error: " << reinterpret_cast<const char*>(glewGetErrorString(result)) << std::endl;
        exit(1);
    }
    std::cout << "GLEW Init: Success!" << std::endl;
    // GLEW's start can leave a flag raised; it is no failure of ours.
    glGetError();
}

OpenGLGPU::~OpenGLGPU()
{
    // The context goes last, so it still exists while the factory's pools are destroyed.
    delete resourceFactory;
    for (_VidlayVERTEXELEMENT* declaration : declarations)
        delete[] declaration;
    SDL_GL_DeleteContext(context);
    CHECK_GL_ERROR();
}

unsigned int OpenGLGPU::getRenderWidth()
{
    return window->getWidth();
}

unsigned int OpenGLGPU::getRenderHeight()
{
    return window->getHeight();
}

void OpenGLGPU::BeginScene() {}

void OpenGLGPU::EndScene() {}

void OpenGLGPU::Clear(unsigned int, unsigned int, unsigned int, float, unsigned int)
{
    // glClear uses the clear values in force when it runs, so the three values are set first.
    // Depth 1 is the far end of the range, so with GL_LESS anything nearer than that passes the
    // first test at a pixel.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    CHECK_GL_ERROR();
    glClearDepth(1.0);
    CHECK_GL_ERROR();
    glClearStencil(0);
    CHECK_GL_ERROR();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    CHECK_GL_ERROR();
    glEnable(GL_DEPTH_TEST);
    CHECK_GL_ERROR();
    glDepthFunc(GL_LESS);
    CHECK_GL_ERROR();
    glEnable(GL_CULL_FACE);
    CHECK_GL_ERROR();
    glCullFace(GL_BACK);
    CHECK_GL_ERROR();
    glFrontFace(GL_CW);
    CHECK_GL_ERROR();
}

void OpenGLGPU::Present()
{
    SDL_GL_SwapWindow(window->getNativeWindow());
    CHECK_GL_ERROR();
}

void OpenGLGPU::SetVertexBuffer(IVidlayVertexbuffer* buffer)
{
    // The array buffer binding is not part of a vertex array object. It takes effect when
    // SetVertexDeclartion runs, so the vertex buffer must be bound before the declaration is set.
    glBindBuffer(GL_ARRAY_BUFFER, nameOf(buffer));
    CHECK_GL_ERROR();
}

void OpenGLGPU::SetIndexBuffer(IVidlayBuffer* buffer)
{
    // This binding is stored in the vertex array object bound at the time. Made while a render
    // buffer records, it comes back whenever that render buffer is bound; made later, it would
    // replace the index buffer of whichever one is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nameOf(buffer));
    CHECK_GL_ERROR();
}

void OpenGLGPU::setRenderbuffer(IVidlayRenderbuffer* buffer)
{
    glBindVertexArray(nameOf(buffer));
    CHECK_GL_ERROR();
}

void OpenGLGPU::SetTexture(int, IVidlayTexture* texture)
{
    glBindTexture(GL_TEXTURE_2D, nameOf(texture));
    CHECK_GL_ERROR();
}

void OpenGLGPU::SetRendertarget(unsigned int, IVidlayRendertarget*&)
{
    throwNotImplemented();
}

void OpenGLGPU::CreateVertexDeclaration(const _VidlayVERTEXELEMENT* elements, IVidlayVertexDeclaration*& declaration)
{
    // Counting from 1 includes the end marker: three elements and a marker give 4. The marker
    // alone stops the loop, so a table must have one.
    unsigned int count = 1;
    while (elements[count - 1].Stream != VidlayDECL_END_STREAM)
        ++count;
    _VidlayVERTEXELEMENT* copy = new _VidlayVERTEXELEMENT[count];
    for (unsigned int i = 0; i < count; ++i)
        copy[i] = elements[i];
    // Only a table this GPU made is freed: the handle may come from another.
    auto replaced =
        std::find(declarations.begin(), declarations.end(), reinterpret_cast<_VidlayVERTEXELEMENT*>(declaration));
    if (replaced == declarations.end())
        declarations.push_back(copy);
    else
    {
        // The slot is a reference into the vector, so the new copy takes the freed table's place
        // and the destructor does not delete the old one again.
        _VidlayVERTEXELEMENT*& slot = *replaced;
        delete[] slot;
        slot = copy;
    }
    declaration = reinterpret_cast<IVidlayVertexDeclaration*>(copy);
}

void OpenGLGPU::SetVertexDeclartion(IVidlayVertexDeclaration* declaration)
{
    const _VidlayVERTEXELEMENT* elements = reinterpret_cast<const _VidlayVERTEXELEMENT*>(declaration);
    // The type number plus one is the number of floats, so type 2 gives a 3-component attribute.
    // The stride is that of the whole VidlayVertex, and the offset counts bytes from its start.
    for (GLuint i = 0; elements && elements[i].Stream != VidlayDECL_END_STREAM; ++i)
    {
        // Every vertex is a VidlayVertex of floats, whatever the table says.
        glVertexAttribPointer(i, elements[i].Type + 1, GL_FLOAT, GL_FALSE, sizeof(VidlayVertex),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(elements[i].Offset)));
        CHECK_GL_ERROR();
        glEnableVertexAttribArray(i);
        CHECK_GL_ERROR();
    }
}

void OpenGLGPU::Create2DTextureFromMem(YarrimKeel::IBinaryData*, IVidlayTexture*&)
{
    throwNotImplemented();
}

void OpenGLGPU::Create3DTextureFromMem(YarrimKeel::IBinaryData*, IVidlayTexture*&)
{
    throwNotImplemented();
}

void OpenGLGPU::CreateCubeTextureFromMem(YarrimKeel::IBinaryData*, IVidlayTexture*&)
{
    throwNotImplemented();
}

void OpenGLGPU::CreateVertexBuffer(unsigned int, IVidlayVertexbuffer*& buffer)
{
    // The pointer's own value is taken as the address of a GL name, so it must point at an
    // unsigned int and not at a real vertex buffer object. The byte count is unused, because only
    // a name is generated here.
    glGenBuffers(1, reinterpret_cast<GLuint*>(buffer));
    CHECK_GL_ERROR();
}

void OpenGLGPU::CreateIndexBuffer(unsigned int, IVidlayIndexbuffer*& buffer)
{
    glGenBuffers(1, reinterpret_cast<GLuint*>(buffer));
    CHECK_GL_ERROR();
}

void OpenGLGPU::CreateEffect(YarrimKeel::IBinaryData*, IVidlayEffect*&)
{
    throwNotImplemented();
}

void OpenGLGPU::CreateRendertarget(YarrimKeel::IBinaryData*, IVidlayTexture*&)
{
    throwNotImplemented();
}

VidlayGPUInfo* OpenGLGPU::getInfo()
{
    return nullptr;
}

IVidlayResourceFactory* OpenGLGPU::getResourceFactory()
{
    // The factory is handed this device and keeps the pointer, and the destructor deletes it.
    if (!resourceFactory)
        resourceFactory = new OpenGLResourceFactory(this);
    return resourceFactory;
}

void OpenGLGPU::drawSurface(VidlaySurface* surface)
{
    if (surface)
        drawIndexed(GL_TRIANGLES, surface->indexCount);
}

void OpenGLGPU::drawLine(VidlayLine* line)
{
    if (line)
        drawIndexed(GL_LINES, line->indexCount);
}

void OpenGLGPU::drawPoints(VidlayPoint* points)
{
    if (points)
        drawIndexed(GL_POINTS, points->indexCount);
}

void OpenGLGPU::drawIndexed(unsigned int mode, unsigned int indexCount)
{
    // Indices are read as 16-bit values, so a draw can reach vertices 0 to 65535 only. The count
    // is of indices, not primitives: 36 make 12 triangles, 10 make 5 lines or 10 points.
    glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
    CHECK_GL_ERROR();
}

IVidlayPixelBuffer* OpenGLGPU::getBackbuffer()
{
    // The call matters for its binding; callers must expect null.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CHECK_GL_ERROR();
    return nullptr;
}

std::string OpenGLGPU::getDetailedVersion()
{
    return std::to_string(majorVersion) + "." + std::to_string(minorVersion);
}

SDL_GLContext* OpenGLGPU::getContext()
{
    // This points at the member itself, so it is valid only while the device lives.
    return &context;
}
}
