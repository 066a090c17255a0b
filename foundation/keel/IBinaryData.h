#pragma once

#include "foundation/keel/IObject.h"

namespace YarrimKeel
{

// A content pointer and a size; the unit in which file contents travel.
class IBinaryData : public IObject
{
public:
    virtual ~IBinaryData() {}
    virtual char* getContentAsChar() = 0;
    virtual unsigned long getContentSize() = 0;
    virtual void setContent(void* content) = 0;
    virtual void setContentSize(unsigned long size) = 0;

protected:
    IBinaryData() {}
    IBinaryData(const IBinaryData& other)
        : IObject(other)
    {
    }
    IBinaryData& operator=(const IBinaryData&) { return *this; }
};

}   // namespace YarrimKeel
