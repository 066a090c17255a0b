/*
 * Makes a renderable by using the reference's type as an index into a table of creator functions.
 * A model is parsed, measured against the remaining budget, put on the GPU, charged, placed and
 * linked into the reference, in that order, so a refused one leaves both budget and reference
 * unchanged.
 */
#include "pictor/RenderableFactory.h"

#include <iostream>

#include <rapidxml/rapidxml.hpp>

#include "pictor/Model.h"
#include "pictor/ModelParser.h"

namespace YarrimPT
{
std::string RenderableFactory::ModelFolder;

RenderableFactory::RenderableFactory(std::uint64_t modelBytes)
    : creators{&RenderableFactory::createModelFromReference}
    , modelByteBudget(modelBytes)
    , modelBytesTaken(0)
{
}

RenderableFactory::~RenderableFactory() {}

IRenderable* RenderableFactory::createFromTransformable3DReference(Transformable3DReference* reference)
{
    // The type is an array index; with one creator, only 0 passes.
    if (reference->type < 0 || reference->type >= creatorCount)
    {
        std::cout << "RenderableFactory: unknown renderable type " << reference->type << " of " << reference->path
                  << std::endl;
        return nullptr;
    }
    return creators[reference->type](*this, reference);
}

IRenderable* RenderableFactory::createModelFromReference(RenderableFactory& factory,
                                                         Transformable3DReference* reference)
{
    std::string path = ModelFolder + reference->path;
    // The parser frees the text it loaded when it goes; the model keeps copies.
    ModelParser parser;
    parser.setXMLFile(path);
    parser.loadXMLFile();
    std::string fault;
    try
    {
        parser.parse();
        fault = parser.getFault();
    }
    catch (const rapidxml::parse_error& error)
    {
        fault = std::string("XML error: ") + error.what();
    }

    Model* model = parser.getModel();
    // Checked before the model goes to the GPU: a refused one takes nothing.
    std::uint64_t bytes = fault.empty() ? model->surfaceBytes() : 0;
    // The subtraction cannot wrap, because bytes are charged only after passing this check. With a
    // budget of 100 and 70 taken, 30 more are accepted and 31 refused.
    std::uint64_t left = factory.modelByteBudget - factory.modelBytesTaken;
    if (bytes > left)
        fault = "its vertices and indices take " + std::to_string(bytes) + " bytes, where the world's budget for " +
                "models has " + std::to_string(left) + " of its " + std::to_string(factory.modelByteBudget) + " left";
    if (!fault.empty())
    {
        std::cout << "RenderableFactory: model file " << path << " not used: " << fault << std::endl;
        delete model;
        return nullptr;
    }

    model->create();
    if (!model->isOnGPU())
    {
        std::cout << "RenderableFactory: model file " << path << " not used: the GPU has no room for its resources"
                  << std::endl;
        delete model;
        return nullptr;
    }
    // Charged only now, so a model the GPU had no room for costs nothing.
    factory.modelBytesTaken += bytes;
    model->setPosition(reference->position);
    model->setRotation(reference->rotation);
    model->setScale(reference->scale);
    model->updateTransformationMatrix();
    reference->transformable = model;
    return model;
}
}
