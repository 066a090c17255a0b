#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/direct3d9/Direct3D9Platform.h"
#include "platform/direct3d9/StandIn.h"
#include "vidlay/CountingWindow.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/direct3d9/Direct3D9.h"
#include "vidlay/direct3d9/Direct3D9GPU.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimD3D9::AdapterScript;
using YarrimD3D9::StandIn;

namespace
{

AdapterScript adapter(const std::string& description, const std::vector<D3DDISPLAYMODE>& modes)
{
    AdapterScript made;
    made.description = description;
    made.modes = modes;
    return made;
}

const std::vector<D3DDISPLAYMODE> threeModes = {
    {640, 480, 60, D3DFMT_X8R8G8B8}, {800, 600, 72, D3DFMT_X8R8G8B8}, {1024, 768, 75, D3DFMT_X8R8G8B8}};

// The stand-in switched on; every object is gone again at the end.
class Direct3D9DescriptorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The baseline is taken after the reset, so what the reset itself leaves alive is not held
        // against the test.
        StandIn::enable();
        StandIn::reset();
        baseline = StandIn::livingObjects();
    }
    void TearDown() override
    {
        // By now the test body's locals are gone, so a descriptor on the stack has already given
        // up its objects. One made with new must have gone through destroy.
        EXPECT_EQ(baseline, StandIn::livingObjects());
        StandIn::disable();
    }

    // The factory is nobody's to delete in the program; a test cleans up.
    static void destroy(Direct3D9* descriptor, IVidlayGPU* gpu)
    {
        // The factory is reached through the GPU, so it goes first, while the descriptor that made
        // the GPU still exists. With a null GPU there is no factory to fetch.
        if (gpu)
            delete gpu->getResourceFactory();
        delete descriptor;
    }

    std::string listMonitors(Direct3D9& descriptor)
    {
        CaptureStdout();
        // The list stays with the descriptor: tests read the pointer only while that descriptor
        // lives and do not free it.
        monitors = descriptor.getMonitorList();
        return GetCapturedStdout();
    }

    std::size_t baseline = 0;
    VidlayMONITORS* monitors = nullptr;
};

TEST_F(Direct3D9DescriptorTest, ListsEachAdapterWithItsModesAndTheLastModeBlock)
{
    StandIn::setAdapters({adapter("First Adapter", threeModes)});
    Direct3D9 descriptor;
    const std::string out = listMonitors(descriptor);
    // Of the three modes only the last gets a block of text, and the 2 is its index, not the
    // number of modes.
    EXPECT_EQ("Checking Graphics Device:\nFirst Adapter\n"
              "Max Mode 2: Width 1024px\nHeight 768px\nRefreshRate 75 Hz\n\n\n",
              out);
    ASSERT_EQ(1u, monitors->count);
    const VidlayMONITOR& monitor = monitors->monitors[0];
    EXPECT_EQ("First Adapter", monitor.name);
    ASSERT_EQ(3u, monitor.modeCount);
    EXPECT_EQ(640u, monitor.modes[0].width);
    EXPECT_EQ(600u, monitor.modes[1].height);
    EXPECT_EQ(75u, monitor.modes[2].refreshRate);
}

TEST_F(Direct3D9DescriptorTest, AdapterWithoutModesOfTheFormatIsListedEmpty)
{
    // The modes of the first adapter are X8R8G8B8, the single one of the second is A8R8G8B8, so
    // the second ends with a count of 0.
    StandIn::setAdapters({adapter("One", threeModes), adapter("Two", {{800, 600, 60, D3DFMT_A8R8G8B8}})});
    Direct3D9 descriptor;
    const std::string out = listMonitors(descriptor);
    ASSERT_EQ(2u, monitors->count);
    EXPECT_EQ(0u, monitors->monitors[1].modeCount);
    EXPECT_EQ("Two", monitors->monitors[1].name);
    EXPECT_NE(std::string::npos,
              out.find("Checking Graphics Device:\nTwo\nThere is no Display Mode for the set Format available!\n"))
        << out;
    descriptor.useMonitor(1);
    // With no modes to search the answer is still 0, which is no valid index here. Refusing it is
    // left to createGPU.
    EXPECT_EQ(0u, descriptor.getClosestDisplayMode(1024, 768));
}

TEST_F(Direct3D9DescriptorTest, FailedIdentifierLeavesAnEmptyMonitorAndGoesOn)
{
    AdapterScript broken = adapter("Broken", threeModes);
    broken.identifierFails = true;
    StandIn::setAdapters({broken, adapter("Working", threeModes)});
    Direct3D9 descriptor;
    const std::string out = listMonitors(descriptor);
    // Position 0 means nothing was printed earlier. The failure message has no line break, so the
    // next adapter's heading follows on the same line.
    EXPECT_EQ(0u, out.find("Getting identifier of 0 failed!Checking Graphics Device:\nWorking\n")) << out;
    ASSERT_EQ(2u, monitors->count);
    // The failed adapter keeps its slot, so list indices still equal adapter numbers: "Working"
    // stays at 1.
    EXPECT_EQ("", monitors->monitors[0].name);
    EXPECT_EQ(0u, monitors->monitors[0].modeCount);
    EXPECT_EQ(3u, monitors->monitors[1].modeCount);
}

TEST_F(Direct3D9DescriptorTest, FailedModeIsStoredAsZeros)
{
    AdapterScript flaky = adapter("Flaky", threeModes);
    // Mode 1 is the 800 x 600 one. Its slot is kept and zeroed, so the 1024 x 768 mode is still
    // found at index 2.
    flaky.failingModes = {1};
    StandIn::setAdapters({flaky});
    Direct3D9 descriptor;
    listMonitors(descriptor);
    const VidlayMONITOR& monitor = monitors->monitors[0];
    ASSERT_EQ(3u, monitor.modeCount);
    EXPECT_EQ(0u, monitor.modes[1].width);
    EXPECT_EQ(0u, monitor.modes[1].height);
    EXPECT_EQ(0u, monitor.modes[1].refreshRate);
    EXPECT_EQ(1024u, monitor.modes[2].width);
}

TEST_F(Direct3D9DescriptorTest, DescriptionIsReadWithinItsArray)
{
    StandIn::setAdapters({adapter(std::string(700, 'd'), threeModes)});
    Direct3D9 descriptor;
    listMonitors(descriptor);
    // The expected name fills the whole array, which leaves no room for a terminating null: the
    // length has to be bounded by the array.
    EXPECT_EQ(std::string(MAX_DEVICE_IDENTIFIER_STRING, 'd'), monitors->monitors[0].name);
}

TEST_F(Direct3D9DescriptorTest, CreatesTheGPUOnceForTheChosenAdapterAndMode)
{
    StandIn::setAdapters({adapter("One", threeModes), adapter("Two", threeModes)});
    Direct3D9* descriptor = new Direct3D9();
    CountingWindow window;
    listMonitors(*descriptor);
    descriptor->useWindow(&window);
    descriptor->useMonitor(1);
    // 800 x 600 is index 1 of threeModes, so adapter and mode both differ from 0 and a choice that
    // was ignored would show.
    descriptor->useDisplayMode(static_cast<int>(descriptor->getClosestDisplayMode(800, 600)));
    CaptureStdout();
    IVidlayGPU* gpu = descriptor->createGPU();
    const std::string out = GetCapturedStdout();
    ASSERT_NE(nullptr, gpu);
    EXPECT_NE(std::string::npos, out.find("Creating Device - Monitor:1DevType: 1Creating Device done\n")) << out;
    ASSERT_NE(nullptr, gpu->getResourceFactory());
    EXPECT_EQ(800u, gpu->getRenderWidth());
    EXPECT_EQ(600u, gpu->getRenderHeight());
    ASSERT_EQ(1u, StandIn::deviceAttempts().size());
    EXPECT_EQ(1u, StandIn::deviceAttempts()[0].adapter);
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{800, 600}}), window.sizes);

    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    // A second call hands back the same GPU and factory, with no further device attempt and no
    // second sizing of the window.
    EXPECT_EQ(gpu, descriptor->createGPU());
    EXPECT_EQ(factory, gpu->getResourceFactory());
    EXPECT_EQ(1u, window.sizes.size()) << "the window is sized once";
    EXPECT_EQ(1u, StandIn::deviceAttempts().size());
    destroy(descriptor, gpu);
}

TEST_F(Direct3D9DescriptorTest, ChosenMonitorOrModeOutsideTheListsCreatesNoGPU)
{
    struct Choice
    {
        int monitor;
        int mode;
    };
    StandIn::setAdapters({adapter("One", threeModes), adapter("Empty", {})});
    // In turn: a mode one past the last, a negative mode, a monitor past the two listed, a
    // negative monitor, and mode 0 of an adapter that has none.
    for (Choice choice : {Choice{0, 3}, Choice{0, -1}, Choice{2, 0}, Choice{-1, 0}, Choice{1, 0}})
    {
        Direct3D9 descriptor;
        CountingWindow window;
        listMonitors(descriptor);
        descriptor.useWindow(&window);
        descriptor.useMonitor(choice.monitor);
        descriptor.useDisplayMode(choice.mode);
        CaptureStdout();
        EXPECT_EQ(nullptr, descriptor.createGPU()) << choice.monitor << "/" << choice.mode;
        const std::string out = GetCapturedStdout();
        // Each refusal prints exactly one line.
        EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
        EXPECT_TRUE(window.sizes.empty());
    }
    // Attempts add up over the whole loop, so this covers all five choices: they are refused
    // before a device is asked for.
    EXPECT_TRUE(StandIn::deviceAttempts().empty());
}

TEST_F(Direct3D9DescriptorTest, AvailableExactlyWhenDirect3DCanBeMade)
{
    CountingWindow window;
    {
        Direct3D9 descriptor;
        EXPECT_TRUE(descriptor.isAvailable(&window));
        EXPECT_TRUE(descriptor.isAvailable(nullptr));
        EXPECT_EQ("resources/rendering/dx/RenderTree.xml", descriptor.getRenderTreePath());
    }
    // The first descriptor has left its scope before the platform is switched off. TearDown then
    // disables it a second time.
    StandIn::disable();
    Direct3D9 unavailable;
    EXPECT_FALSE(unavailable.isAvailable(&window));
    EXPECT_FALSE(unavailable.isAvailable(nullptr));
    CaptureStdout();
    // Even without Direct3D the list is not null, just empty, and nothing is printed.
    EXPECT_EQ(0u, unavailable.getMonitorList()->count);
    EXPECT_EQ("", GetCapturedStdout());
}

}   // namespace
