/*
 * Links tree nodes through one first-child pointer and a chain of siblings, so a node takes any
 * number of children without an array. addChild stores the first child itself and passes later
 * ones to that child's addSibling, which appends them.
 */
#pragma once

#include "foundation/INode.h"

namespace YarrimCollections
{

// Children keep the order in which they were added. The node owns neither
// its relatives nor its data.
template <class T>
class Node : public INode<T>
{
public:
    Node() {}
    virtual ~Node() {}

    INode<T>* getFirstChild() override { return m_pFirstChild; }
    INode<T>* getSibling() override { return m_pSibling; }
    INode<T>* getParent() override { return m_pParent; }
    void setParent(INode<T>* parent) override { m_pParent = parent; }
    void setData(T* data) override { m_pData = data; }
    T* getData() override { return m_pData; }

    void addChild(INode<T>* child) override
    {
        child->setParent(this);
        if (m_pFirstChild == nullptr)
            m_pFirstChild = child;
        else
            m_pFirstChild->addSibling(child);
    }

    // May be called on any link: with A, B, C chained, B's addSibling(D) steps to C and links D
    // there. A node already in the chain would close it into a loop.
    void addSibling(INode<T>* node) override
    {
        node->setParent(m_pParent);
        Node<T>* lastSibling = this;
        // The cast needs every sibling to be a Node<T>, as INode<T> may have other implementers.
        while (lastSibling->m_pSibling != nullptr)
            lastSibling = static_cast<Node<T>*>(lastSibling->m_pSibling);
        lastSibling->m_pSibling = node;
    }

private:
    INode<T>* m_pFirstChild = nullptr;
    INode<T>* m_pSibling = nullptr;
    INode<T>* m_pParent = nullptr;
    T* m_pData = nullptr;
};

}   // namespace YarrimCollections
