#pragma once

#include "foundation/tactor/ITactor.h"

namespace YarrimTC
{

// The input engine object. This system reads no input: it only keeps
// whether it was started.
class Tactor : public ITactor
{
public:
    Tactor();
    Tactor(const Tactor& other) = default;
    Tactor& operator=(const Tactor& other) = default;
    ~Tactor() override;

    void start() override;
    void stop() override;
    bool isRunning() override;

private:
    bool running;
};

}   // namespace YarrimTC
