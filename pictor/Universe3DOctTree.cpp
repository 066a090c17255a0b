#include "pictor/Universe3DOctTree.h"

namespace YarrimPT
{
Universe3DOctTree::Universe3DOctTree()
    : depth(0)
{
    root = new Universe3DOctTreeNode;
}

Universe3DOctTree::~Universe3DOctTree() {}

Universe3DOctTreeNode* Universe3DOctTree::getNode(Frustum3D* frustum)
{
    if (frustum)
        frustum->calculateBoundingSphere();
    return static_cast<Universe3DOctTreeNode*>(getRoot());
}

void Universe3DOctTree::print(std::string path)
{
    depth = 0;
    printStream.open(path.c_str(), std::ios::out | std::ios::trunc);
    traverse(this, printCallback);
    printStream.close();
}

void Universe3DOctTree::Construct(Binary*) {}

bool Universe3DOctTree::printCallback(void* context, ContentList* content)
{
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
