/*
 * Owns the oct tree and gives access to its cells, through getRootNode for filling and
 * determineCurrentItem for viewing. create loads the file and passes its bytes to read, which
 * stops with a message at the first length that does not fit.
 */
#include "pictor/Universe3D.h"

#include <cstring>
#include <iostream>

#include "diskward/FileHandler.h"
#include "foundation/keel/IBinaryData.h"
#include "pictor/Frustum3D.h"
#include "pictor/ListingFile.h"

using YarrimDiskward::FileHandler;
using YarrimKeel::IBinaryData;

namespace YarrimPT
{
Universe3D::Universe3D()
    : octTree(new Universe3DOctTree)
    , readNode(nullptr)
    , header{0, 0}
    , readPosition(nullptr)
{
}

Universe3D::~Universe3D()
{
    delete octTree;
}

void Universe3D::create()
{
    IBinaryData* data = nullptr;
    if (!FileHandler::getInstance().load(file, data))
        return;
    read(data->getContentAsChar(), data->getContentSize());
    delete data;
}

void Universe3D::read(const char* bytes, unsigned long size)
{
    readPosition = bytes;
    if (size < sizeof(header))
    {
        std::cout << "Universe3D: " << file << " is too short for its header" << std::endl;
        return;
    }
    // Copied rather than cast, since the bytes need not be aligned for 32-bit values.
    std::memcpy(header, readPosition, sizeof(header));
    readPosition += sizeof(header);
    // Subtracting cannot wrap, because size is known to cover the header. A file of 20 bytes
    // leaves 12 for the block, so a length of 13 is refused.
    if (header[1] > size - sizeof(header))
    {
        std::cout << "Universe3D: " << file << " is shorter than its hierarchy block" << std::endl;
        return;
    }
    readNode = getRootNode();
    readPosition += header[1];
}

IUniverseItem* Universe3D::determineCurrentItem()
{
    // The cast gives null for another kind of frustum, and getNode accepts null.
    Frustum3D* frustum = camera ? dynamic_cast<Frustum3D*>(camera->getFrustum()) : nullptr;
    return octTree->getNode(frustum);
}

void Universe3D::print(std::string path)
{
    reportUnwritableListing(path);
    octTree->print(path);
}

Universe3DOctTreeNode* Universe3D::getRootNode()
{
    return static_cast<Universe3DOctTreeNode*>(octTree->getRoot());
}

void Universe3D::ModelFolder(std::string folder)
{
    modelFolder = folder;
}
}
