/*
 * Contract for a tree that is filled from universes through separate 3D and 2D calls and rendered
 * on the GPU it was given. Cameras are assigned per renderable type.
 */
#pragma once

#include <string>

#include "pictor/ERenderableType.h"
#include "pictor/ICamera.h"
#include "pictor/IUniverse.h"
#include "vidlay/IVidlayGPU.h"

namespace YarrimPT
{
class IRenderTree
{
public:
    virtual ~IRenderTree() {}

    virtual void Fill3D(IUniverse* universe) = 0;
    virtual void Fill2D(IUniverse* universe) = 0;
    virtual void render() = 0;
    virtual void setGPU(YarrimVidlay::IVidlayGPU* gpu) = 0;
    virtual void print(std::string path) = 0;
    /* The pointer carries no length, so count has to match the number of entries in types. */
    virtual void assignCameraToRenderableTypes(ERenderableType* types, int count, ICamera* camera) = 0;

protected:
    IRenderTree() {}
    IRenderTree(const IRenderTree&) {}
    IRenderTree& operator=(const IRenderTree&) { return *this; }
};
}
