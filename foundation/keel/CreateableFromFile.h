#pragma once

#include <string>

#include "foundation/keel/ICreateableFromFile.h"

namespace YarrimKeel
{

// Keeps the path that useFile gives; the subclass's create() reads it.
class CreateableFromFile : public ICreateableFromFile
{
public:
    void useFile(std::string path) override;

protected:
    CreateableFromFile();
    CreateableFromFile(const CreateableFromFile& other) = default;
    CreateableFromFile& operator=(const CreateableFromFile& other) = default;
    virtual ~CreateableFromFile();

    std::string file;
};

}   // namespace YarrimKeel
