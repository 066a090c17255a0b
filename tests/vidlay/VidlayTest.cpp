/*
 * Checks how a mode is chosen, when a GPU may be created, and how the factory lists and hands out
 * APIs. The first half feeds made-up monitor tables to a descriptor that counts GPU creations, so
 * no display is needed. The second half goes through the factory with a real window:
 * create3DAPIInfos must fill the list before getInterface can return an entry, and release empties
 * it again. The factory state is static and outlives a test, so the fixture clears it after each
 * one.
 */
#include "vidlay/Vidlay.h"
#include "vidlay/OpenGL/OpenGL3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "vidlay/CountingWindow.h"
#include "vidlay/RealWindowTest.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace
{

// One monitor's modes as width and height pairs, in list order.
typedef std::vector<std::pair<unsigned, unsigned>> Modes;

// A descriptor whose monitors are set by the test instead of enumerated.
class ModeTable : public OpenGL3
{
public:
    explicit ModeTable(const std::vector<Modes>& perMonitor)
    {
        // Fills the inherited list with arrays from new[], which that list owns and frees. A
        // monitor without modes gets a zero-length array, which is valid as long as no element is
        // read.
        monitors.monitors = new VidlayMONITOR[perMonitor.size()];
        monitors.count = static_cast<unsigned>(perMonitor.size());
        for (size_t m = 0; m < perMonitor.size(); ++m)
        {
            VidlayMONITOR& monitor = monitors.monitors[m];
            monitor.modes = new VidlayDISPLAYMODE[perMonitor[m].size()];
            monitor.modeCount = static_cast<unsigned>(perMonitor[m].size());
            for (size_t i = 0; i < perMonitor[m].size(); ++i)
                monitor.modes[i] = {perMonitor[m][i].first, perMonitor[m][i].second, 60};
        }
    }

    ModeTable() {}

    int gpuCreations = 0;

protected:
    // Replaces the creation step with a counter, so createGPU can run its checks without a context
    // and the test can see whether it got that far.
    void createGPUInternal() override { ++gpuCreations; }
};

struct ClosestCase
{
    std::string name;
    std::vector<Modes> monitors;
    int monitor;
    unsigned width, height;
    unsigned expected;
};

// For a wish of 1024x768, 1280x720 is off by 256 and 48 and 1280x800 by 256 and 32, so the second
// wins. At equal distance, as with widths 1000 and 1048, the first one stays. The last case has a
// mode 10 short each way and one 2^31 short; squared in 32 bits, 2^31 would wrap to 0 and pass for
// an exact match.
TEST(VidlayClosestDisplayModeTest, PicksTheFirstModeOfLeastDistance)
{
    const std::vector<ClosestCase> cases = {
        {"exact match", {{{800, 600}, {1024, 768}, {1280, 1024}}}, 0, 1024, 768, 1},
        {"exact match stops the search", {{{1000, 700}, {1024, 768}, {1024, 768}}}, 0, 1024, 768, 1},
        {"nearest of two", {{{1280, 720}, {1280, 800}}}, 0, 1024, 768, 1},
        {"below the wish", {{{640, 480}, {1280, 1024}, {800, 600}}}, 0, 1024, 768, 2},
        {"tie goes to the lower index", {{{1000, 768}, {1048, 768}}}, 0, 1024, 768, 0},
        {"nothing nearer than 10000", {{{12000, 12000}}}, 0, 1024, 768, 0},
        {"far modes then a near one", {{{12000, 12000}, {20000, 1}, {1000, 700}}}, 0, 1024, 768, 2},
        {"no modes", {{}}, 0, 1024, 768, 0},
        {"second monitor's own modes", {{{1024, 768}}, {{640, 480}, {800, 600}, {1024, 768}}}, 1, 1024, 768, 2},
        {"first monitor ignores the second's", {{{640, 480}, {800, 600}}, {{1024, 768}}}, 0, 1024, 768, 1},
        {"no monitor list", {}, 0, 1024, 768, 0},
        {"monitor past the list", {{{640, 480}, {1024, 768}}}, 1, 1024, 768, 0},
        {"negative monitor", {{{640, 480}, {1024, 768}}}, -1, 1024, 768, 0},
        {"differences of 2^31 do not wrap to a match",
         {{{0x7FFFFFF6, 0x7FFFFFF6}, {0, 0}}},
         0,
         0x80000000u,
         0x80000000u,
         0},
    };
    for (const ClosestCase& c : cases)
    {
        ModeTable descriptor(c.monitors);
        // The index is stored even when no such monitor exists; the lookup then answers 0. A
        // result of 0 is therefore no proof that a mode exists, and createGPU checks the choice
        // again.
        descriptor.useMonitor(c.monitor);
        EXPECT_EQ(c.expected, descriptor.getClosestDisplayMode(c.width, c.height)) << c.name;
    }
}

struct ChosenModeCase
{
    std::string name;
    std::vector<Modes> monitors;
    int monitor;
    int mode;
};

// The monitor and mode indices are checked against the lists before anything is touched: the
// window keeps its size, the creation step is not reached, and one line reports the reason. Mode 2
// in a list of two is the first index out of range.
TEST(VidlayCreateGPUTest, ModeOutsideTheListsCreatesNothing)
{
    const std::vector<ChosenModeCase> cases = {
        {"no monitor list", {}, 0, 0},
        {"monitor past the list", {{{1024, 768}}}, 1, 0},
        {"negative monitor", {{{1024, 768}}}, -1, 0},
        {"monitor without modes", {{}}, 0, 0},
        {"mode past the list", {{{800, 600}, {1024, 768}}}, 0, 2},
        {"negative mode", {{{1024, 768}}}, 0, -1},
    };
    for (const ChosenModeCase& c : cases)
    {
        ModeTable descriptor(c.monitors);
        CountingWindow window;
        descriptor.useWindow(&window);
        descriptor.useMonitor(c.monitor);
        descriptor.useDisplayMode(c.mode);
        CaptureStdout();
        EXPECT_EQ(nullptr, descriptor.createGPU()) << c.name;
        const std::string out = GetCapturedStdout();
        EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << c.name << ": " << out;
        EXPECT_TRUE(window.sizes.empty()) << c.name;
        EXPECT_EQ(0, descriptor.gpuCreations) << c.name;
    }
}

// Monitor and mode are valid here, so the missing window is the sole reason for the refusal.
TEST(VidlayCreateGPUTest, WithoutAWindowCreatesNothing)
{
    ModeTable descriptor({{{1024, 768}}});
    descriptor.useMonitor(0);
    descriptor.useDisplayMode(0);
    CaptureStdout();
    EXPECT_EQ(nullptr, descriptor.createGPU());
    EXPECT_EQ("There is no window for the OpenGL GPU!\n", GetCapturedStdout());
    EXPECT_EQ(0, descriptor.gpuCreations);
}

TEST(VidlayCreateGPUTest, SizesTheWindowToTheChosenModeBeforeCreating)
{
    // Monitor 0 has a single, different mode, so reading the wrong monitor's table could not give
    // 1280x1024.
    ModeTable descriptor({{{640, 480}}, {{800, 600}, {1280, 1024}}});
    CountingWindow window;
    descriptor.useWindow(&window);
    descriptor.useMonitor(1);
    descriptor.useDisplayMode(1);
    // The result is not checked, because the counting override makes no GPU.
    descriptor.createGPU();
    ASSERT_EQ(1u, window.sizes.size());
    EXPECT_EQ(std::make_pair(1280u, 1024u), window.sizes[0]);
    EXPECT_EQ(1, descriptor.gpuCreations);
}

// Exposes the registered descriptors.
class Registry : public Vidlay
{
public:
    static IVidlay* slot(int i) { return _vidlays[i]; }
};

class VidlayFactoryTest : public RealWindowTest
{
protected:
    void TearDown() override
    {
        // The descriptors are released while the window and SDL still exist; the base TearDown
        // then shuts both down.
        Vidlay::release();
        RealWindowTest::TearDown();
    }
};

TEST_F(VidlayFactoryTest, ListsOpenGL3OnceAndHandsItOut)
{
    CaptureStdout();
    VidlayINFOS* infos = Vidlay::create3DAPIInfos(window);
    const std::string probeOut = GetCapturedStdout();
    ASSERT_EQ(1u, infos->count);
    EXPECT_EQ("OpenGL", infos->infos[0].name);
    EXPECT_EQ("3", infos->infos[0].version);
    // The leading newline requires this message to follow earlier probe output and to start its
    // own line.
    EXPECT_NE(std::string::npos, probeOut.find("\nOpenGL3 is available!\n")) << probeOut;

    CaptureStdout();
    // A filled list is returned as it is: same pointer, nothing printed, and no second entry.
    EXPECT_EQ(infos, Vidlay::create3DAPIInfos(window));
    EXPECT_EQ("", GetCapturedStdout());
    EXPECT_EQ(1u, infos->count);

    CaptureStdout();
    IVidlay* api = Vidlay::getInterface(0);
    EXPECT_EQ("Using 3D API OpenGL3\n", GetCapturedStdout());
    ASSERT_NE(nullptr, api);
    // The caller gets the registered descriptor itself, not a new one, so it must not delete it.
    EXPECT_EQ(Registry::slot(0), api);
    EXPECT_EQ("resources/rendering/ogl/RenderTree.xml", api->getRenderTreePath());
}

TEST_F(VidlayFactoryTest, IndexOutsideTheListGivesNull)
{
    // Before any probe even index 0 lies outside the list.
    for (int index : {0, 1, -1})
    {
        CaptureStdout();
        EXPECT_EQ(nullptr, Vidlay::getInterface(index)) << "empty list, index " << index;
        const std::string out = GetCapturedStdout();
        EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
    }
    Vidlay::create3DAPIInfos(window);
    // The list holds one entry, so 1 is just past its end. Index 9 is the last of the ten slots
    // and 10 is beyond them, so the check must use the count of listed APIs and not the number of
    // slots.
    for (int index : {1, 9, 10, -1})
    {
        CaptureStdout();
        EXPECT_EQ(nullptr, Vidlay::getInterface(index)) << "index " << index;
        const std::string out = GetCapturedStdout();
        EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
    }
}

// An empty result is not kept as final: a window that fails the probe leaves slot 0 null, and a
// later call with a usable window still finds the API.
TEST_F(VidlayFactoryTest, EmptyListProbesAgainOnTheNextCall)
{
    CountingWindow noWindow;
    CaptureStdout();
    VidlayINFOS* infos = Vidlay::create3DAPIInfos(&noWindow);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(0u, infos->count);
    EXPECT_EQ(std::string::npos, out.find("is available!")) << out;
    EXPECT_EQ(nullptr, Registry::slot(0));

    EXPECT_EQ(1u, Vidlay::create3DAPIInfos(window)->count);
}

TEST_F(VidlayFactoryTest, ReleaseEmptiesTheList)
{
    VidlayINFOS* infos = Vidlay::create3DAPIInfos(window);
    ASSERT_EQ(1u, infos->count);
    Vidlay::release();
    // The list object stays valid after release and just loses its contents, so a pointer obtained
    // earlier can still be read.
    EXPECT_EQ(0u, infos->count);
    EXPECT_EQ(nullptr, infos->infos);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(nullptr, Registry::slot(i)) << "slot " << i;

    CaptureStdout();
    // The same object is filled again, and the printed message shows that a new probe took place.
    EXPECT_EQ(infos, Vidlay::create3DAPIInfos(window));
    EXPECT_NE(std::string::npos, GetCapturedStdout().find("OpenGL3 is available!"));
    EXPECT_EQ(1u, infos->count);
}

}   // namespace
