/*
 * Adds a text form and a type tag to the video layer's renderable. The tag lets code that holds
 * only this interface tell kinds apart, for instance to choose a camera by type.
 */
#pragma once

#include <string>

#include "pictor/ERenderableType.h"
#include "vidlay/IVidlayRenderable.h"

namespace YarrimPT
{
class IRenderable : public YarrimVidlay::IVidlayRenderable
{
public:
    virtual ~IRenderable() {}

    virtual std::string toString() = 0;
    virtual ERenderableType type() = 0;

protected:
    IRenderable() {}
    IRenderable(const IRenderable& other)
        : YarrimVidlay::IVidlayRenderable(other)
    {
    }
    IRenderable& operator=(const IRenderable& other)
    {
        YarrimVidlay::IVidlayRenderable::operator=(other);
        return *this;
    }
};
}
