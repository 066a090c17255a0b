/*
 * Stores the name that some subclasses append to their text.
 */
#include "pictor/RenderNode.h"

namespace YarrimPT
{
RenderNode::RenderNode() {}

RenderNode::~RenderNode() {}

void RenderNode::setName(std::string name)
{
    this->name = name;
}
}
