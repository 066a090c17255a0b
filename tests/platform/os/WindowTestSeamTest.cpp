/*
 * Checks that closeWindowAfterPolls makes processEvents answer true from a chosen poll on, using
 * the window that the OS service hands out. The fixture fetches that window before each test;
 * afterwards it switches the seam off and then releases the service, so no count reaches the next
 * test. The count outlives the service, which is why TearDown has to reset it separately.
 */
#include "foundation/os/WindowTestSeam.h"

#include "foundation/os/IOS.h"
#include "foundation/os/IWindow.h"
#include "foundation/os/OS.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

using YarrimOS::closeWindowAfterPolls;
using YarrimOS::IWindow;
using YarrimOS::OS;

namespace
{

void pushQuit()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
}

class WindowTestSeam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = OS::getInterface()->getWindow();
        ASSERT_NE(nullptr, window->getNativeWindow()) << "no display? run under Xvfb";
        // A quit event left in the queue would make a poll answer true before the seam does.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        closeWindowAfterPolls(-1);
        OS::releaseInterface();
    }

    std::vector<bool> poll(int times)
    {
        std::vector<bool> answers;
        for (int i = 0; i < times; ++i)
            answers.push_back(window->processEvents());
        return answers;
    }

    IWindow* window = nullptr;
};

}   // namespace

TEST_F(WindowTestSeam, ClosesFromTheGivenPollOn)
{
    struct Case
    {
        int polls;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {0, {true, true}},
        {1, {true, true}},
        {3, {false, false, true, true}},
        {-1, {false, false, false}},
    };
    // The cases share one window: each seam call starts a new count, so the first case's true
    // answers do not carry over into the last.
    for (const Case& c : cases)
    {
        poll(2);   // polls before the seam call do not count
        closeWindowAfterPolls(c.polls);
        EXPECT_EQ(c.answers, poll(static_cast<int>(c.answers.size()))) << "polls " << c.polls;
    }
}

TEST_F(WindowTestSeam, SwitchedOffLeavesRealCloseRequests)
{
    closeWindowAfterPolls(2);
    // Without this call the second of the three polls below would answer true.
    closeWindowAfterPolls(-5);
    EXPECT_EQ((std::vector<bool>{false, false, false}), poll(3));
    pushQuit();
    EXPECT_TRUE(window->processEvents());
}

TEST_F(WindowTestSeam, CountsAcrossANewService)
{
    closeWindowAfterPolls(3);
    EXPECT_FALSE(window->processEvents());
    OS::releaseInterface();
    // The old window went with its service, so it is fetched anew. One of the three polls is
    // spent, so the next answers false and the one after it true.
    window = OS::getInterface()->getWindow();
    ASSERT_NE(nullptr, window->getNativeWindow());
    EXPECT_EQ((std::vector<bool>{false, true}), poll(2));
}
