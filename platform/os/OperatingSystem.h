/*
 * Declares the IOS implementation whose window lives as long as the service does.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/os/IOS.h"

namespace YarrimOS
{

// The forward declaration is enough for the unique_ptr member as long as the constructor and
// destructor are defined where Window is complete.
class Window;

// The OS service behind OS::getInterface; it owns the window.
class OperatingSystem : public IOS
{
public:
    OperatingSystem();
    ~OperatingSystem() override;
    OperatingSystem(const OperatingSystem&) = delete;
    OperatingSystem& operator=(const OperatingSystem&) = delete;

    ICriticalSection* createCriticalSection() override;
    void releaseCriticalSection(ICriticalSection* section) override;
    IWindow* getWindow() override;
    unsigned long getTickCount() override;
    void sleep(unsigned long milliseconds) override;
    std::string getWorkingDirectory() override;

private:
    // Null until the first getWindow.
    std::unique_ptr<Window> window;
};

}   // namespace YarrimOS
