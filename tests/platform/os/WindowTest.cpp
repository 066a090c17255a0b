/*
 * Tests the service's window against a real SDL video system: its visual, size, position, event
 * handling and teardown. The fixture starts SDL, gets the window and empties the event queue;
 * afterwards it releases the service and then quits SDL. Tests outside the fixture start with no
 * video subsystem and check that the service starts and gives back its own, that it copes without
 * a display, and that it notices when SDL was shut down under it. SDL and the environment are
 * process-wide, so each test has to put both back.
 */
#include "foundation/os/IOS.h"
#include "foundation/os/IWindow.h"
#include "foundation/os/OS.h"

#include <gtest/gtest.h>

#include "platform/ExpectNotImplemented.h"
#include "platform/os/DestroyFromAnotherClient.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using YarrimOS::IWindow;
using YarrimOS::OS;

namespace
{

// SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it. A failed
// assertion leaves only this helper, not the calling test.
void pushQuit()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
}

// SDL initialised as the engine object does before the window is asked for.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) << SDL_GetError();
        window = OS::getInterface()->getWindow();
        ASSERT_NE(nullptr, window);
        ASSERT_NE(nullptr, window->getNativeWindow()) << "no display? run under Xvfb";
        // Making the window queues events of its own; dropping them lets each test begin with an
        // empty queue.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        // Released while SDL is still running, since the service destroys an SDL window.
        OS::releaseInterface();
        SDL_Quit();
    }

    void pushWindowEvent(Uint8 kind, Uint32 windowID)
    {
        SDL_Event event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.windowID = windowID;
        ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
    }

    IWindow* window = nullptr;
};

}   // namespace

TEST_F(WindowTest, IsAnOpenGLWindowCalledYarrim)
{
    SDL_Window* native = window->getNativeWindow();
    EXPECT_TRUE(SDL_GetWindowFlags(native) & SDL_WINDOW_OPENGL);
    EXPECT_STREQ("Yarrim", SDL_GetWindowTitle(native));
    EXPECT_EQ(window, OS::getInterface()->getWindow());
}

TEST_F(WindowTest, VisualHasDepthStencilAndDoubleBuffer)
{
    // A context made with SDL's defaults still gets the visual the window
    // was made with.
    SDL_GL_ResetAttributes();
    SDL_GLContext context = SDL_GL_CreateContext(window->getNativeWindow());
    ASSERT_NE(nullptr, context) << SDL_GetError();
    int depth = 0, stencil = 0, doubleBuffer = 0;
    EXPECT_EQ(0, SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth)) << SDL_GetError();
    EXPECT_EQ(0, SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil)) << SDL_GetError();
    EXPECT_EQ(0, SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffer)) << SDL_GetError();
    SDL_GL_DeleteContext(context);
    // SDL treats the requested sizes as minimums, so a driver may give more bits.
    EXPECT_GE(depth, 24);
    EXPECT_GE(stencil, 8);
    EXPECT_EQ(1, doubleBuffer);
}

TEST_F(WindowTest, SizeFollowsSetSize)
{
    struct Case
    {
        unsigned width, height;
    };
    // The last size, 320 by 200, is the one the second loop expects to find unchanged.
    for (Case c : {Case{640, 480}, Case{800, 600}, Case{1024, 768}, Case{320, 200}})
    {
        window->setSize(c.width, c.height);
        EXPECT_EQ(c.width, window->getWidth());
        EXPECT_EQ(c.height, window->getHeight());
    }
    // Sizes SDL cannot take leave the window as it was.
    for (Case c : {Case{0, 100}, Case{100, 0}, Case{3000000000u, 100}})
    {
        // 3000000000 does not fit SDL's int sizes, whose largest value is 2147483647.
        window->setSize(c.width, c.height);
        EXPECT_EQ(320u, window->getWidth());
        EXPECT_EQ(200u, window->getHeight());
    }
}

TEST_F(WindowTest, IsCentredForTheSizeItIsGivenAndNeverOffTheDesktop)
{
    SDL_Window* native = window->getNativeWindow();
    SDL_Rect desktop = {};
    // The usable area leaves out panels and docks, so its origin need not be 0, 0.
    ASSERT_EQ(0, SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(native), &desktop)) << SDL_GetError();
    struct Case
    {
        int width, height;
    };
    for (Case c : {Case{640, 480}, Case{desktop.w, desktop.h}, Case{desktop.w / 2 + 1, desktop.h / 3},
                   Case{desktop.w + 300, desktop.h + 200}})
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        window->setSize(static_cast<unsigned>(c.width), static_cast<unsigned>(c.height));
        window->processEvents();
        int x = 0, y = 0;
        SDL_GetWindowPosition(native, &x, &y);
        // On a 1024 by 768 area at the origin, a 640 by 480 window belongs at 192, 144. A window
        // 300 wider than the area would come out at -150; the maximum with 0 puts it at the left
        // edge instead.
        EXPECT_EQ(desktop.x + std::max(0, (desktop.w - c.width) / 2), x);
        EXPECT_EQ(desktop.y + std::max(0, (desktop.h - c.height) / 2), y);
    }
}

TEST_F(WindowTest, ProcessEventsReportsCloseRequests)
{
    const Uint32 ours = SDL_GetWindowID(window->getNativeWindow());
    EXPECT_FALSE(window->processEvents()) << "empty queue";

    pushQuit();
    EXPECT_TRUE(window->processEvents()) << "SDL_QUIT";
    EXPECT_FALSE(window->processEvents()) << "the quit event was drained";

    pushWindowEvent(SDL_WINDOWEVENT_CLOSE, ours);
    EXPECT_TRUE(window->processEvents()) << "close of our window";

    // An ID that is not our window's: its close request must not count as ours, and neither must a
    // move of our own window.
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE, ours + 1000);
    pushWindowEvent(SDL_WINDOWEVENT_MOVED, ours);
    EXPECT_FALSE(window->processEvents()) << "other window, other event";

    // A quit request among other events is still seen, and all are drained.
    pushWindowEvent(SDL_WINDOWEVENT_MOVED, ours);
    pushQuit();
    pushWindowEvent(SDL_WINDOWEVENT_MOVED, ours);
    EXPECT_TRUE(window->processEvents());
    // With a null argument SDL_PollEvent only tells whether an event is waiting and removes
    // nothing.
    EXPECT_EQ(0, SDL_PollEvent(nullptr));
}

TEST_F(WindowTest, AWindowDestroyedByAnotherClientAsksToCloseAndIsDestroyedWithoutAnError)
{
    // The helper's assertions return from the helper alone; this wrapper makes them end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(destroyFromAnotherClient(window->getNativeWindow()));

    // An X error left to SDL's handler would end the test program here.
    bool closed = false;
    // The notice comes from the X server in its own time, so the loop allows 200 polls of 10 ms,
    // about two seconds, and stops at the first close request.
    for (int poll = 0; poll < 200 && !closed; ++poll)
    {
        closed = window->processEvents();
        SDL_Delay(10);
    }
    EXPECT_TRUE(closed);
    window->close();
    window->destroy();
    EXPECT_EQ(nullptr, window->getNativeWindow());
}

TEST_F(WindowTest, CloseAndDestroyAreSafeToRepeat)
{
    window->close();
    // Closing only hides the window. The SDL window still exists until destroy.
    EXPECT_FALSE(SDL_GetWindowFlags(window->getNativeWindow()) & SDL_WINDOW_SHOWN);
    window->close();
    window->destroy();
    window->destroy();
    // Also tried in this order, when there is no SDL window left to hide.
    window->close();

    EXPECT_EQ(nullptr, window->getNativeWindow());
    EXPECT_EQ(0u, window->getWidth());
    EXPECT_EQ(0u, window->getHeight());
    window->setSize(640, 480);
    EXPECT_TRUE(window->processEvents()) << "a destroyed window asks to close";
}

TEST_F(WindowTest, ReleaseDestroysTheWindowAndANewServiceMakesANewOne)
{
    const Uint32 firstID = SDL_GetWindowID(window->getNativeWindow());
    OS::releaseInterface();
    EXPECT_EQ(nullptr, SDL_GetWindowFromID(firstID));

    IWindow* again = OS::getInterface()->getWindow();
    ASSERT_NE(nullptr, again->getNativeWindow());
    // IDs are compared, not pointers, because the new window may be given the address of the freed
    // one.
    EXPECT_NE(firstID, SDL_GetWindowID(again->getNativeWindow()));
}

TEST_F(WindowTest, UnusedOperationsSayTheyAreNotImplemented)
{
    expectNotImplemented({
        [this] { window->show(); },
        [this] { window->setTitle("other"); },
        [this] { window->setPosition(1, 2); },
    });
}

TEST(WindowWithoutSDLInit, HoldsAndGivesBackItsOwnVideoSubsystem)
{
    // Holds only if the tests before this one gave back their SDL video references.
    ASSERT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
    IWindow* window = OS::getInterface()->getWindow();
    ASSERT_NE(nullptr, window->getNativeWindow()) << SDL_GetError();
    EXPECT_NE(0u, SDL_WasInit(SDL_INIT_VIDEO));
    window->destroy();
    // The video reference goes with the window, before the service itself is released.
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
    OS::releaseInterface();
}

TEST(WindowWithoutDisplay, FailsInOneLineAndStaysSafe)
{
    ASSERT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because the text getenv points to may change once setenv runs.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);

    testing::internal::CaptureStdout();
    IWindow* window = OS::getInterface()->getWindow();
    const std::string printed = testing::internal::GetCapturedStdout();
    // Restored before the first assertion that can end the test, so the bad driver name does not
    // reach later tests.
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");

    ASSERT_NE(nullptr, window);
    const std::string prefix = "Cannot create the window: ";
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // output begins with the prefix.
    EXPECT_EQ(0u, printed.rfind(prefix, 0)) << printed;
    // The extra 1 stands for the newline, so at least one character of error text must lie between
    // prefix and newline.
    EXPECT_GT(printed.size(), prefix.size() + 1) << "SDL's error is named";
    // The first newline is also the last character, which rules out a second line.
    EXPECT_EQ(printed.size() - 1, printed.find('\n')) << "one line: " << printed;

    EXPECT_EQ(nullptr, window->getNativeWindow());
    EXPECT_EQ(0u, window->getWidth());
    EXPECT_EQ(0u, window->getHeight());
    window->setSize(640, 480);
    EXPECT_TRUE(window->processEvents());
    window->close();
    window->destroy();
    window->destroy();
    OS::releaseInterface();
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
}

namespace
{
// Sets (or, for null, removes) environment variables and puts them back.
class ScopedEnvironment
{
public:
    // Records each old value before changing it. The names are kept as pointers and must outlive
    // this object, as literals do. List a name once: a second entry would record the value just
    // set.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& value : values)
        {
            const char* previous = std::getenv(value.first);
            // wasSet keeps a variable that was set to an empty text apart from one that was
            // missing, as both are stored with an empty text.
            saved.push_back({value.first, previous != nullptr, previous ? previous : ""});
            if (value.second)
                setenv(value.first, value.second, 1);
            else
                unsetenv(value.first);
        }
    }
    // Also runs when a failed assertion returns from the test early.
    ~ScopedEnvironment()
    {
        for (const Saved& value : saved)
        {
            if (value.wasSet)
                setenv(value.name, value.text.c_str(), 1);
            else
                unsetenv(value.name);
        }
    }

private:
    struct Saved
    {
        const char* name;
        bool wasSet;
        std::string text;
    };
    std::vector<Saved> saved;
};
}   // namespace

TEST(WindowWithoutDisplay, OpensOnlyWhereItCanBeSeenUnlessADriverIsNamed)
{
    struct Case
    {
        const char* what;
        const char* display;
        const char* driver;
        bool opens;
    };
    // Display 65000 has no server on any machine these tests run on.
    const Case cases[] = {
        {"DISPLAY unset", nullptr, nullptr, false},
        {"DISPLAY names no server", ":65000", nullptr, false},
        {"the offscreen driver asked for by name", nullptr, "offscreen", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
        // Lives until the end of this pass, so the window is created, used and released under the
        // same settings.
        ScopedEnvironment environment({{"DISPLAY", c.display}, {"SDL_VIDEODRIVER", c.driver}});
        testing::internal::CaptureStdout();
        IWindow* window = OS::getInterface()->getWindow();
        const std::string printed = testing::internal::GetCapturedStdout();
        if (c.opens)
        {
            EXPECT_EQ("", printed);
            EXPECT_NE(nullptr, window->getNativeWindow());
        }
        else
        {
            EXPECT_EQ("Cannot create the window: there is no display\n", printed);
            EXPECT_EQ(nullptr, window->getNativeWindow());
            EXPECT_TRUE(window->processEvents()) << "a frame loop over it ends at once";
        }
        OS::releaseInterface();
        // Each case must leave video shut down, since the next pass asserts that before it starts.
        EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
    }
}

TEST(WindowAfterSDLQuit, IsForgottenAndLeavesANewSDLSessionAlone)
{
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    IWindow* window = OS::getInterface()->getWindow();
    ASSERT_NE(nullptr, window->getNativeWindow());
    // SDL_Quit frees the SDL window behind the service's back.
    SDL_Quit();
    // The window object still dates from the first session; the calls below must notice that its
    // SDL window is gone.
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();

    EXPECT_EQ(nullptr, window->getNativeWindow());
    EXPECT_EQ(0u, window->getWidth());
    window->setSize(640, 480);
    EXPECT_TRUE(window->processEvents());
    window->close();
    window->destroy();
    OS::releaseInterface();
    // SDL counts how often a subsystem was started. This session started video once, so if destroy
    // or release gave back a reference from the old session, the count would fall to 0 and shut
    // video down.
    EXPECT_NE(0u, SDL_WasInit(SDL_INIT_VIDEO)) << "the new session's video reference was taken";
    SDL_Quit();
}
