#pragma once

#include "vidlay/IVidlayGPU.h"

namespace YarrimPT
{
// For tests: the GPU that Pictor::GPU() reports, so that the render-tree
// reader can be run without a whole start-up.
void useGPUForTests(YarrimVidlay::IVidlayGPU* gpu);
// For tests: the clock, in milliseconds, that every animator reads in place
// of the real one, so that a run's animations do not hang on the machine's
// speed; null gives the real clock back.
void useAnimatorClockForTests(double (*clockMilliseconds)());
}
