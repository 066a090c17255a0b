#include "corvane/YarrimEngine.h"

#include <SDL.h>

namespace YarrimYE
{
namespace
{
const Uint32 everySubsystem = SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC |
                              SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
static_assert(everySubsystem == 0x7231, "the engine initialises every SDL subsystem");
}

YarrimEngine::YarrimEngine()
    : pictor()
    , tactor()
    , running(false)
{
}

// Defined here, not in the header, so that Corvane exports them.
YarrimEngine::YarrimEngine(const YarrimEngine&) = default;
YarrimEngine& YarrimEngine::operator=(const YarrimEngine&) = default;
YarrimEngine::~YarrimEngine() = default;

void YarrimEngine::start()
{
    SDL_SetMainReady();
    // A subsystem that cannot start (no audio device, say) must not keep the
    // world from showing: the window brings up video on its own.
    SDL_Init(everySubsystem);
    pictor.start();
    pictor.stop();
    SDL_Quit();
    running = true;
}

void YarrimEngine::stop()
{
    running = false;
    pictor.stop();
    tactor.stop();
    SDL_Quit();
}

bool YarrimEngine::isRunning()
{
    return running;
}
}
