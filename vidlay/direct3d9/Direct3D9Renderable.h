#pragma once

#include "vidlay/IVidlayRenderable.h"

namespace YarrimVidlay
{
// The element type under which the effects' lists hold the scene engine's
// renderables: drawing one of its own draws nothing.
class Direct3D9Renderable : public IVidlayRenderable
{
public:
    Direct3D9Renderable();
    ~Direct3D9Renderable() override;

    void render() override;
};
}
