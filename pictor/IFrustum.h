/*
 * Empty polymorphic base: deletable through a pointer, copyable only from derived classes.
 */
#pragma once

namespace YarrimPT
{
class IFrustum
{
public:
    virtual ~IFrustum() {}

protected:
    IFrustum() {}
    IFrustum(const IFrustum&) {}
    IFrustum& operator=(const IFrustum&) { return *this; }
};
}
