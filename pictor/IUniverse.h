/*
 * Contract for a collection of items seen through a camera, which can be compiled and asked for
 * its current item.
 */
#pragma once

#include "pictor/ICamera.h"
#include "pictor/IUniverseItem.h"

namespace YarrimPT
{
class IUniverse
{
public:
    virtual ~IUniverse() {}

    virtual void setCamera(ICamera* camera) = 0;
    virtual void compile() = 0;
    virtual IUniverseItem* determineCurrentItem() = 0;

protected:
    IUniverse() {}
    IUniverse(const IUniverse&) {}
    IUniverse& operator=(const IUniverse&) { return *this; }
};
}
