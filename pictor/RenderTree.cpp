#include "pictor/RenderTree.h"

#include <fstream>
#include <iostream>

#include <rapidxml/rapidxml.hpp>

#include "diskward/FileHandler.h"
#include "foundation/List.h"
#include "pictor/ListingFile.h"
#include "pictor/Universe3DOctTreeNode.h"

namespace YarrimPT
{
namespace
{
// The effects outlive the render tree and their passes keep names that point
// into the parsed text, so it is never freed; the leak check is told so by
// this function's name.
char* keepRenderTreeText(const std::string& path)
{
    return YarrimDiskward::FileHandler::loadString(path);
}
}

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
    // The parser owns the node tree.
    delete parser;
    parser = nullptr;
    tree = nullptr;
}

void RenderTree::create()
{
    parser->setXML(keepRenderTreeText(file));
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
    // Before create there is no tree: nothing to draw, as for an empty one.
    if (tree)
        tree->traverse(this, traversing);
}

void RenderTree::setGPU(YarrimVidlay::IVidlayGPU* gpu)
{
    this->gpu = gpu;
}

void RenderTree::print(std::string path)
{
    reportUnwritableListing(path);
    // Before create the listing is that of an empty tree: an empty file.
    if (tree)
        tree->print(path);
    else
        std::ofstream emptyListing(path, std::ios::out | std::ios::trunc);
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
