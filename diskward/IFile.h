#pragma once

#include "diskward/ILoadable.h"
#include "diskward/ISaveable.h"

namespace YarrimDiskward
{

// An object that both loads and saves itself.
class IFile : public ILoadable, public ISaveable
{
public:
    virtual ~IFile() {}

protected:
    IFile() {}
    IFile(const IFile& other)
        : ILoadable(other)
        , ISaveable(other)
    {
    }
    IFile& operator=(const IFile&) { return *this; }
};

}   // namespace YarrimDiskward
