#pragma once

#include <string>

#include "foundation/Container.h"
#include "foundation/List.h"
#include "vidlay/IVidlayEffect.h"
#include "vidlay/OpenGL/OpenGLEffectPass.h"
#include "vidlay/OpenGL/OpenGLProgram.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
// A GLSL program built from an effect file. Every pass renders every
// registered renderable with the program linked last.
class OpenGLEffect : public IVidlayEffect, public OpenGLResource
{
public:
    OpenGLEffect();
    // Destroys the passes and the renderable list; deletes no GL object.
    virtual ~OpenGLEffect();
    // Copies would share the passes and the list and destroy them twice.
    OpenGLEffect(const OpenGLEffect&) = delete;
    OpenGLEffect& operator=(const OpenGLEffect&) = delete;

    // Compiles the passes of the effect file in data and links a program
    // for each, keeping the last; the earlier ones, the shaders and the
    // program of an earlier create are deleted. Without data the effect
    // keeps no program.
    void create(YarrimKeel::IBinaryData* data) override;
    // A renderable added twice is drawn twice.
    void addRenderable(IVidlayRenderable* renderable) override;
    // Removes the first occurrence; one that is not there is ignored.
    void removeRenderable(IVidlayRenderable* renderable) override;
    // Uploads the camera matrix, when there is one, then runs the passes.
    void render() override;
    // Null when the pass pool is full.
    IVidlayEffectPass* createPass() override;
    // The GL context outlives a reset: nothing to keep or make anew.
    void preReset();
    void postReset();

private:
    // The address of a GL name that stays 0: the program is kept apart.
    void* get() override;
    // Deletes the program; rendering goes on without one.
    void release() override;
    void clearRenderables() override;
    IVidlayEffectPass* createPassFullscreenQuad() override;
    void setCameraMatrix(VidlayMATRIX* matrix) override;
    void Name(std::string name) override;

    void createShader(unsigned int shader, const char* source, const char* kind, unsigned int pass);
    void lookUpUniforms();
    // The effect is left without a program.
    void deleteProgram();
    static bool traversePasses(void* context, OpenGLEffectPass* pass);

    VidlayMATRIX* cameraMatrix;
    YarrimCollections::Container<OpenGLEffectPass>* passes;
    YarrimCollections::List<IVidlayRenderable>* renderables;
    unsigned int vertexShader;
    unsigned int pixelShader;
    OpenGLProgram program;
    std::string name;
};
}
