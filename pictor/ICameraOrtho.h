/*
 * Marks orthographic cameras with a type of their own; it adds no operation, and copying passes
 * through to ICamera.
 */
#pragma once

#include "pictor/ICamera.h"

namespace YarrimPT
{
class ICameraOrtho : public ICamera
{
public:
    virtual ~ICameraOrtho() {}

protected:
    ICameraOrtho() {}
    ICameraOrtho(const ICameraOrtho& other)
        : ICamera(other)
    {
    }
    ICameraOrtho& operator=(const ICameraOrtho& other)
    {
        ICamera::operator=(other);
        return *this;
    }
};
}
