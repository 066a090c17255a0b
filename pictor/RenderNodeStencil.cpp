/*
 * Contributes its place in the tree and a text ending in its name.
 */
#include "pictor/RenderNodeStencil.h"

namespace YarrimPT
{
RenderNodeStencil::RenderNodeStencil() {}

RenderNodeStencil::~RenderNodeStencil() {}

void RenderNodeStencil::render() {}

std::string RenderNodeStencil::toString()
{
    return "RenderNodeStencil" + name;
}
}
