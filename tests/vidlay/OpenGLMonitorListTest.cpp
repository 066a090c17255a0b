/*
 * Checks how the OpenGL 3 descriptor lists displays and modes and how it creates its GPU. The
 * listing is compared with what SDL itself reports, entry by entry and in the text printed. Two
 * tests run without the real window, one with SDL video down and one on the offscreen driver, and
 * skip if video is already up. The last picks a monitor, a window and a mode before createGPU,
 * then asks for the GPU again.
 */
#include "vidlay/OpenGL/OpenGL3.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "vidlay/CountingWindow.h"
#include "vidlay/RealWindowTest.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace
{

class OpenGLMonitorListTest : public RealWindowTest
{
};

TEST_F(OpenGLMonitorListTest, ListsEveryDisplayWithItsModes)
{
    OpenGL3 descriptor;
    CaptureStdout();
    VidlayMONITORS* list = descriptor.getMonitorList();
    const std::string out = GetCapturedStdout();

    const int displays = SDL_GetNumVideoDisplays();
    // SDL gives a negative number on failure, which the cast to unsigned below would turn into a
    // huge count.
    ASSERT_GT(displays, 0);
    ASSERT_EQ(static_cast<unsigned>(displays), list->count);
    std::ostringstream expected;
    for (int i = 0; i < displays; ++i)
    {
        const VidlayMONITOR& monitor = list->monitors[i];
        EXPECT_EQ(SDL_GetDisplayName(i), monitor.name);
        // Must hold before the inner loop, which uses this count to index both SDL's modes and the
        // listed ones.
        ASSERT_EQ(static_cast<unsigned>(SDL_GetNumDisplayModes(i)), monitor.modeCount);
        for (unsigned j = 0; j < monitor.modeCount; ++j)
        {
            SDL_DisplayMode mode = {};
            SDL_GetDisplayMode(i, static_cast<int>(j), &mode);
            EXPECT_EQ(static_cast<unsigned>(mode.w), monitor.modes[j].width);
            EXPECT_EQ(static_cast<unsigned>(mode.h), monitor.modes[j].height);
            EXPECT_EQ(static_cast<unsigned>(mode.refresh_rate), monitor.modes[j].refreshRate);
        }
        // Only mode 0 is printed per display. SDL sorts modes with the widest first, so that one
        // is the largest in width.
        if (monitor.modeCount > 0)
            expected << "Max Mode 0: Width " << monitor.modes[0].width << "px\nHeight " << monitor.modes[0].height
                     << "px\nRefreshRate " << monitor.modes[0].refreshRate << " Hz\n\n\n";
        else
            expected << "There is no Display Mode available!\n";
    }
    EXPECT_EQ(expected.str(), out);

    // A second listing replaces the first with the same content.
    CaptureStdout();
    // The same list object is returned and filled afresh, so the count must stay at the number of
    // displays and not double.
    EXPECT_EQ(list, descriptor.getMonitorList());
    EXPECT_EQ(out, GetCapturedStdout());
    EXPECT_EQ(static_cast<unsigned>(displays), list->count);
}

TEST(OpenGLMonitorListWithoutVideoTest, ErrorCountsGiveAnEmptyList)
{
    // SDL's video state belongs to the whole process, so a test run earlier may have left it up;
    // the error counts wanted here come only while it is down.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "SDL video is up in this process";
    OpenGL3 descriptor;
    CaptureStdout();
    VidlayMONITORS* list = descriptor.getMonitorList();
    EXPECT_EQ("", GetCapturedStdout());
    EXPECT_EQ(0u, list->count);
    // With no modes to choose from, the answer is index 0, which here does not stand for an
    // existing mode.
    EXPECT_EQ(0u, descriptor.getClosestDisplayMode(1024, 768));
}

// SDL's offscreen driver reports one mode of 0 x 0 per display.
TEST(OpenGLMonitorListOffscreenTest, AModeOfNoSizeIsNoMode)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "SDL video is up in this process";
    ASSERT_EQ(0, SDL_VideoInit("offscreen")) << SDL_GetError();
    // Makes sure SDL does report a mode, so that the count of 0 below comes from the descriptor
    // leaving it out.
    ASSERT_EQ(1, SDL_GetNumDisplayModes(0));
    OpenGL3 descriptor;
    CaptureStdout();
    VidlayMONITORS* list = descriptor.getMonitorList();
    const std::string out = GetCapturedStdout();
    // Video goes down before the checks on the list, so a failed assertion there cannot leave the
    // offscreen driver up for later tests.
    SDL_VideoQuit();

    ASSERT_EQ(1u, list->count);
    EXPECT_EQ(0u, list->monitors[0].modeCount);
    EXPECT_EQ("There is no Display Mode available!\n", out);
}

class OpenGLCreateGPUTest : public RealWindowTest
{
};

TEST_F(OpenGLCreateGPUTest, CreatesOneGPUForTheChosenModeAndKeepsIt)
{
    OpenGL3 descriptor;
    ASSERT_TRUE(descriptor.isAvailable(window));
    CountingWindow counted(window);
    VidlayMONITORS* list = descriptor.getMonitorList();
    descriptor.useMonitor(0);
    descriptor.useWindow(&counted);
    // The result is an index into the modes of monitor 0, chosen above, and not a size.
    const unsigned mode = descriptor.getClosestDisplayMode(1024, 768);
    descriptor.useDisplayMode(static_cast<int>(mode));

    IVidlayGPU* gpu = descriptor.createGPU();
    ASSERT_NE(nullptr, gpu);
    // The closest mode need not be 1024 x 768 itself, so the expected window size is read from the
    // list.
    const VidlayDISPLAYMODE& chosen = list->monitors[0].modes[mode];
    ASSERT_EQ(1u, counted.sizes.size());
    EXPECT_EQ(std::make_pair(chosen.width, chosen.height), counted.sizes[0]);
    EXPECT_EQ("3.3", gpu->getDetailedVersion());
    EXPECT_NE(nullptr, SDL_GL_GetCurrentContext());

    // A second call must return the same GPU and leave the window alone: sizes still has its
    // single entry.
    EXPECT_EQ(gpu, descriptor.createGPU());
    EXPECT_EQ(1u, counted.sizes.size());
}

}   // namespace
