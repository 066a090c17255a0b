#pragma once

#include "vidlay/IVidlayGPU.h"

namespace YarrimPT
{
// For tests: the GPU that Pictor::GPU() reports, so that the render-tree
// reader can be run without a whole start-up.
void useGPUForTests(YarrimVidlay::IVidlayGPU* gpu);
}
