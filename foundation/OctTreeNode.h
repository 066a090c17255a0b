#pragma once

#include "foundation/IOctTreeNode.h"

namespace YarrimCollections
{

// Holds its child array but neither the child nodes nor its data.
template <class T>
class OctTreeNode : public IOctTreeNode<T>
{
public:
    static constexpr int ChildCount = 8;

    OctTreeNode() {}
    // The slot array is the node's own; the children are not.
    virtual ~OctTreeNode() { delete[] m_ppChildren; }

    // Copies would share one slot array and free it twice.
    OctTreeNode(const OctTreeNode&) = delete;
    OctTreeNode& operator=(const OctTreeNode&) = delete;

    // An existing array is kept, so slots already filled stay reachable.
    void createChildren() override
    {
        if (m_ppChildren == nullptr)
            m_ppChildren = new IOctTreeNode<T>*[ChildCount]();
    }
    void removeChildren() override
    {
        delete[] m_ppChildren;
        m_ppChildren = nullptr;
    }
    // Slot indices come from files, so anything outside 0 to 7 is ignored.
    IOctTreeNode<T>* getChildNodeAt(int index) override { return isSlot(index) ? m_ppChildren[index] : nullptr; }
    void setChildNodeAt(int index, IOctTreeNode<T>* node) override
    {
        if (!isSlot(index))
            return;
        m_ppChildren[index] = node;
        if (node != nullptr)
            static_cast<OctTreeNode<T>*>(node)->m_pParent = this;
    }
    void setData(T* data) override { m_pData = data; }
    T* getData() override { return m_pData; }
    bool hasChildren() override { return m_ppChildren != nullptr; }
    IOctTreeNode<T>** getChildren() override { return m_ppChildren; }

    IOctTreeNode<T>* getParent() { return m_pParent; }

private:
    bool isSlot(int index) const { return m_ppChildren != nullptr && index >= 0 && index < ChildCount; }

    IOctTreeNode<T>** m_ppChildren = nullptr;
    IOctTreeNode<T>* m_pParent = nullptr;
    T* m_pData = nullptr;
};

}   // namespace YarrimCollections
