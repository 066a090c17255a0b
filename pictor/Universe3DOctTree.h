#pragma once

#include <fstream>
#include <string>

#include "foundation/OctTree.h"
#include "pictor/Frustum3D.h"
#include "pictor/Universe3DOctTreeNode.h"

namespace YarrimPT
{
// The oct tree of the 3D universe; it makes its root and writes the
// tab-indented listing of its cells.
class Universe3DOctTree : public YarrimCollections::OctTree<ContentList>
{
public:
    // A binary description of the tree; its layout is not settled.
    struct Binary;

    Universe3DOctTree();
    // Deletes the cells; their content lists belong to whoever filled them.
    virtual ~Universe3DOctTree();

    // The cell the frustum selects: always the root, whatever its bounding sphere.
    Universe3DOctTreeNode* getNode(Frustum3D* frustum);
    // One line per cell in pre-order: depth TABs, "Node", "(count)" when it has content.
    void print(std::string path);
    // Unfinished builder from a binary description; builds nothing.
    void Construct(Binary* binary);

private:
    static bool printCallback(void* context, ContentList* content);
    void onFirstChild() override;
    void onParent() override;

    int depth;
    std::ofstream printStream;
};
}
