#include "foundation/tactor/Tactor.h"

namespace YarrimTC
{

Tactor::Tactor()
    : running(false)
{
}

Tactor::~Tactor() {}

void Tactor::start()
{
    running = true;
}

void Tactor::stop()
{
    running = false;
}

bool Tactor::isRunning()
{
    return running;
}

}   // namespace YarrimTC
