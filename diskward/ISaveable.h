#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"

namespace YarrimDiskward
{

// An object that saves its content through the file handler.
class ISaveable
{
public:
    virtual ~ISaveable() {}
    virtual void saveContent() = 0;
    virtual void* saveAsync(void* owner, std::string path, void (*callback)(void*, YarrimKeel::IBinaryData*)) = 0;
    virtual void cancelSave(void* handle) = 0;

protected:
    ISaveable() {}
    ISaveable(const ISaveable&) {}
    ISaveable& operator=(const ISaveable&) { return *this; }
};

}   // namespace YarrimDiskward
