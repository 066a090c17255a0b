#pragma once

#include <string>

#include "pictor/RenderNode.h"

namespace YarrimPT
{
// Groups the nodes inside it; draws nothing itself.
class RenderNodeAlphablending : public RenderNode
{
public:
    RenderNodeAlphablending();
    virtual ~RenderNodeAlphablending();

    void render() override;
    // The name is not part of the text.
    std::string toString() override;
};
}
