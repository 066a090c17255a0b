/*
 * Interface of an oct tree that can be walked whole or from a chosen node, and, unlike a plain
 * ICollection, can be deleted through this type thanks to its public virtual destructor.
 */
#pragma once

#include "foundation/ICollection.h"
#include "foundation/IOctTreeNode.h"

namespace YarrimCollections
{

template <class T>
class IOctTree : public ICollection<T>
{
public:
    using typename ICollection<T>::TraverseCallback;

    bool traverse(void* context, TraverseCallback callback) override = 0;
    virtual bool traverseFromNode(IOctTreeNode<T>* node, void* context, TraverseCallback callback) = 0;
    virtual ~IOctTree() {}

protected:
    IOctTree() = default;
    IOctTree(const IOctTree&) = default;
    IOctTree& operator=(const IOctTree&) = default;
};

}   // namespace YarrimCollections
