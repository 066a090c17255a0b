#pragma once

#include "foundation/keel/IEngine.h"
#include "foundation/tactor/Tactor.h"
#include "pictor/Pictor.h"

namespace YarrimYE
{
// The engine object a host drives: one run of the scene engine inside SDL,
// and the input engine beside it.
class YarrimEngine : public YarrimKeel::IEngine
{
public:
    YarrimEngine();
    YarrimEngine(const YarrimEngine& other);
    YarrimEngine& operator=(const YarrimEngine& other);
    // Neither stops nor starts anything; the input engine goes first.
    virtual ~YarrimEngine();

    // The whole run on the calling thread: returns once the window has asked
    // to close and the scene engine and SDL are shut down.
    void start() override;
    // Safe without a start and safe twice.
    void stop() override;
    // True only between the end of start and stop.
    bool isRunning() override;

private:
    // Declared in this order so that tactor is destroyed before pictor.
    YarrimPT::Pictor pictor;
    YarrimTC::Tactor tactor;
    bool running;
};
}
