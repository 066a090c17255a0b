/*
 * Holds a pointer to bytes and their size without owning the memory: nothing is copied or freed
 * here, so the bytes must outlive their use through this object.
 */
#include "foundation/keel/BinaryData.h"

namespace YarrimKeel
{

BinaryData::BinaryData()
    : content(nullptr)
    , size(0)
{
}

BinaryData::BinaryData(IBinaryData* other)
    : content(nullptr)
    , size(0)
{
    if (other)
    {
        content = other->getContentAsChar();
        size = other->getContentSize();
    }
}

BinaryData::~BinaryData() {}

char* BinaryData::getContentAsChar()
{
    return static_cast<char*>(content);
}

unsigned long BinaryData::getContentSize()
{
    return size;
}

void BinaryData::setContent(void* newContent)
{
    content = newContent;
}

// Independent of setContent; change both together, or the size describes the old bytes.
void BinaryData::setContentSize(unsigned long newSize)
{
    size = newSize;
}

}   // namespace YarrimKeel
