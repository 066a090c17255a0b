/*
 * Forwards loads and cancellations to the one process-wide file handler, so all objects share its
 * buffers and job queue.
 */
#include "diskward/Loadable.h"

#include "diskward/FileHandler.h"

namespace YarrimDiskward
{

Loadable::Loadable()
    : data(nullptr)
{
}

Loadable::~Loadable() {}

bool Loadable::load(std::string path)
{
    return FileHandler::getInstance().load(path, data);
}

void* Loadable::loadAsync(void* owner, std::string path, void (*callback)(void*, YarrimKeel::IBinaryData*))
{
    // The result goes to the callback; the data member stays unchanged.
    return FileHandler::getInstance().loadAsync(owner, path, callback);
}

void Loadable::cancelLoad(void* handle)
{
    FileHandler::getInstance().cancelJob(handle);
}

}   // namespace YarrimDiskward
