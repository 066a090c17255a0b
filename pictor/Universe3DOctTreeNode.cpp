/*
 * Turns a cell's model references into renderables: create walks the content list, and
 * createCallback asks the factory for each model and appends it to the node passed as context. All
 * cells share one factory.
 */
#include "pictor/Universe3DOctTreeNode.h"

namespace YarrimPT
{
RenderableFactory Universe3DOctTreeNode::_renderableFactory;

Universe3DOctTreeNode::Universe3DOctTreeNode() {}

Universe3DOctTreeNode::~Universe3DOctTreeNode() {}

void Universe3DOctTreeNode::create()
{
    // Without this a second create would append to the earlier renderables.
    renderables.clear();
    if (ContentList* content = getData())
        content->traverse(this, createCallback);
}

YarrimCollections::List<IRenderable> Universe3DOctTreeNode::getRenderables()
{
    return renderables;
}

bool Universe3DOctTreeNode::createCallback(void* context, Transformable3DReference* reference)
{
    Universe3DOctTreeNode* node = static_cast<Universe3DOctTreeNode*>(context);
    if (IRenderable* renderable = _renderableFactory.createFromTransformable3DReference(reference))
        node->renderables.append(renderable);
    return true;
}
}
