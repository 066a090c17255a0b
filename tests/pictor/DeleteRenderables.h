#pragma once

#include "foundation/List.h"
#include "pictor/IRenderable.h"

// The engine keeps the models a universe cell makes until the process ends;
// a test deletes the ones it made.
inline void deleteRenderables(YarrimCollections::List<YarrimPT::IRenderable> renderables)
{
    renderables.traverse(nullptr,
                         [](void*, YarrimPT::IRenderable* renderable)
                         {
                             delete renderable;
                             return true;
                         });
}
