/*
 * Lets a caller draw a scene through render without knowing its concrete class.
 */
#pragma once

namespace YarrimVidlay
{
class IVidlayScene
{
public:
    virtual ~IVidlayScene() {}
    virtual void render() = 0;

protected:
    IVidlayScene() {}
    IVidlayScene(const IVidlayScene&) {}
    IVidlayScene& operator=(const IVidlayScene&) { return *this; }
};
}
