#pragma once

#include <string>

#include "diskward/ILoadable.h"

namespace YarrimDiskward
{

// Keeps its content in one data object loaded through the file handler.
class Loadable : public ILoadable
{
public:
    // On success data is a new object over the handler's synchronous buffer;
    // on failure it is left as it was.
    bool load(std::string path);
    void* loadAsync(void* owner, std::string path, void (*callback)(void*, YarrimKeel::IBinaryData*)) override;
    void cancelLoad(void* handle) override;

protected:
    Loadable();
    Loadable(const Loadable& other) = default;
    Loadable& operator=(const Loadable& other) = default;
    virtual ~Loadable();

    YarrimKeel::IBinaryData* data;
};

}   // namespace YarrimDiskward
