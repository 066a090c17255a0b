#pragma once

#include <string>

namespace YarrimCollections
{

// Maps names to T pointers it does not own.
template <class T>
class IMappingNamed
{
public:
    virtual void addItem(std::string name, T* item) = 0;
    virtual T* getItem(std::string name) = 0;
    virtual void print() = 0;
    virtual ~IMappingNamed() {}

protected:
    IMappingNamed() = default;
    IMappingNamed(const IMappingNamed&) = default;
    IMappingNamed& operator=(const IMappingNamed&) = default;
};

}   // namespace YarrimCollections
