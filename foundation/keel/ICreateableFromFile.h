#pragma once

#include <string>

#include "foundation/keel/ICreateable.h"

namespace YarrimKeel
{

// Created from the file named by useFile, which comes first.
class ICreateableFromFile : public ICreateable
{
public:
    virtual ~ICreateableFromFile() {}
    virtual void create() = 0;
    virtual void useFile(std::string path) = 0;

protected:
    ICreateableFromFile() {}
    ICreateableFromFile(const ICreateableFromFile& other)
        : ICreateable(other)
    {
    }
    ICreateableFromFile& operator=(const ICreateableFromFile&) { return *this; }
};

}   // namespace YarrimKeel
