/*
 * Supplies only the empty constructor and destructor of the base.
 */
#include "pictor/Skinning.h"

namespace YarrimPT
{
Skinning::Skinning() {}

Skinning::~Skinning() {}
}
