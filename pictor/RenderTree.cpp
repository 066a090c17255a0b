#include "pictor/RenderTree.h"

#include <iostream>

#include <rapidxml/rapidxml.hpp>

#include "diskward/FileHandler.h"
#include "foundation/List.h"
#include "pictor/ListingFile.h"
#include "pictor/Universe3DOctTreeNode.h"

using YarrimDiskward::FileHandler;

namespace YarrimPT
{
RenderTree::RenderTree()
    : parser(new RenderTreeParser)
    , tree(nullptr)
    , effectNodes(nullptr)
    , currentItem(nullptr)
    , gpu(nullptr)
{
}

RenderTree::~RenderTree()
{
    delete parser;
    parser = nullptr;
    delete tree;
    tree = nullptr;
}

void RenderTree::create()
{
    // Parsed in place and never freed: the passes keep names that point into it.
    char* text = FileHandler::loadString(file);
    parser->setXML(text);
    try
    {
        parser->parse();
    }
    catch (const rapidxml::parse_error& error)
    {
        std::cout << "RenderTree: XML error in " << file << ": " << error.what() << std::endl;
    }
    tree = parser->getRenderTree();
    effectNodes = parser->getEffectNodes();
}

void RenderTree::Fill3D(IUniverse* universe)
{
    IUniverseItem* item = universe->determineCurrentItem();
    if (item == currentItem)
        return;
    // Only a 3D universe's cells carry model references.
    if (Universe3DOctTreeNode* node = dynamic_cast<Universe3DOctTreeNode*>(item))
    {
        node->create();
        YarrimCollections::List<IRenderable> renderables = node->getRenderables();
        renderables.traverse(this, registering);
    }
    currentItem = item;
}

void RenderTree::Fill2D(IUniverse* universe)
{
    universe->determineCurrentItem();
}

void RenderTree::render()
{
    tree->traverse(this, traversing);
}

void RenderTree::setGPU(YarrimVidlay::IVidlayGPU* gpu)
{
    this->gpu = gpu;
}

void RenderTree::print(std::string path)
{
    reportUnwritableListing(path);
    tree->print(path);
}

std::string RenderTree::toString()
{
    return "RenderTree";
}

void RenderTree::assignCameraToRenderableTypes(ERenderableType* types, int count, ICamera* camera)
{
    for (int i = 0; i < count; ++i)
        if (RenderNodeEffect* effectNode = effectNodeOf(types[i]))
            effectNode->setCamera(camera);
}

RenderNodeEffect* RenderTree::effectNodeOf(ERenderableType type)
{
    int index = static_cast<int>(type);
    RenderNodeEffect* effectNode = nullptr;
    if (effectNodes && index >= 0 && index < RenderTreeParser::renderableTypeCount)
        effectNode = effectNodes[index];
    if (!effectNode)
        std::cout << "RenderTree: no effect for renderable type " << index << ", skipped" << std::endl;
    return effectNode;
}

bool RenderTree::traversing(void*, IRenderNode* node)
{
    node->render();
    return true;
}

bool RenderTree::registering(void* context, IRenderable* renderable)
{
    RenderTree* renderTree = static_cast<RenderTree*>(context);
    if (RenderNodeEffect* effectNode = renderTree->effectNodeOf(renderable->type()))
        effectNode->addRenderable(renderable);
    return true;
}
}
