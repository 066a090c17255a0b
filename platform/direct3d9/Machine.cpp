#include "platform/direct3d9/Machine.h"

#include <cstdlib>
#include <cstring>

namespace YarrimD3D9
{

Machine& Machine::instance()
{
    static Machine machine = []
    {
        Machine made;
        const char* switchedOn = std::getenv("YARRIM_D3D9_STANDIN");
        made.enabled = switchedOn && std::strcmp(switchedOn, "1") == 0;
        made.adapters = defaultAdapters();
        return made;
    }();
    return machine;
}

std::vector<AdapterScript> Machine::defaultAdapters()
{
    AdapterScript adapter;
    adapter.description = "Yarrim Direct3D 9 Stand-in";
    adapter.modes = {
        {640, 480, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}};
    return {adapter};
}

HWND Machine::defaultWindow()
{
    // Any address stands for a window: the stand-in only passes it on.
    static char window;
    return reinterpret_cast<HWND>(&window);
}

DeviceAttemptScript Machine::nextAttempt()
{
    if (attempts.empty())
        return DeviceAttemptScript();
    // Copied before the pop, which destroys the front element; each scripted outcome is thus used
    // once, in order.
    DeviceAttemptScript next = attempts.front();
    attempts.pop_front();
    return next;
}

}   // namespace YarrimD3D9
