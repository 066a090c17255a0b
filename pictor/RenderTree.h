#pragma once

#include <string>

#include "foundation/Tree.h"
#include "foundation/keel/CreateableFromFile.h"
#include "pictor/IRenderNode.h"
#include "pictor/IRenderTree.h"
#include "pictor/IRenderable.h"
#include "pictor/IUniverseItem.h"
#include "pictor/RenderNodeEffect.h"
#include "pictor/RenderTreeParser.h"

namespace YarrimPT
{
// How a frame is drawn: a tree of render nodes read from the render-tree file
// of the chosen 3D API, rendered in document order, and one effect node per
// renderable type, with which the renderables of the universe's current item
// are registered. A type without an effect is skipped with one line.
class RenderTree : public YarrimKeel::CreateableFromFile, public IRenderTree
{
public:
    RenderTree();
    // Deletes the parser, and with it the node tree and its render nodes; the
    // effects stay with the GPU's resource factory, and the parsed text with
    // them.
    virtual ~RenderTree();

    // Reads the file given to useFile; a missing or malformed file leaves an
    // empty tree.
    void create() override;
    void Fill3D(IUniverse* universe) override;
    void Fill2D(IUniverse* universe) override;
    void render() override;
    void setGPU(YarrimVidlay::IVidlayGPU* gpu) override;
    void print(std::string path) override;

    std::string toString();

private:
    void assignCameraToRenderableTypes(ERenderableType* types, int count, ICamera* camera) override;

    // The effect node of the type, or null after one line.
    RenderNodeEffect* effectNodeOf(ERenderableType type);
    static bool traversing(void* context, IRenderNode* node);
    static bool registering(void* context, IRenderable* renderable);

    RenderTreeParser* parser;
    YarrimCollections::Tree<IRenderNode>* tree;
    RenderNodeEffect** effectNodes;
    IUniverseItem* currentItem;
    YarrimVidlay::IVidlayGPU* gpu;
};
}
