#pragma once

namespace YarrimKeel
{

// Root of the base library's object interfaces.
class IObject
{
public:
    virtual ~IObject() {}

protected:
    IObject() {}
    IObject(const IObject&) {}
    IObject& operator=(const IObject&) { return *this; }
};

}   // namespace YarrimKeel
