#pragma once

#include <string>

#include "diskward/ISaveable.h"

namespace YarrimDiskward
{

// Saves its one data object through the file handler.
class Saveable : public ISaveable
{
public:
    // False while there is no data.
    bool save(std::string path);
    void* saveAsync(void* owner, std::string path, void (*callback)(void*, YarrimKeel::IBinaryData*)) override;
    void cancelSave(void* handle) override;

protected:
    Saveable();
    Saveable(const Saveable& other) = default;
    Saveable& operator=(const Saveable& other) = default;
    virtual ~Saveable();

    YarrimKeel::IBinaryData* data;
};

}   // namespace YarrimDiskward
