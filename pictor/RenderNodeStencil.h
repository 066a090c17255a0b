#pragma once

#include <string>

#include "pictor/RenderNode.h"

namespace YarrimPT
{
// Groups the nodes inside it; draws nothing itself.
class RenderNodeStencil : public RenderNode
{
public:
    RenderNodeStencil();
    virtual ~RenderNodeStencil();

    void render() override;
    std::string toString() override;
};
}
