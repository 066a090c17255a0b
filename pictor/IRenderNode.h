/*
 * Contract for a node that can be drawn, given a name and turned into text; an implementer
 * supplies all three.
 */
#pragma once

#include <string>

namespace YarrimPT
{
class IRenderNode
{
public:
    virtual ~IRenderNode() {}

    virtual void render() = 0;
    virtual void setName(std::string name) = 0;
    virtual std::string toString() = 0;

protected:
    IRenderNode() {}
    IRenderNode(const IRenderNode&) {}
    IRenderNode& operator=(const IRenderNode&) { return *this; }
};
}
