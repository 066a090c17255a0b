/*
 * Builds a GLSL program from an effect file and draws the registered renderables with it through
 * its passes. create parses the text, compiles and links each pass element in turn and keeps the
 * last program; render binds that program, uploads the camera matrix and hands over to the passes.
 * The passes point at this effect's renderable list and program member, so a later addRenderable
 * or create also reaches passes made earlier. The destructor leaves the GL program alone, so
 * release has to run before it to free the program.
 */
#include "vidlay/OpenGL/OpenGLEffect.h"

#include <GL/glew.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "vidlay/NotImplemented.h"
#include "vidlay/OpenGL/OpenGLErrorCheck.h"
#include "vidlay/OpenGL/VidlayEffectParser.h"

namespace YarrimVidlay
{
OpenGLEffect::OpenGLEffect()
    : cameraMatrix(nullptr)
    , passes(new YarrimCollections::Container<OpenGLEffectPass>())
    , renderables(new YarrimCollections::List<IVidlayRenderable>())
    , vertexShader(0)
    , pixelShader(0)
    , program()
{
}

OpenGLEffect::~OpenGLEffect()
{
    delete passes;
    delete renderables;
}

void OpenGLEffect::create(YarrimKeel::IBinaryData* data)
{
    if (!data || !data->getContentAsChar())
    {
        std::cout << "No effect file for effect " << name << std::endl;
        // Nothing has changed yet, so a program from an earlier create stays in place.
        return;
    }
    // The parser writes into its text, and the caller's data stays as it is.
    // A file that does not parse throws before any GL object is made.
    const char* contents = data->getContentAsChar();
    std::vector<char> text(contents, contents + data->getContentSize());
    text.push_back('\0');
    VidlayEffectParser parser;
    parser.setXML(text.data());
    parser.parse();

    // Comes after the parse, so a file that throws leaves the earlier program usable.
    deleteProgram();
    vertexShader = glCreateShader(GL_VERTEX_SHADER);
    CHECK_GL_ERROR();
    pixelShader = glCreateShader(GL_FRAGMENT_SHADER);
    CHECK_GL_ERROR();
    for (unsigned int pass = 0; pass < parser.getPassCount(); ++pass)
    {
        // Both shader objects are reused for each pass: new source replaces the old, and programs
        // linked earlier are unaffected.
        createShader(vertexShader, parser.getVertexShader(pass).c_str(), "Vertex Shader", pass);
        createShader(pixelShader, parser.getPixelShader(pass).c_str(), "Pixel Shader", pass);
        GLuint linked = glCreateProgram();
        CHECK_GL_ERROR();
        glAttachShader(linked, vertexShader);
        CHECK_GL_ERROR();
        glAttachShader(linked, pixelShader);
        CHECK_GL_ERROR();
        // Attribute locations take effect at linking, so all three are set before glLinkProgram.
        glBindAttribLocation(linked, 0, "vertex_position");
        CHECK_GL_ERROR();
        glBindAttribLocation(linked, 1, "vertex_normal");
        CHECK_GL_ERROR();
        glBindAttribLocation(linked, 2, "texture_coord");
        CHECK_GL_ERROR();
        glLinkProgram(linked);
        CHECK_GL_ERROR();
        // Detached, the shaders are freed once deleted; the linked program
        // keeps what it needs.
        glDetachShader(linked, vertexShader);
        CHECK_GL_ERROR();
        glDetachShader(linked, pixelShader);
        CHECK_GL_ERROR();
        // Only the last pass element's program is used.
        deleteProgram();
        program.name = linked;
    }
    glDeleteShader(vertexShader);
    CHECK_GL_ERROR();
    glDeleteShader(pixelShader);
    CHECK_GL_ERROR();
    vertexShader = 0;
    pixelShader = 0;
    if (program.name)
        lookUpUniforms();
}

void OpenGLEffect::deleteProgram()
{
    // Deleting 0 is silently ignored.
    glDeleteProgram(program.name);
    CHECK_GL_ERROR();
    // Reset in place, name and uniform locations together, because the passes keep the address of
    // this member.
    program = OpenGLProgram();
}

void OpenGLEffect::lookUpUniforms()
{
    // An unlinked program has no uniforms to ask for; drawing with it is
    // reported where it is bound.
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    CHECK_GL_ERROR();
    if (!linked)
        return;
    // A uniform the linked program does not use gets location -1, and glUniform calls ignore that
    // location without an error.
    program.viewproj = glGetUniformLocation(program.name, "viewproj");
    CHECK_GL_ERROR();
    program.matWorld = glGetUniformLocation(program.name, "matWorld");
    CHECK_GL_ERROR();
    program.colorMap = glGetUniformLocation(program.name, "ColorMap");
    CHECK_GL_ERROR();
}

void OpenGLEffect::createShader(unsigned int shader, const char* source, const char* kind, unsigned int pass)
{
    std::cout << "Compiling " << kind << " of effect " << name << " pass " << pass << std::endl;
    glShaderSource(shader, 1, &source, nullptr);
    CHECK_GL_ERROR();
    glCompileShader(shader);
    CHECK_GL_ERROR();
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    CHECK_GL_ERROR();
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    CHECK_GL_ERROR();
    logLength = std::max(logLength, 0);
    // One zero more than the driver reports, so an empty log reads as "".
    std::vector<GLchar> log(static_cast<size_t>(logLength) + 1, '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    // A failure is only printed and create carries on: the link then fails as well, and
    // lookUpUniforms leaves before asking for locations.
    if (status == 0)
        std::cout << "Shader compiling failed because: " << log.data() << std::endl;
}

void OpenGLEffect::addRenderable(IVidlayRenderable* renderable)
{
    renderables->append(renderable);
}

void OpenGLEffect::removeRenderable(IVidlayRenderable* renderable)
{
    renderables->remove(renderable);
}

void OpenGLEffect::clearRenderables()
{
    throwNotImplemented();
}

void OpenGLEffect::render()
{
    // Bound once for all passes: each of them draws with this program.
    glUseProgram(program.name);
    CHECK_GL_ERROR();
    if (cameraMatrix)
    {
        // This sets a uniform of the program in use, so it has to follow glUseProgram. The matrix
        // is read through the caller's pointer on each render, so it must stay alive until another
        // is set.
        glUniformMatrix4fv(program.viewproj, 1, GL_FALSE, cameraMatrix->getComponents());
        CHECK_GL_ERROR();
    }
    passes->traverse(this, traversePasses);
}

bool OpenGLEffect::traversePasses(void*, OpenGLEffectPass* pass)
{
    // Not render(), which would bind the program again for each pass.
    pass->drawRenderables();
    return true;
}

IVidlayEffectPass* OpenGLEffect::createPass()
{
    OpenGLEffectPass* pass = passes->append();
    if (!pass)
        return nullptr;
    // The count already includes the new pass: the first gets index 0, the second index 1.
    pass->index(passes->count() - 1);
    pass->setRenderableList(renderables);
    pass->Effect(&program);
    return pass;
}

void OpenGLEffect::preReset() {}

void OpenGLEffect::postReset() {}

IVidlayEffectPass* OpenGLEffect::createPassFullscreenQuad()
{
    throwNotImplemented();
}

void OpenGLEffect::setCameraMatrix(VidlayMATRIX* matrix)
{
    cameraMatrix = matrix;
}

void OpenGLEffect::Name(std::string name)
{
    this->name = name;
}

void* OpenGLEffect::get()
{
    return OpenGLResource::get();
}

void OpenGLEffect::release()
{
    deleteProgram();
}
}
