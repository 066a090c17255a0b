#pragma once

#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
// A GL vertex array object recording one model's vertex input.
class OpenGLRenderbuffer : public OpenGLResource, public IVidlayRenderbuffer
{
public:
    OpenGLRenderbuffer();
    virtual ~OpenGLRenderbuffer();
    void* get() override;
    // Deletes the vertex array object; the name keeps its value.
    void release() override;
    // Generates the vertex array object; the factory calls it.
    void create() override;
    void startRecording() override;
    // Binds vertex array object 0, so later buffer bindings leave the
    // recording alone.
    void endRecording() override;
};
}
