#pragma once

#include <string>

#include "foundation/os/ICriticalSection.h"

namespace YarrimOS
{

class IWindow;

// The process environment and the application window.
// Operations the engine does not use throw std::logic_error.
class IOS
{
public:
    virtual ~IOS() {}
    virtual ICriticalSection* createCriticalSection() = 0;
    virtual void releaseCriticalSection(ICriticalSection* section) = 0;
    // The window, made on the first call and kept until OS::releaseInterface;
    // never null, see IWindow for a window that could not be made.
    virtual IWindow* getWindow() = 0;
    virtual unsigned long getTickCount() = 0;
    virtual void sleep(unsigned long milliseconds) = 0;
    // The current working directory; empty when it cannot be read.
    virtual std::string getWorkingDirectory() = 0;

protected:
    IOS() {}
    IOS(const IOS&) {}
    IOS& operator=(const IOS&) { return *this; }
};

}   // namespace YarrimOS
