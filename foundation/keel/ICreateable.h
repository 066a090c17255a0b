/*
 * Keeps create() apart from construction, so ICreateableFromFile can take a path in between.
 */
#pragma once

namespace YarrimKeel
{

class ICreateable
{
public:
    virtual ~ICreateable() {}
    virtual void create() = 0;

protected:
    ICreateable() {}
    ICreateable(const ICreateable&) {}
    ICreateable& operator=(const ICreateable&) { return *this; }
};

}   // namespace YarrimKeel
