/*
 * Empty base through which IScene::setViewport() accepts any viewport implementation.
 */
#pragma once

namespace YarrimPT
{
class IViewport
{
public:
    virtual ~IViewport() {}

protected:
    IViewport() {}
    IViewport(const IViewport&) {}
    IViewport& operator=(const IViewport&) { return *this; }
};
}
