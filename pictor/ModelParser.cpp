/*
 * Builds a Model from XML elements that arrive one at a time through handleNode(). A surface
 * element brings the counts and indices; the vertex elements after it fill its array in file
 * order, with vertexIndex as the cursor. A bad value does not stop the parse but is kept by
 * noteFault(), so getFault() is to be asked after parsing and before the model goes to the GPU.
 * The vertex array is made late by allocateVertices(), which getModel() and getFault() also call,
 * so a surface handed out has its array even if no vertex element came.
 */
#include "pictor/ModelParser.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "pictor/VectorReader.h"
#include "pictor/XMLNames.h"
#include "vidlay/VidlaySurface.h"
#include "vidlay/VidlayVertex.h"

using YarrimVidlay::VidlaySurface;
using YarrimVidlay::VidlayVertex;

namespace YarrimPT
{
namespace
{
// atoi's reading, but out-of-range values stay out of range instead of wrapping.
long readCount(const std::string& text)
{
    // Text without a leading number gives 0, and "12abc" gives 12.
    return std::strtol(text.c_str(), nullptr, 10);
}

int materialType(const std::string& text)
{
    if (text == "2D")
        return 0;
    if (text == "3D")
        return 1;
    if (text == "Cube")
        return 2;
    return Material::noType;
}
}

// The model exists before anything is parsed, so getFault() has one to inspect even when the file
// could not be read.
ModelParser::ModelParser()
    : model(new Model)
    , vertexIndex(0)
{
}

ModelParser::~ModelParser() {}

Model* ModelParser::getModel()
{
    allocateVertices();
    return model;
}

// The tests run from cause to effect: an unreadable file, then the first fault noted while
// parsing, then whatever the finished model lacks.
std::string ModelParser::getFault()
{
    allocateVertices();
    if (!text)
        return "the file cannot be read";
    if (!fault.empty())
        return fault;
    VidlaySurface* surface = model->getSurface();
    if (!surface)
        return "no surface element";
    Material* material = model->getMaterial();
    if (!material)
        return "no material element";
    if (material->type == Material::noType)
        return "material type is none of 2D, 3D, Cube";
    // Reading limited the indices to 16 bits only; here they meet the real vertex count. With 24
    // vertices, index 23 passes and 24 is reported.
    for (unsigned int k = 0; k < surface->indexCount; ++k)
        if (surface->indices[k] >= surface->vertexCount)
            return "index " + std::to_string(surface->indices[k]) + " at or beyond the vertex count " +
                   std::to_string(surface->vertexCount);
    return "";
}

void ModelParser::handleNode(rapidxml::xml_node<char>* node)
{
    // An element with any other name is passed over.
    if (named(node, "model"))
        model->name = attributeText(node, "name");
    else if (named(node, "surface"))
        readSurface(node);
    else if (named(node, "vertex"))
        readVertex(node);
    else if (named(node, "material"))
        readMaterial(node);
}

void ModelParser::readSurface(rapidxml::xml_node<char>* node)
{
    std::string vertexText = attributeText(node, "vertexcount");
    std::string indexText = attributeText(node, "indexcount");
    long vertexCount = readCount(vertexText);
    long indexCount = readCount(indexText);
    // Leaving before setSurface() keeps an earlier surface, if there was one, in the model.
    if (vertexCount < 0 || vertexCount > maxVertexCount)
    {
        noteFault("vertexcount " + vertexText + " outside 0 to " + std::to_string(maxVertexCount));
        return;
    }
    if (indexCount < 0 || indexCount > maxIndexCount)
    {
        noteFault("indexcount " + indexText + " outside 0 to " + std::to_string(maxIndexCount));
        return;
    }

    std::string indices = attributeText(node, "indices");
    // The count may claim far more than the list holds: room for what the list can hold.
    long capacity = std::min(indexCount, static_cast<long>(indices.size() + 1) / 2);
    // An index takes at least one digit, plus a separator between two of them. "0 1 2" has 5
    // characters, so (5 + 1) / 2 gives room for 3, even if indexcount claims 1,000.
    std::vector<long> values(static_cast<std::size_t>(capacity));
    int read = 0;
    parser.setString(&indices);
    parser.getLongArray(values.data(), &read, static_cast<int>(capacity));
    // The parser was lent the address of a local string, which must not stay with it after this
    // method returns.
    parser.setString(nullptr);
    // Checked before they become 16 bits, which would wrap 65,536 to 0.
    for (int k = 0; k < read; ++k)
        if (values[k] < 0 || values[k] > maxIndex)
        {
            noteFault("index " + std::to_string(values[k]) + " outside 0 to " + std::to_string(maxIndex));
            return;
        }

    VidlaySurface* surface = new VidlaySurface;
    // Sized by the capacity, while indexCount takes the number really read, so a list shorter than
    // it claims adds no made-up indices.
    surface->indices = new unsigned short[capacity]();
    std::copy(values.begin(), values.begin() + read, surface->indices);
    surface->indexCount = static_cast<unsigned int>(read);
    // The vertices come when a vertex element or the caller needs them, so a
    // surface that a later one replaces costs nothing.
    surface->vertexCount = static_cast<unsigned int>(vertexCount);
    model->setSurface(surface);
    // The cursor belongs to the current surface, so a new one is filled from its first vertex.
    vertexIndex = 0;
}

void ModelParser::readVertex(rapidxml::xml_node<char>* node)
{
    VidlaySurface* surface = model->getSurface();
    // Surplus vertices end here before any write: with a vertexcount of 3, the fourth element
    // finds vertexIndex at 3. The cast is harmless because readSurface() caps the count at 65,536.
    if (!surface || vertexIndex >= static_cast<int>(surface->vertexCount))
        return;
    allocateVertices();
    VidlayVertex& vertex = surface->vertices[vertexIndex];
    readVector(parser, attributeText(node, "position"), vertex.position);
    readVector(parser, attributeText(node, "texcoords"), vertex.texcoord);
    readVector(parser, attributeText(node, "normal"), vertex.normal);
    ++vertexIndex;
}

void ModelParser::readMaterial(rapidxml::xml_node<char>* node)
{
    Material* material = new Material;
    material->texturePath = attributeText(node, "texturepath");
    std::string type = attributeText(node, "type");
    material->type = materialType(type);
    if (material->type == Material::noType)
        noteFault("material type \"" + type + "\" is none of 2D, 3D, Cube");
    // Set even when the type is unknown. Such a material must not reach Model::create(), which
    // uses the type as an index; the fault tells the caller so.
    model->setMaterial(material);
}

void ModelParser::allocateVertices()
{
    VidlaySurface* surface = model->getSurface();
    // A null pointer marks the array as still to be made, so later calls do nothing. The trailing
    // parentheses value-initialize the vertices that no element fills.
    if (surface && !surface->vertices)
        surface->vertices = new VidlayVertex[surface->vertexCount]();
}

void ModelParser::noteFault(std::string fault)
{
    // A good surface or material that comes later does not clear the fault.
    if (this->fault.empty())
        this->fault = fault;
}
}
