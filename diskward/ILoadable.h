#pragma once

#include <string>

#include "foundation/keel/IBinaryData.h"

namespace YarrimDiskward
{

// An object that loads its content through the file handler.
class ILoadable
{
public:
    virtual ~ILoadable() {}
    virtual void loadContent() = 0;
    virtual void* loadAsync(void* owner, std::string path, void (*callback)(void*, YarrimKeel::IBinaryData*)) = 0;
    virtual void cancelLoad(void* handle) = 0;

protected:
    ILoadable() {}
    ILoadable(const ILoadable&) {}
    ILoadable& operator=(const ILoadable&) { return *this; }
};

}   // namespace YarrimDiskward
