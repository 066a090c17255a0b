#pragma once

#include "foundation/mt/ICriticalSection.h"

namespace YarrimOS
{

// The OS library hands out the same lock interface as the threading library.
using ICriticalSection = YarrimMT::ICriticalSection;

}   // namespace YarrimOS
