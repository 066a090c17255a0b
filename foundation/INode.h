#pragma once

namespace YarrimCollections
{

// Node of a first-child / next-sibling tree holding a T pointer.
template <class T>
class INode
{
public:
    virtual ~INode() {}
    virtual INode<T>* getFirstChild() = 0;
    virtual INode<T>* getSibling() = 0;
    virtual INode<T>* getParent() = 0;
    virtual void setParent(INode<T>* parent) = 0;
    virtual void setData(T* data) = 0;
    virtual T* getData() = 0;
    virtual void addChild(INode<T>* child) = 0;
    virtual void addSibling(INode<T>* node) = 0;

protected:
    INode() = default;
    INode(const INode&) = default;
    INode& operator=(const INode&) = default;
};

}   // namespace YarrimCollections
