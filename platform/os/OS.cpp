/*
 * Makes the OS service on first use, and again on the first use after releaseInterface.
 */
#include "foundation/os/OS.h"

#include <memory>

#include "platform/os/OperatingSystem.h"

namespace YarrimOS
{

namespace
{
std::unique_ptr<OperatingSystem>& service()
{
    static std::unique_ptr<OperatingSystem> instance;
    return instance;
}
}   // namespace

IOS* OS::getInterface()
{
    if (!service())
        service().reset(new OperatingSystem());
    return service().get();
}

// Destroys the window along with the service, so pointers obtained from either call must not be
// used afterwards.
void OS::releaseInterface()
{
    service().reset();
}

}   // namespace YarrimOS
