/*
 * Checks the OS service object: getInterface hands out one shared instance until releaseInterface
 * ends it, and the working directory it reports is that of the process. Tests that obtain the
 * service release it again, so the next one starts without it.
 */
#include "foundation/os/OS.h"
#include "foundation/os/IOS.h"
#include "foundation/os/IWindow.h"

#include <gtest/gtest.h>

#include "platform/ExpectNotImplemented.h"

#include <unistd.h>

#include <filesystem>

using YarrimOS::IOS;
using YarrimOS::OS;

TEST(OS, ServiceLivesUntilReleased)
{
    IOS* os = OS::getInterface();
    ASSERT_NE(nullptr, os);
    EXPECT_EQ(os, OS::getInterface());
    OS::releaseInterface();
    EXPECT_NE(nullptr, OS::getInterface());
    OS::releaseInterface();
    OS::releaseInterface();
}

TEST(OS, WorkingDirectoryIsTheProcessOne)
{
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / ("yarrim-os-cwd-" + std::to_string(getpid()));
    fs::create_directories(folder);

    // Resolves symbolic links in the temporary path, and must run while the folder exists.
    const std::string expected = fs::canonical(folder).string();

    fs::current_path(folder);
    const std::string reported = OS::getInterface()->getWorkingDirectory();
    // The old directory is restored before the folder is removed and before the comparison, so a
    // mismatch cannot leave later tests in a deleted directory.
    fs::current_path(before);
    fs::remove_all(folder);
    OS::releaseInterface();

    EXPECT_EQ(expected, reported);
}

TEST(OS, UnusedOperationsSayTheyAreNotImplemented)
{
    IOS* os = OS::getInterface();
    expectNotImplemented({
        [os] { os->createCriticalSection(); },
        [os] { os->releaseCriticalSection(nullptr); },
        [os] { os->getTickCount(); },
        [os] { os->sleep(1); },
    });
    OS::releaseInterface();
}
