/*
 * Holds a camera pointer it does not own; compile does nothing here.
 */
#include "pictor/Universe.h"

namespace YarrimPT
{
Universe::Universe()
    : camera(nullptr)
{
}

Universe::~Universe() {}

void Universe::setCamera(ICamera* camera)
{
    this->camera = camera;
}

void Universe::compile() {}
}
