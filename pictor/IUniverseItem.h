/*
 * Empty base that lets IUniverse return an item without naming its concrete type.
 */
#pragma once

namespace YarrimPT
{
class IUniverseItem
{
public:
    virtual ~IUniverseItem() {}

protected:
    IUniverseItem() {}
    IUniverseItem(const IUniverseItem&) {}
    IUniverseItem& operator=(const IUniverseItem&) { return *this; }
};
}
