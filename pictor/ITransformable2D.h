/*
 * Empty base: it declares no 2D operation, only virtual deletion and protected copying.
 */
#pragma once

namespace YarrimPT
{
class ITransformable2D
{
public:
    virtual ~ITransformable2D() {}

protected:
    ITransformable2D() {}
    ITransformable2D(const ITransformable2D&) {}
    ITransformable2D& operator=(const ITransformable2D&) { return *this; }
};
}
