/*
 * Interface of a tree that is put together from INode objects, not from bare elements, and can be
 * walked whole or from a given node.
 */
#pragma once

#include <string>

#include "foundation/ICollection.h"
#include "foundation/INode.h"

namespace YarrimCollections
{

// First-child / next-sibling tree of T pointers with a pre-order walk.
template <class T>
class ITree : public ICollection<T>
{
public:
    using typename ICollection<T>::TraverseCallback;

    bool traverse(void* context, TraverseCallback callback) override = 0;
    virtual bool traverseFromNode(INode<T>* node, void* context, TraverseCallback callback) = 0;
    virtual void clear(int) = 0;
    // Here and in addChild the new node comes first and the node it is attached to second.
    virtual void addSibling(INode<T>* node, INode<T>* existing) = 0;
    virtual void addChild(INode<T>* node, INode<T>* parent) = 0;
    virtual void print(std::string path) = 0;
    virtual ~ITree() {}

protected:
    ITree() = default;
    ITree(const ITree&) = default;
    ITree& operator=(const ITree&) = default;
};

}   // namespace YarrimCollections
