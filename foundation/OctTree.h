#pragma once

#include "foundation/IOctTree.h"
#include "foundation/OctTreeNode.h"

namespace YarrimCollections
{

// Walks a tree of oct-tree nodes; the deriving class makes the root and
// stores it in root. Nothing is deleted here, neither nodes nor data.
template <class T>
class OctTree : public IOctTree<T>
{
public:
    using typename IOctTree<T>::TraverseCallback;

    OctTree() {}
    virtual ~OctTree() {}

    bool traverse(void* context, TraverseCallback callback) override
    {
        return traverseFromNode(root, context, callback);
    }
    // Pre-order; a false callback skips that node's subtree only.
    bool traverseFromNode(IOctTreeNode<T>* node, void* context, TraverseCallback callback) override;

    virtual void onFirstChild() {}
    virtual void onParent() {}

    IOctTreeNode<T>* getRoot() { return root; }

protected:
    IOctTreeNode<T>* root = nullptr;
};

template <class T>
bool OctTree<T>::traverseFromNode(IOctTreeNode<T>* node, void* context, TraverseCallback callback)
{
    if (node == nullptr)
        return false;
    if (!callback(context, node->getData()))
        return false;
    bool result = true;
    if (node->hasChildren())
    {
        onFirstChild();
        IOctTreeNode<T>** children = node->getChildren();
        for (int i = 0; i < OctTreeNode<T>::ChildCount; ++i)
            result = traverseFromNode(children[i], context, callback);
        onParent();
    }
    return result;
}

}   // namespace YarrimCollections
