#pragma once

#include "foundation/keel/IObject.h"

namespace YarrimKeel
{

// Factory of objects; declared for completeness of the base library,
// nothing implements it.
class ICreator
{
public:
    virtual ~ICreator() {}
    virtual IObject* createObject() = 0;
    virtual void releaseObject(IObject* object) = 0;

protected:
    ICreator() {}
    ICreator(const ICreator&) {}
    ICreator& operator=(const ICreator&) { return *this; }
};

}   // namespace YarrimKeel
