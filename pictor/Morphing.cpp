/*
 * Gives the class an empty constructor and destructor and no further behaviour.
 */
#include "pictor/Morphing.h"

namespace YarrimPT
{
Morphing::Morphing() {}

Morphing::~Morphing() {}
}
