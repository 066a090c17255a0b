/*
 * Hands saves and cancellations to the shared file handler; a synchronous save writes the data
 * member, which starts out null.
 */
#include "diskward/Saveable.h"

#include "diskward/FileHandler.h"

namespace YarrimDiskward
{

Saveable::Saveable()
    : data(nullptr)
{
}

Saveable::~Saveable() {}

bool Saveable::save(std::string path)
{
    return FileHandler::getInstance().save(path, data);
}

void* Saveable::saveAsync(void* owner, std::string path, void (*callback)(void*, YarrimKeel::IBinaryData*))
{
    return FileHandler::getInstance().saveAsync(owner, path, callback);
}

void Saveable::cancelSave(void* handle)
{
    // Just marks the job; a later update removes it without its callback.
    FileHandler::getInstance().cancelJob(handle);
}

}   // namespace YarrimDiskward
