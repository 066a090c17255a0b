/*
 * Owns the cells from the root down and lists them through the traversal of its base class. During
 * print, printCallback writes a line while onFirstChild and onParent keep depth in step with the
 * walk, so depth and printStream belong to one listing at a time.
 */
#include "pictor/Universe3DOctTree.h"

#include <vector>

namespace YarrimPT
{
Universe3DOctTree::Universe3DOctTree()
    : depth(0)
{
    root = new Universe3DOctTreeNode;
}

Universe3DOctTree::~Universe3DOctTree()
{
    // Iterative, like the walk over the cells: depth must not grow the stack.
    std::vector<YarrimCollections::IOctTreeNode<ContentList>*> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty())
    {
        // The children are collected before their cell is deleted, since they are reached through
        // it. Empty slots are skipped.
        YarrimCollections::IOctTreeNode<ContentList>* cell = pending.back();
        pending.pop_back();
        if (cell->hasChildren())
            for (int slot = 0; slot < Universe3DOctTreeNode::ChildCount; ++slot)
                if (YarrimCollections::IOctTreeNode<ContentList>* child = cell->getChildNodeAt(slot))
                    pending.push_back(child);
        delete cell;
    }
}

Universe3DOctTreeNode* Universe3DOctTree::getNode(Frustum3D* frustum)
{
    if (frustum)
        frustum->calculateBoundingSphere();
    return static_cast<Universe3DOctTreeNode*>(getRoot());
}

void Universe3DOctTree::print(std::string path)
{
    // Starts the listing at the left margin.
    depth = 0;
    printStream.open(path.c_str(), std::ios::out | std::ios::trunc);
    traverse(this, printCallback);
    printStream.close();
}

void Universe3DOctTree::Construct(Binary*) {}

bool Universe3DOctTree::printCallback(void* context, ContentList* content)
{
    // The callback is static, so the tree arrives as the context. A cell two levels down with 3
    // references gives two tabs and "Node(3)"; without a content list it is just "Node".
    Universe3DOctTree* tree = static_cast<Universe3DOctTree*>(context);
    for (int level = 0; level < tree->depth; ++level)
        tree->printStream << '\t';
    tree->printStream << "Node";
    if (content)
        tree->printStream << "(" << content->count() << ")";
    tree->printStream << std::endl;
    return true;
}

void Universe3DOctTree::onFirstChild()
{
    ++depth;
}

void Universe3DOctTree::onParent()
{
    --depth;
}
}
