/*
 * Checks how the OpenGL 3 and 4 descriptors judge a driver: how they read its version text, when
 * they call themselves available, what they print while probing and which context version they
 * settle on. Text parsing and the no-window case need no display. The fixture tests probe a real
 * SDL window and also require that no context stays current afterwards. The driver version tests
 * run each case in a child process, which probes, picks monitor, window and mode in that order,
 * creates the GPU and reports one line that the parent matches.
 */
#include "vidlay/OpenGL/OpenGL3.h"
#include "vidlay/OpenGL/OpenGL4.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "vidlay/CountingWindow.h"
#include "vidlay/RealWindowTest.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace
{

// Shows the version a descriptor settled on.
template <class Descriptor>
class Probed : public Descriptor
{
public:
    int requestedMinor() const { return this->minorVersion; }
    // Republishes the inherited readVersion as a static call, so that version text can be tested
    // without a window or a driver.
    static bool read(const char* text, int& major, int& minor) { return Descriptor::readVersion(text, major, minor); }
};

struct VersionTextCase
{
    const char* text;
    bool readable;
    int major;
    int minor;
};

// The major is read at index 0 and the minor at index 2, so "4.6 (Compatibility Profile)" gives 4
// and 6. Text with fewer than three characters has no minor to read and is refused, as is null.
TEST(OpenGLVersionTextTest, ReadsMajorAndTheMinorAtTheThirdCharacter)
{
    const std::vector<VersionTextCase> cases = {
        {"3.3.0 NVIDIA 450.0", true, 3, 3},
        {"4.6 (Compatibility Profile) Mesa 22.3.6", true, 4, 6},
        {"3.0 Mesa 22.3.6", true, 3, 0},
        {"2.1", true, 2, 1},
        {"", false, 0, 0},
        {"3", false, 0, 0},
        {"3.", false, 0, 0},
        {nullptr, false, 0, 0},
    };
    for (const VersionTextCase& c : cases)
    {
        int major = 0, minor = 0;
        // A std::string must not be built from a null pointer, so the null case gets a label of
        // its own.
        const std::string label = c.text ? c.text : "null";
        EXPECT_EQ(c.readable, Probed<OpenGL3>::read(c.text, major, minor)) << label;
        // After a refusal the two outputs carry no promise, so they are compared for readable text
        // alone.
        if (c.readable)
        {
            EXPECT_EQ(c.major, major) << label;
            EXPECT_EQ(c.minor, minor) << label;
        }
    }
}

TEST(OpenGLProbeTest, NoNativeWindowIsNotAvailable)
{
    CountingWindow noWindow;
    // The casts give both elements one type; without them the element type of the braced list
    // could not be deduced.
    for (YarrimOS::IWindow* window :
         {static_cast<YarrimOS::IWindow*>(&noWindow), static_cast<YarrimOS::IWindow*>(nullptr)})
    {
        OpenGL3 descriptor;
        CaptureStdout();
        EXPECT_FALSE(descriptor.isAvailable(window));
        const std::string out = GetCapturedStdout();
        // One newline means a single message, and the missing "Renderer:" shows that the probe
        // stopped before reporting on a driver.
        EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
        EXPECT_EQ(std::string::npos, out.find("Renderer:")) << out;
    }
}

class OpenGLProbeOnWindowTest : public RealWindowTest
{
};

TEST_F(OpenGLProbeOnWindowTest, PrintsRendererVendorAndVersionInThatOrder)
{
    OpenGL3 descriptor;
    CaptureStdout();
    descriptor.isAvailable(window);
    const std::string out = GetCapturedStdout();

    // Position 0 rules out earlier output, and the leading newlines in the other two patterns tie
    // them to the start of a line.
    const size_t renderer = out.find("Renderer: ");
    const size_t vendor = out.find("\nVendor: ");
    const size_t supported = out.find("\nOpenGL version supported ");
    ASSERT_EQ(0u, renderer) << out;
    ASSERT_NE(std::string::npos, vendor) << out;
    ASSERT_NE(std::string::npos, supported) << out;
    EXPECT_LT(vendor, supported) << out;
    // Together with the final newline checked next, a count of three means exactly three complete
    // lines.
    EXPECT_EQ(3, std::count(out.begin(), out.end(), '\n')) << out;
    EXPECT_EQ('\n', out.back());
    // No context is left current: the GPU makes its own later.
    EXPECT_EQ(nullptr, SDL_GL_GetCurrentContext());
}

// A real window that was made without OpenGL: no context can be made on it.
class WindowWithoutGL : public CountingWindow
{
public:
    WindowWithoutGL()
        : native(SDL_CreateWindow("no GL", 0, 0, 64, 64, SDL_WINDOW_HIDDEN))
    {
    }
    // The object owns its SDL window. As a local of the test body it is destroyed before the
    // fixture's TearDown calls SDL_Quit.
    ~WindowWithoutGL() override { SDL_DestroyWindow(native); }
    SDL_Window* getNativeWindow() override { return native; }

    SDL_Window* const native;
};

TEST_F(OpenGLProbeOnWindowTest, NoContextOnTheWindowIsNotAvailable)
{
    WindowWithoutGL withoutGL;
    // With a null handle the refusal below would say nothing about context creation, so the test
    // stops here.
    ASSERT_NE(nullptr, withoutGL.native) << SDL_GetError();
    OpenGL3 descriptor;
    CaptureStdout();
    EXPECT_FALSE(descriptor.isAvailable(&withoutGL));
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
    EXPECT_EQ(std::string::npos, out.find("Renderer:")) << out;
    EXPECT_EQ(nullptr, SDL_GL_GetCurrentContext());

    // The descriptor still probes a window that has OpenGL.
    EXPECT_TRUE(descriptor.isAvailable(window));
}

TEST_F(OpenGLProbeOnWindowTest, RenderTreePathIsTheOpenGLOne)
{
    OpenGL3 three;
    OpenGL4 four;
    EXPECT_EQ("resources/rendering/ogl/RenderTree.xml", three.getRenderTreePath());
    EXPECT_EQ("resources/rendering/ogl/RenderTree.xml", four.getRenderTreePath());
}

// One driver version per process: Mesa reads MESA_GL_VERSION_OVERRIDE when
// the first window for GL is made, so each case runs in a fresh child that
// sets it first, probes, goes on to create the GPU when available and
// reports on stderr.
struct DriverCase
{
    const char* driverVersion;
    int descriptorMajor;
    bool available;
    const char* gpuVersion;
};

template <class Descriptor>
void probeAndCreate(const char* driverVersion)
{
    setenv("MESA_GL_VERSION_OVERRIDE", driverVersion, 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "no SDL: %s\n", SDL_GetError());
        std::_Exit(2);
    }
    YarrimOS::IWindow* window = YarrimOS::OS::getInterface()->getWindow();
    std::unique_ptr<Probed<Descriptor>> descriptor(new Probed<Descriptor>());
    const bool available = descriptor->isAvailable(window);
    std::string gpuVersion = "none";
    if (available)
    {
        // The order matters: the list must be filled and a monitor chosen before the closest mode
        // is looked up, since the lookup searches the chosen monitor's modes.
        descriptor->getMonitorList();
        descriptor->useMonitor(0);
        descriptor->useWindow(window);
        descriptor->useDisplayMode(static_cast<int>(descriptor->getClosestDisplayMode(1024, 768)));
        IVidlayGPU* gpu = descriptor->createGPU();
        gpuVersion = gpu ? gpu->getDetailedVersion() : "null";
    }
    // The report goes to stderr because that is the stream a death test matches against its
    // pattern.
    std::fprintf(stderr, "available %d gpu %s\n", available ? 1 : 0, gpuVersion.c_str());
    // _Exit runs no destructors or exit handlers and need not flush stdio, so buffered output is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

TEST(OpenGLDriverVersionTest, RequiredMajorDecidesAndSettlesTheContextVersion)
{
    // In this style the child runs the test binary anew, so it does not inherit an SDL that this
    // process has already started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A 4.6 driver yields 3.3 through OpenGL3 but 4.6 through OpenGL4, while a 3.3 driver is
    // refused by OpenGL4 because its major is too low. A lower minor is accepted and kept, as 3.0
    // and 4.1 show.
    const std::vector<DriverCase> cases = {
        {"4.6", 3, true, "3.3"}, {"4.6", 4, true, "4.6"},   {"4.1", 4, true, "4.1"},
        {"3.0", 3, true, "3.0"}, {"3.3", 4, false, "none"}, {"2.1", 3, false, "none"},
    };
    for (const DriverCase& c : cases)
    {
        std::string expected = std::string("available ") + (c.available ? "1" : "0") + " gpu ";
        // The expected text is used as a regular expression, so each dot is escaped: "3.3" becomes
        // "3\.3" and cannot match some other character between the digits.
        for (const char* p = c.gpuVersion; *p; ++p)
            expected += (*p == '.') ? std::string("\\.") : std::string(1, *p);
        if (c.descriptorMajor == 3)
            EXPECT_EXIT(probeAndCreate<OpenGL3>(c.driverVersion), testing::ExitedWithCode(0), expected)
                << "driver " << c.driverVersion << ", OpenGL3";
        else
            EXPECT_EXIT(probeAndCreate<OpenGL4>(c.driverVersion), testing::ExitedWithCode(0), expected)
                << "driver " << c.driverVersion << ", OpenGL4";
    }
}

}   // namespace
