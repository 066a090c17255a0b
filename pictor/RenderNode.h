#pragma once

#include <string>

#include "pictor/IRenderNode.h"

namespace YarrimPT
{
// A node of the render tree; the subclasses decide what rendering it means.
class RenderNode : public IRenderNode
{
public:
    virtual ~RenderNode();

    void setName(std::string name) override;

protected:
    RenderNode();

    std::string name;
};
}
