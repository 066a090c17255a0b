#pragma once

namespace YarrimOS
{

class IOS;

// Entry to the process-wide OS service. Use it from the main thread.
class OS
{
public:
    // The service, created on the first call after a release; never null.
    static IOS* getInterface();
    // Destroys the service and its window; a later getInterface makes a new one.
    static void releaseInterface();

    OS& operator=(const OS&) { return *this; }
};

}   // namespace YarrimOS
