/*
 * Contract for a scene put together from cameras, a viewport, a render tree and universes, all
 * passed as raw pointers. Pictor::start() hands over the parts, calls setup() once and then
 * update() and render() in each frame.
 */
#pragma once

#include "pictor/ICameraOrtho.h"
#include "pictor/ICameraPerspective.h"
#include "pictor/IRenderTree.h"
#include "pictor/IUniverse.h"
#include "pictor/IViewport.h"

namespace YarrimPT
{
class IScene
{
public:
    virtual ~IScene() {}

    virtual void setCamera3D(ICameraPerspective* camera) = 0;
    virtual void setCamera2D(ICameraOrtho* camera) = 0;
    virtual void setViewport(IViewport* viewport) = 0;
    virtual void setRenderTree(IRenderTree* renderTree) = 0;
    virtual void setUniverse3D(IUniverse* universe) = 0;
    virtual void setUniverse2D(IUniverse* universe) = 0;
    virtual void update() = 0;
    virtual void setup() = 0;
    virtual void render() = 0;

protected:
    IScene() {}
    IScene(const IScene&) {}
    IScene& operator=(const IScene&) { return *this; }
};
}
