#pragma once

#include <iostream>
#include <map>
#include <string>

#include "foundation/IMappingNamed.h"

namespace YarrimCollections
{

template <class T>
class MappingNamed : public IMappingNamed<T>
{
public:
    MappingNamed() {}
    virtual ~MappingNamed() {}

    // The first item added under a name keeps it.
    void addItem(std::string name, T* item) override { m_items.insert(std::make_pair(name, item)); }
    T* getItem(std::string name) override
    {
        typename std::map<std::string, T*>::const_iterator found = m_items.find(name);
        return found != m_items.end() ? found->second : nullptr;
    }
    // One "name => pointer" line per entry, in ascending name order.
    void print() override
    {
        for (const auto& entry : m_items)
            std::cout << entry.first << " => " << static_cast<const void*>(entry.second) << '\n';
    }

private:
    std::map<std::string, T*> m_items;
};

}   // namespace YarrimCollections
