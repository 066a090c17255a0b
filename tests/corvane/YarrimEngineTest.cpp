#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "corvane/YarrimEngine.h"
#include "foundation/os/WindowTestSeam.h"
#include "pictor/WorkingFolder.h"

using YarrimYE::YarrimEngine;

namespace
{
// SDL is brought up here with one subsystem, so that the engine's SDL_Quit
// shows in SDL_WasInit.
class EngineWithoutRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(0, SDL_Init(SDL_INIT_TIMER)) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

// One run of the engine per process: the 3D API descriptors and their GPU
// live until the process ends. ctest gives each test its own process.
class EngineRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool ranBefore = false;
        if (ranBefore)
            GTEST_SKIP() << "the engine runs once per process";
        ranBefore = true;
        std::filesystem::create_directory_symlink(YARRIM_RESOURCES, "resources");
    }
    void TearDown() override { YarrimOS::closeWindowAfterPolls(-1); }

    // Runs the bundled world until the window's given poll asks to close;
    // returns what the run printed.
    std::string start(YarrimEngine& engine, int closingPoll)
    {
        YarrimOS::closeWindowAfterPolls(closingPoll);
        testing::internal::CaptureStdout();
        engine.start();
        return testing::internal::GetCapturedStdout();
    }

    WorkingFolder folder;
};
}

TEST_F(EngineWithoutRun, StopWithoutStartQuitsSdlAndCanBeRepeated)
{
    YarrimEngine engine;
    EXPECT_FALSE(engine.isRunning());
    for (int call = 1; call <= 2; ++call)
    {
        testing::internal::CaptureStdout();
        engine.stop();
        EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "stop " << call << " has nothing to report";
        EXPECT_FALSE(engine.isRunning()) << "after stop " << call;
        EXPECT_EQ(0u, SDL_WasInit(0)) << "stop " << call << " ends with SDL_Quit";
        ASSERT_EQ(0, SDL_Init(SDL_INIT_TIMER)) << SDL_GetError();
    }
}

TEST_F(EngineWithoutRun, DestroyingTheEngineStopsNothing)
{
    {
        YarrimEngine engine;
        YarrimEngine copy(engine);
        YarrimEngine assigned;
        assigned = engine;
        EXPECT_FALSE(copy.isRunning());
        EXPECT_FALSE(assigned.isRunning());
    }
    EXPECT_EQ(static_cast<Uint32>(SDL_INIT_TIMER), SDL_WasInit(0)) << "no destructor called SDL_Quit";
}

TEST_F(EngineRun, ARunThatClosesOnItsFirstPollStillFinishesInOrder)
{
    YarrimEngine engine;
    std::string output = start(engine, 1);

    EXPECT_NE(std::string::npos, output.find("cwd" + std::filesystem::current_path().string() + "\n")) << output;
    EXPECT_NE(std::string::npos, output.find("GLEW Init: Success!\n")) << output;
    EXPECT_EQ(std::string::npos, output.find(" timeSec: ")) << "no frame was animated:\n" << output;
    EXPECT_TRUE(engine.isRunning()) << "start has finished";
    EXPECT_EQ(0u, SDL_WasInit(0)) << "start ends with SDL_Quit";

    engine.stop();
    EXPECT_FALSE(engine.isRunning());
}

TEST_F(EngineRun, ARunAnimatesTheWorldAndTwoStopsEndIt)
{
    YarrimEngine engine;
    std::string output = start(engine, 20);

    std::string::size_type glew = output.find("GLEW Init: Success!\n");
    std::string::size_type world = output.find("FileHandler loading file resources/app/universe3d.xml\n");
    std::string::size_type frame = output.find(" timeSec: ");
    ASSERT_NE(std::string::npos, glew) << output;
    ASSERT_NE(std::string::npos, world) << output;
    ASSERT_NE(std::string::npos, frame) << output;
    EXPECT_LT(glew, world);
    EXPECT_LT(world, frame);
    EXPECT_EQ(std::string::npos, output.find("OpenGL Error")) << output;
    EXPECT_TRUE(engine.isRunning());
    EXPECT_EQ(0u, SDL_WasInit(0)) << "start ends with SDL_Quit";

    YarrimEngine copy(engine);
    EXPECT_TRUE(copy.isRunning()) << "a copy takes over the running flag";

    for (int call = 1; call <= 2; ++call)
    {
        testing::internal::CaptureStdout();
        engine.stop();
        EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "stop " << call << " after a run";
        EXPECT_FALSE(engine.isRunning()) << "after stop " << call;
    }
    EXPECT_TRUE(copy.isRunning()) << "stopping the engine leaves its copy alone";
}
