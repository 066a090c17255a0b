#include "pictor/RenderableFactory.h"

#include <iostream>

#include <rapidxml/rapidxml.hpp>

#include "pictor/Model.h"
#include "pictor/ModelParser.h"

namespace YarrimPT
{
std::string RenderableFactory::ModelFolder;

RenderableFactory::RenderableFactory()
    : creators{&RenderableFactory::createModelFromReference}
{
}

RenderableFactory::~RenderableFactory() {}

IRenderable* RenderableFactory::createFromTransformable3DReference(Transformable3DReference* reference)
{
    if (reference->type < 0 || reference->type >= creatorCount)
    {
        std::cout << "RenderableFactory: unknown renderable type " << reference->type << " of " << reference->path
                  << std::endl;
        return nullptr;
    }
    return creators[reference->type](reference);
}

IRenderable* RenderableFactory::createModelFromReference(Transformable3DReference* reference)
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
    model->setPosition(reference->position);
    model->setRotation(reference->rotation);
    model->setScale(reference->scale);
    model->updateTransformationMatrix();
    reference->transformable = model;
    return model;
}
}
