/*
 * Gives the renderable base an empty render and trivial lifetime.
 */
#include "vidlay/direct3d9/Direct3D9Renderable.h"

namespace YarrimVidlay
{
Direct3D9Renderable::Direct3D9Renderable() {}

Direct3D9Renderable::~Direct3D9Renderable() {}

void Direct3D9Renderable::render() {}
}
