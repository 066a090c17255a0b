/*
 * Implements the OS service: it makes its single window lazily and reports the working directory,
 * while its other operations go to throwNotImplemented.
 */
#include "platform/os/OperatingSystem.h"

#include <filesystem>
#include <system_error>

#include "foundation/keel/NotImplemented.h"
#include "platform/os/Window.h"

namespace YarrimOS
{

OperatingSystem::OperatingSystem() {}

// Defined here, where Window is a complete type, because destroying the unique_ptr deletes the
// window.
OperatingSystem::~OperatingSystem() {}

ICriticalSection* OperatingSystem::createCriticalSection()
{
    YarrimKeel::throwNotImplemented();
}

void OperatingSystem::releaseCriticalSection(ICriticalSection*)
{
    YarrimKeel::throwNotImplemented();
}

IWindow* OperatingSystem::getWindow()
{
    // Made on demand, so the service can be had before SDL is initialised.
    if (!window)
        window.reset(new Window());
    return window.get();
}

unsigned long OperatingSystem::getTickCount()
{
    YarrimKeel::throwNotImplemented();
}

void OperatingSystem::sleep(unsigned long)
{
    YarrimKeel::throwNotImplemented();
}

std::string OperatingSystem::getWorkingDirectory()
{
    // With an error_code, current_path reports failure, such as a deleted directory, without
    // throwing; the caller then gets an empty string.
    std::error_code error;
    std::filesystem::path cwd = std::filesystem::current_path(error);
    return error ? std::string() : cwd.string();
}

}   // namespace YarrimOS
