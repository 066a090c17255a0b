/*
 * Adds no operation of its own to IRenderable; the protected copy members hand the copying on to
 * that base.
 */
#pragma once

#include "pictor/IRenderable.h"

namespace YarrimPT
{
class IModel : public IRenderable
{
public:
    virtual ~IModel() {}

protected:
    IModel() {}
    IModel(const IModel& other)
        : IRenderable(other)
    {
    }
    IModel& operator=(const IModel& other)
    {
        IRenderable::operator=(other);
        return *this;
    }
};
}
