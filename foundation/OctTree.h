#pragma once

#include <utility>
#include <vector>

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

// Iterative, so the depth of the tree does not grow the call stack. The
// result is that of the last slot visited: false for a null slot or a
// refusing callback.
template <class T>
bool OctTree<T>::traverseFromNode(IOctTreeNode<T>* node, void* context, TraverseCallback callback)
{
    // Each node whose slots are being walked, with the next slot to walk.
    std::vector<std::pair<IOctTreeNode<T>**, int>> open;
    bool result = false;
    while (true)
    {
        result = node != nullptr && callback(context, node->getData());
        if (result && node->hasChildren())
        {
            onFirstChild();
            open.push_back(std::make_pair(node->getChildren(), 0));
        }
        while (!open.empty() && open.back().second == OctTreeNode<T>::ChildCount)
        {
            open.pop_back();
            onParent();
        }
        if (open.empty())
            return result;
        node = open.back().first[open.back().second++];
    }
}

}   // namespace YarrimCollections
