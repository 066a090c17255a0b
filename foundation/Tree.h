#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/ITree.h"
#include "foundation/Node.h"

namespace YarrimCollections
{

// The tree links nodes that its user allocates and frees; it creates and
// deletes neither nodes nor data. T must offer toString() for print.
template <class T>
class Tree : public ITree<T>
{
public:
    using typename ITree<T>::TraverseCallback;

    struct Root
    {
        INode<T>* getFirstChild() { return firstChild; }
        void setFirstChild(INode<T>* node) { firstChild = node; }

        INode<T>* firstChild = nullptr;
    };

    Tree() {}
    virtual ~Tree() {}

    bool traverse(void* context, TraverseCallback callback) override
    {
        return traverseFromNode(m_root.getFirstChild(), context, callback);
    }
    bool traverseFromNode(INode<T>* node, void* context, TraverseCallback callback) override;
    void clear(int) override {}
    void addSibling(INode<T>* node, INode<T>* existing) override
    {
        existing->addSibling(node);
        node->setParent(existing->getParent());
    }
    void addChild(INode<T>* node, INode<T>* parent) override
    {
        if (parent == nullptr)
        {
            m_root.setFirstChild(node);
            return;
        }
        parent->addChild(node);
        node->setParent(parent);
    }
    // One line per node in pre-order, indented by one TAB per level.
    void print(std::string path) override;

    virtual void onFirstChild() { ++m_iDepth; }
    virtual void onParent() { --m_iDepth; }

    Root* getRoot() { return &m_root; }
    static bool printCallback(void* context, T* data)
    {
        Tree<T>* tree = static_cast<Tree<T>*>(context);
        tree->printItem(tree, data);
        return true;
    }
    void printItem(Tree<T>* tree, T* data);

private:
    Root m_root;
    std::ofstream* m_pStream = nullptr;
    int m_iDepth = 0;
};

// Iterative, so neither long sibling runs nor deep trees grow the call
// stack. The result is that of the last node visited: false where its
// callback refused, which skips its children and its later siblings.
template <class T>
bool Tree<T>::traverseFromNode(INode<T>* node, void* context, TraverseCallback callback)
{
    // The nodes whose children are being walked, innermost last: the first
    // levels on the stack, so a walk of a usual tree (once a frame) takes
    // no heap memory.
    const std::size_t nearLevels = 32;
    INode<T>* nearParents[nearLevels];
    std::vector<INode<T>*> farParents;
    std::size_t depth = 0;
    bool result = true;
    while (true)
    {
        while (node != nullptr)
        {
            result = callback(context, node->getData());
            if (!result)
                break;
            if (node->getFirstChild() != nullptr)
            {
                onFirstChild();
                if (depth < nearLevels)
                    nearParents[depth] = node;
                else
                    farParents.push_back(node);
                ++depth;
                node = node->getFirstChild();
            }
            else
                node = node->getSibling();
        }
        if (depth == 0)
            return result;
        onParent();
        --depth;
        if (depth < nearLevels)
            node = nearParents[depth]->getSibling();
        else
        {
            node = farParents.back()->getSibling();
            farParents.pop_back();
        }
    }
}

template <class T>
void Tree<T>::print(std::string path)
{
    m_iDepth = 0;
    m_pStream = new std::ofstream(path, std::ios::out | std::ios::trunc);
    traverse(this, printCallback);
    // Closed here, so the listing is complete on disk once print returns.
    delete m_pStream;
    m_pStream = nullptr;
}

template <class T>
void Tree<T>::printItem(Tree<T>* tree, T* data)
{
    if (tree->m_pStream == nullptr)
        return;
    std::ofstream& out = *tree->m_pStream;
    for (int i = 0; i < tree->m_iDepth; ++i)
        out << "\t";
    if (data != nullptr)
        out << data->toString();
    else
        out << "NULL";
    out << std::endl;
}

}   // namespace YarrimCollections
