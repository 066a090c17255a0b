/*
 * Supplies what a drawing test needs: geometry, a renderable, shader sources, and effect files
 * wrapped as BinaryData. TestRenderable uploads its geometry and records the buffer bindings once,
 * in its constructor; render() then only selects that recording and draws. The shaders and the
 * renderable meet through names and layout: the vertex shader multiplies position by matWorld and
 * viewproj, and passes the texture coordinates on to the pixel shader. effectFile() joins shader
 * sources into text, and contentsOf() presents it as a file's contents.
 */
#pragma once

// A renderable drawn the way the scene engine's models are, and effect
// files for it.

#include <string>
#include <utility>
#include <vector>

#include "foundation/keel/BinaryData.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/IVidlayRenderable.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlayVertex.h"

namespace GLTest
{
// Vertex and index buffers and a render buffer recorded in the models'
// order; drawn as one surface. Counts its draws.
class TestRenderable : public YarrimVidlay::IVidlayRenderable
{
public:
    // Keeps gpu for later draws, so the GPU must outlive this object. The parameters vertices and
    // indices hide the members of the same name and have been moved from, so the body has to reach
    // the members through this.
    TestRenderable(YarrimVidlay::IVidlayGPU* gpu, std::vector<YarrimVidlay::VidlayVertex> vertices,
                   std::vector<unsigned short> indices, YarrimVidlay::IVidlayTexture* texture)
        : gpu(gpu)
        , vertices(std::move(vertices))
        , indices(std::move(indices))
    {
        YarrimVidlay::IVidlayResourceFactory* factory = gpu->getResourceFactory();
        vertexBuffer = factory->createVertexBuffer();
        vertexBuffer->create(static_cast<unsigned int>(this->vertices.size() * sizeof(YarrimVidlay::VidlayVertex)));
        vertexBuffer->fill(this->vertices.data());
        indexBuffer = factory->createIndexBuffer();
        indexBuffer->create(static_cast<unsigned int>(this->indices.size() * sizeof(unsigned short)));
        indexBuffer->fill(this->indices.data());

        // As the models do: the declaration of an earlier GPU is gone.
        YarrimVidlay::VidlayVertex::createDeclaration(gpu);
        // The buffers are filled before recording starts, so that the recording spans just the
        // three bindings a draw needs.
        renderBuffer = factory->createRenderbuffer();
        renderBuffer->startRecording();
        gpu->SetVertexBuffer(vertexBuffer);
        gpu->SetIndexBuffer(indexBuffer);
        gpu->SetVertexDeclartion(YarrimVidlay::VidlayVertex::getDeclaration());
        renderBuffer->endRecording();

        // The surface points into this object's own vectors, so these must not grow or be replaced
        // while it is in use. A copied TestRenderable would still point into the first one.
        surface.indices = this->indices.data();
        surface.indexCount = static_cast<unsigned int>(this->indices.size());
        surface.vertices = this->vertices.data();
        surface.vertexCount = static_cast<unsigned int>(this->vertices.size());
        // Without a texture the value stays null, for effects that sample none.
        parameters[0].value = texture ? texture->get() : nullptr;
        // Takes the address, not the values, so a test can move the model by changing world after
        // construction.
        parameters[3].value = &world;
    }

    void render() override
    {
        ++draws;
        // Selects the recorded bindings first, so that the surface is drawn from this object's
        // buffers and not from those of the last one drawn.
        gpu->setRenderbuffer(renderBuffer);
        gpu->drawSurface(&surface);
    }

    void getEffectParameter(YarrimVidlay::VidlayEffectParameter*& parameters, unsigned int& count) override
    {
        // Hands out the member array itself, so it stays valid only as long as this object.
        parameters = this->parameters;
        count = 3;
    }

    YarrimVidlay::VidlayMATRIX* getWorldMatrix() override { return &world; }

    YarrimVidlay::VidlayMATRIX world;
    int draws = 0;
    YarrimVidlay::IVidlayVertexbuffer* vertexBuffer;
    YarrimVidlay::IVidlayIndexbuffer* indexBuffer;
    YarrimVidlay::IVidlayRenderbuffer* renderBuffer;

private:
    YarrimVidlay::IVidlayGPU* gpu;
    std::vector<YarrimVidlay::VidlayVertex> vertices;
    std::vector<unsigned short> indices;
    YarrimVidlay::VidlaySurface surface;
    YarrimVidlay::VidlayEffectParameter parameters[4];
};

// Fills in a fixed normal along negative z and a third texture coordinate of 0; the shaders below
// use neither.
inline YarrimVidlay::VidlayVertex vertex(float x, float y, float z, float u, float v)
{
    YarrimVidlay::VidlayVertex result;
    result.position = YarrimVidlay::VidlayVECTOR3(x, y, z);
    result.normal = YarrimVidlay::VidlayVECTOR3(0, 0, -1);
    result.texcoord = YarrimVidlay::VidlayVECTOR3(u, v, 0);
    return result;
}

// Bottom left, top, bottom right: clockwise on screen, so it faces the
// viewer. Texture coordinates follow the position.
inline std::vector<YarrimVidlay::VidlayVertex> triangle(float z = 0.0f)
{
    // The texture coordinates are x + 0.5 and y + 0.5, so the top vertex at 0, 0.5 gets 0.5, 1.
    return {vertex(-0.5f, -0.5f, z, 0.0f, 0.0f), vertex(0.0f, 0.5f, z, 0.5f, 1.0f), vertex(0.5f, -0.5f, z, 1.0f, 0.0f)};
}

// Sets only elements 12 to 14 and leaves the rest as the matrix's constructor made them. In GLSL's
// column order these are the fourth column, which matWorld adds to a position whose w is 1.
inline YarrimVidlay::VidlayMATRIX translation(float x, float y, float z)
{
    YarrimVidlay::VidlayMATRIX result;
    result.getComponents()[12] = x;
    result.getComponents()[13] = y;
    result.getComponents()[14] = z;
    return result;
}

// vertex_normal is declared but never read, so the GLSL linker may drop it and report no location
// for it.
const char* const texturedVertexShader = "#version 330\n"
                                         "in vec3 vertex_position;\n"
                                         "in vec3 vertex_normal;\n"
                                         "in vec3 texture_coord;\n"
                                         "uniform mat4 viewproj;\n"
                                         "uniform mat4 matWorld;\n"
                                         "out vec2 uv;\n"
                                         "void main()\n"
                                         "{\n"
                                         "\tuv = texture_coord.xy;\n"
                                         "\tgl_Position = viewproj * matWorld * vec4(vertex_position, 1.0);\n"
                                         "}\n";

// The input uv must keep the name and type of the vertex shader's output, or the program does not
// link.
const char* const texturedPixelShader = "#version 330\n"
                                        "in vec2 uv;\n"
                                        "uniform sampler2D ColorMap;\n"
                                        "out vec4 colour;\n"
                                        "void main()\n"
                                        "{\n"
                                        "\tcolour = texture(ColorMap, uv);\n"
                                        "}\n";

// A pixel shader of one colour, given as GLSL components such as "1, 0, 0".
inline std::string solidPixelShader(const std::string& rgb)
{
    // "1, 0, 0" gives vec4(1, 0, 0, 1.0), an opaque red. The line break after the version is
    // needed, as the directive ends with its line.
    return "#version 330\nout vec4 colour;\nvoid main()\n{\n\tcolour = vec4(" + rgb + ", 1.0);\n}\n";
}

// An effect file of one pass element per pair of vertex and pixel source.
inline std::string effectFile(const std::vector<std::pair<std::string, std::string>>& passes)
{
    // Sources go in unescaped, so they must not contain characters that XML reserves, such as a
    // less-than sign or an ampersand. An empty list gives an effect without passes.
    std::string file = "<effect version=\"1\">\n";
    for (const auto& pass : passes)
        file += "<pass>\n<vertexshader>" + pass.first + "</vertexshader>\n<pixelshader>" + pass.second +
                "</pixelshader>\n</pass>\n";
    return file + "</effect>\n";
}

// File contents over a text or bytes the caller keeps.
inline YarrimKeel::BinaryData contentsOf(const std::string& text)
{
    YarrimKeel::BinaryData data;
    data.setContent(const_cast<char*>(text.data()));
    // The size leaves out the string's closing zero, so it covers the text alone.
    data.setContentSize(text.size());
    return data;
}

inline YarrimKeel::BinaryData contentsOf(const std::vector<unsigned char>& bytes)
{
    YarrimKeel::BinaryData data;
    // The cast is there only because the vector is const while setContent is given a plain
    // pointer; nothing is written here.
    data.setContent(const_cast<unsigned char*>(bytes.data()));
    data.setContentSize(bytes.size());
    return data;
}
}
