/*
 * A node without drawing of its own: render stays empty because the tree walk calls the other
 * nodes itself.
 */
#include "pictor/RenderNodeAlphablending.h"

namespace YarrimPT
{
RenderNodeAlphablending::RenderNodeAlphablending() {}

RenderNodeAlphablending::~RenderNodeAlphablending() {}

void RenderNodeAlphablending::render() {}

std::string RenderNodeAlphablending::toString()
{
    return "RenderNodeAlphablending";
}
}
