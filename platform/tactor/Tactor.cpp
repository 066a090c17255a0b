#include "foundation/tactor/Tactor.h"

namespace YarrimTC {

Tactor::Tactor() : running(false) {}

Tactor::Tactor(const Tactor& other) : ITactor(other), running(other.running) {}

Tactor& Tactor::operator=(const Tactor& other)
{
    running = other.running;
    return *this;
}

Tactor::~Tactor() {}

void Tactor::start() { running = true; }

void Tactor::stop() { running = false; }

bool Tactor::isRunning() { return running; }

} // namespace YarrimTC
