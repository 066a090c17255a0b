#pragma once

#include <cstdint>
#include <string>

#include "foundation/IOctTreeNode.h"
#include "pictor/IUniverseItem.h"
#include "pictor/Universe.h"
#include "pictor/Universe3DOctTree.h"
#include "pictor/Universe3DOctTreeNode.h"

namespace YarrimPT
{
// The scene's 3D content: an oct tree of cells holding model references.
// The camera's frustum selects the current cell, which is always the root.
class Universe3D : public Universe
{
public:
    Universe3D();
    // Deletes the oct tree and its cells. The universe the universe parser
    // makes lives until the process ends.
    virtual ~Universe3D();
    // A copy would delete the same oct tree again.
    Universe3D(const Universe3D&) = delete;
    Universe3D& operator=(const Universe3D&) = delete;

    // Reader of a binary universe file, unfinished: it checks the 8-byte
    // header and the length of the hierarchy block and builds nothing.
    void create() override;
    // What create does with the file's bytes, for bytes already in memory;
    // its lines name the file given for create.
    void read(const char* bytes, unsigned long size);
    // The item of the cell the camera's frustum selects; a Universe3DOctTreeNode.
    IUniverseItem* determineCurrentItem() override;

    void print(std::string path);
    Universe3DOctTreeNode* getRootNode();
    void ModelFolder(std::string folder);

private:
    Universe3DOctTree* octTree;
    YarrimCollections::IOctTreeNode<ContentList>* readNode;
    std::uint32_t header[2];   // the second value is the length of the hierarchy block
    const char* readPosition;
    std::string modelFolder;
};
}
