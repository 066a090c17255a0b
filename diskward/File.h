#pragma once

#include "diskward/IFile.h"
#include "diskward/Loadable.h"
#include "diskward/Saveable.h"

namespace YarrimDiskward
{

// Base of objects that load and save themselves; each side keeps its own
// data object. It implements no IFile operation of its own, so it stays
// abstract.
class File : public IFile, public Loadable, public Saveable
{
protected:
    File();
    File(const File& other) = default;
    File& operator=(const File& other) = default;
    virtual ~File();
};

}   // namespace YarrimDiskward
