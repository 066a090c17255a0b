#pragma once

#include <string>

#include "platform/direct3d9/WindowsTypes.h"

namespace YarrimD3D9
{

// What every stand-in object has besides its interface: a label such as
// "Texture#3" for the call logs, and an entry in the object registry under
// its interface pointer while it lives.
class ComObjectBase
{
public:
    ComObjectBase(const char* kind, const void* interfacePointer);
    virtual ~ComObjectBase();
    ComObjectBase(const ComObjectBase&) = delete;
    ComObjectBase& operator=(const ComObjectBase&) = delete;

    const std::string& kind() const { return kindName; }
    const std::string& label() const { return labelText; }
    virtual ULONG references() const = 0;

private:
    const void* key;
    std::string kindName;
    std::string labelText;
};

// Reference counting for one interface; the object deletes itself when
// the last reference goes.
template <class Interface>
class ComObject : public Interface, public ComObjectBase
{
public:
    ULONG AddRef() override { return ++count; }

    ULONG Release() override
    {
        ULONG left = --count;
        if (left == 0)
            delete this;
        return left;
    }

    ULONG references() const override { return count; }

protected:
    explicit ComObject(const char* kind)
        : ComObjectBase(kind, static_cast<Interface*>(this))
    {
    }

private:
    ULONG count = 1;
};

}   // namespace YarrimD3D9
