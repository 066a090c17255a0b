/*
 * Interface of one tree node, which carries a T pointer and creates or removes its child slots as
 * a group rather than singly.
 */
#pragma once

namespace YarrimCollections
{

// Oct-tree node: no children, or an array of eight child slots.
template <class T>
class IOctTreeNode
{
public:
    virtual ~IOctTreeNode() {}
    virtual void createChildren() = 0;
    virtual void removeChildren() = 0;
    // With eight slots, index runs from 0 to 7.
    virtual IOctTreeNode<T>* getChildNodeAt(int index) = 0;
    virtual void setChildNodeAt(int index, IOctTreeNode<T>* node) = 0;
    virtual void setData(T* data) = 0;
    virtual T* getData() = 0;
    virtual bool hasChildren() = 0;
    virtual IOctTreeNode<T>** getChildren() = 0;

protected:
    IOctTreeNode() = default;
    IOctTreeNode(const IOctTreeNode&) = default;
    IOctTreeNode& operator=(const IOctTreeNode&) = default;
};

}   // namespace YarrimCollections
