/*
 * Starts the whole engine on a real SDL window and OpenGL context and judges it by its printed
 * output, its listing files, the pixels left in the back buffer and the objects still allocated.
 * writeWorld supplies the resources, and run limits the number of frames and captures the output.
 * An injected clock makes the animation independent of the machine's speed. Because GPU and window
 * state outlasts a run, a process can start the engine once, and later tests in the same process
 * skip themselves.
 */
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationWatch.h"
#include "WorkingFolder.h"
#include "foundation/os/WindowTestSeam.h"
#include "pictor/Animator.h"
#include "pictor/CameraOrtho.h"
#include "pictor/CameraPerspective.h"
#include "pictor/Pictor.h"
#include "pictor/PictorTestSeam.h"
#include "pictor/RenderTree.h"
#include "pictor/Scene.h"
#include "pictor/Universe3DParser.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"

using YarrimPT::Pictor;

namespace
{
// Built from iterators, so zero bytes inside a DDS image are kept instead of ending the string.
std::string text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A square of side 2 around the origin, drawn from both sides.
std::string squareModel(const std::string& name, const std::string& texture)
{
    // Four triangles: 0,1,2 and 0,2,3 make the square, and the same two with their last corners
    // swapped face the other way.
    return "<model version='1' name='" + name +
           "'><surface vertexcount='4' indexcount='12' indices='0,1,2,0,2,3,0,2,1,0,3,2'/>"
           "<vertex position='-1,-1,0' texcoords='0,0' normal='0,0,-1'/>"
           "<vertex position='-1,1,0' texcoords='0,1' normal='0,0,-1'/>"
           "<vertex position='1,1,0' texcoords='1,1' normal='0,0,-1'/>"
           "<vertex position='1,-1,0' texcoords='1,0' normal='0,0,-1'/>"
           "<material texturepath='" +
           texture + "' type='2D'/></model>";
}

// Two textured squares seen from the engine's camera at (0, 0, -3): a green
// one standing at x = 2 and a red one that a quick move brings in from far
// left to x = -2. At that distance a world unit is 128 pixels across.
void writeWorld(const WorkingFolder& folder)
{
    folder.write("resources/textures/red.dds", text(GLTest::makeDDS(2, 2, GLTest::red)));
    folder.write("resources/textures/green.dds", text(GLTest::makeDDS(2, 2, GLTest::green)));
    // The placeholders are blue, a colour the tests never expect, so a square whose own texture
    // failed to load stands out.
    for (const char* placeholder : {"dummy2d", "dummy2drel", "dummy2drrae"})
        folder.write(std::string("resources/textures/") + placeholder + ".dds",
                     text(GLTest::makeDDS(2, 2, GLTest::blue)));
    folder.write("resources/models/red.xml", squareModel("Red", "resources/textures/red.dds"));
    folder.write("resources/models/green.xml", squareModel("Green", "resources/textures/green.dds"));

    folder.write("resources/rendering/ogl/effects/textured.xml",
                 GLTest::effectFile({{GLTest::texturedVertexShader, GLTest::texturedPixelShader}}));
    std::string renderTree = "<root effectsfolder='resources/rendering/ogl/effects/'>";
    // The same effect is registered for renderable types 0 to 5, and the pass inside each has no
    // settings of its own.
    for (int type = 0; type < 6; ++type)
        renderTree += "<effect src='textured.xml' renderabletype='" + std::to_string(type) + "'><pass/></effect>";
    folder.write("resources/rendering/ogl/RenderTree.xml", renderTree + "</root>");

    // The animation sequence acts on the red model it follows: 18 units, from x = -20 to x = -2.
    // The green model has no sequence and stays put.
    folder.write("resources/app/universe3d.xml",
                 "<universe3d version='1' modelfolder='resources/models/'><tree><content>"
                 "<model path='red.xml' position='-20,0,0' rotation='0,0,0' scale='1,1,1'/>"
                 "<animationsequence><move speed='10000' acceleration='10000000' deceleration='10000000' "
                 "to='-2,0,0'/></animationsequence>"
                 "<model path='green.xml' position='2,0,0' rotation='0,0,0' scale='1,1,1'/>"
                 "</content></tree></universe3d>");
}

// The back buffer's pixel at x, y counted from the bottom left.
GLTest::Colour pixelAt(int x, int y)
{
    GLTest::Colour colour = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Needs the engine's OpenGL context to be current still, which is why the tests call this only
    // between start and the end of the test.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
    return colour;
}

// Where each line first appears in the output, in the order given; npos for a missing one.
std::vector<std::string::size_type> positionsOf(const std::string& output, const std::vector<std::string>& lines)
{
    // Each search starts at the beginning of the output, so the result says where a line stands
    // but not that the order is right; callers compare neighbouring positions.
    std::vector<std::string::size_type> positions;
    for (const std::string& line : lines)
        positions.push_back(output.find(line));
    return positions;
}

// The virtual tables of the five objects that start makes for one run and
// deletes after its frame loop.
std::vector<const void*> runObjectTables()
{
    // A virtual table's address identifies a class, which lets AllocationWatch count the live
    // objects of that class among its blocks.
    return {AllocationWatch::virtualTableOf<YarrimPT::RenderTree>(), AllocationWatch::virtualTableOf<YarrimPT::Scene>(),
            AllocationWatch::virtualTableOf<YarrimPT::CameraPerspective>(),
            AllocationWatch::virtualTableOf<YarrimPT::CameraOrtho>(),
            AllocationWatch::virtualTableOf<YarrimPT::Universe3DParser>()};
}

// The 3D API descriptors and their GPU live until the process ends, on the
// window of the first run, so the engine starts once per process.
bool firstStartInProcess()
{
    // Asking uses up the one start: every later call in the process returns false, so a test must
    // call this once and keep the answer.
    static bool started = false;
    bool first = !started;
    started = true;
    return first;
}

// The animator's clock in the runs: it reads once a frame and moves on by
// 10 ms at each reading, however quickly the machine draws.
double tenMillisecondsAFrame()
{
    // Kept across calls and never reset; the readings are 10, 20, 30 and so on.
    static double now = 0;
    now += 10;
    return now;
}

class PictorRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before SDL is initialised, so a skipped test opens no window.
        if (!firstStartInProcess())
            GTEST_SKIP() << "the engine starts once per process; ctest gives each test its own";
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        YarrimPT::useAnimatorClockForTests(tenMillisecondsAFrame);
    }
    // GoogleTest runs this even when SetUp skipped or failed, so it must not assume that SDL was
    // initialised.
    void TearDown() override
    {
        YarrimPT::useAnimatorClockForTests(nullptr);
        SDL_Quit();
    }

    // Starts the engine for the given number of frames, 10 ms of the
    // animations' time each; returns what it printed.
    std::string run(Pictor& pictor, int frames)
    {
        // The loop polls before it draws, so the request has to come one poll after the last
        // wanted frame: 40 frames need 41 polls, and 0 frames end the loop on the first.
        YarrimOS::closeWindowAfterPolls(frames + 1);
        testing::internal::CaptureStdout();
        pictor.start();
        std::string output = testing::internal::GetCapturedStdout();
        // Takes the limit off again, so that it does not reach beyond this run.
        YarrimOS::closeWindowAfterPolls(-1);
        return output;
    }

    WorkingFolder folder;
};
}

TEST_F(PictorRun, DrawsAndAnimatesTheWorldUntilTheWindowAsksToClose)
{
    writeWorld(folder);
    // Collected before the watch starts, which keeps this vector's own memory out of the watched
    // blocks.
    const std::vector<const void*> runObjects = runObjectTables();
    const void* animator = AllocationWatch::virtualTableOf<YarrimPT::Animator>();
    Pictor pictor;
    EXPECT_FALSE(pictor.isRunning());

    AllocationWatch::start();
    std::string output = run(pictor, 40);
    // Taken while the watch goes on, because the animator's release is checked only after stop.
    std::vector<AllocationWatch::Block> afterStart = AllocationWatch::alive();

    // Listed in the order they must appear: choice of the 3D API, working folder, GLEW,
    // placeholders, render tree, universe, then models and animation, which come with the first
    // frames.
    std::vector<std::string> startUp = {"OpenGL3 is available!\n",
                                        "Using 3D API OpenGL3\n",
                                        "cwd" + std::filesystem::current_path().string() + "\n",
                                        "GLEW Init: Success!\n",
                                        "FileHandler loading file resources/textures/dummy2d.dds\n",
                                        "FileHandler loading file resources/rendering/ogl/RenderTree.xml\n",
                                        "FileHandler loading file resources/app/universe3d.xml\n",
                                        "FileHandler loading file resources/models/red.xml\n",
                                        " timeSec: ",
                                        "animation sequence done\n"};
    std::vector<std::string::size_type> positions = positionsOf(output, startUp);
    for (size_t i = 0; i < positions.size(); ++i)
    {
        // Fatal, since npos is the largest position and would make the order check meaningless.
        ASSERT_NE(std::string::npos, positions[i]) << startUp[i] << " is missing from:\n" << output;
        if (i > 0)
        {
            EXPECT_LT(positions[i - 1], positions[i]) << startUp[i] << " comes too early";
        }
    }
    EXPECT_EQ(std::string::npos, output.find("OpenGL Error")) << output;
    EXPECT_EQ(std::string::npos, output.find("failed")) << output;

    // The root lists its two models; the render tree below lists one line for each of its six
    // effects.
    EXPECT_EQ("Node(2)\n", folder.read("univ3d.txt"));
    std::string sixEffects;
    for (int type = 0; type < 6; ++type)
        sixEffects += "RenderNodeEffect\n";
    EXPECT_EQ(sixEffects, folder.read("rendertree.txt"));

    // The last frame: the red square has arrived at x = -2, the green one stands at x = 2.
    EXPECT_EQ(GLTest::red, pixelAt(256, 384));
    EXPECT_EQ(GLTest::green, pixelAt(768, 384));
    EXPECT_EQ(GLTest::black, pixelAt(512, 384));
    EXPECT_EQ(GLTest::black, pixelAt(256, 600));

    for (const void* object : runObjects)
        EXPECT_EQ(0, AllocationWatch::countObjects(afterStart, object)) << "start deletes what it made for the run";
    EXPECT_EQ(1, AllocationWatch::countObjects(afterStart, animator)) << "the animator lives until stop";
    // The frame loop has ended by now, yet the engine counts as running until stop is called.
    EXPECT_TRUE(pictor.isRunning());

    pictor.stop();
    EXPECT_EQ(0, AllocationWatch::countObjects(AllocationWatch::stop(), animator));
    EXPECT_FALSE(pictor.isRunning());
    // A second stop must do no harm, although the animator is already gone.
    pictor.stop();
    EXPECT_FALSE(pictor.isRunning());
}

TEST_F(PictorRun, ACloseRequestOnTheFirstPollEndsTheLoopBeforeAnyFrame)
{
    writeWorld(folder);
    const std::vector<const void*> runObjects = runObjectTables();
    Pictor pictor;

    AllocationWatch::start();
    // With 0 frames everything before the loop still happens, so the universe file is read but no
    // model file is.
    std::string output = run(pictor, 0);
    std::vector<AllocationWatch::Block> afterStart = AllocationWatch::stop();

    EXPECT_NE(std::string::npos, output.find("FileHandler loading file resources/app/universe3d.xml")) << output;
    EXPECT_EQ(std::string::npos, output.find("resources/models/red.xml"))
        << "no scene update ran: the models are made in the first frame\n"
        << output;
    EXPECT_EQ(std::string::npos, output.find(" timeSec: ")) << "no animation step ran\n" << output;
    for (const void* object : runObjects)
        EXPECT_EQ(0, AllocationWatch::countObjects(afterStart, object)) << "start deletes what it made for the run";
    EXPECT_TRUE(pictor.isRunning());
    pictor.stop();
    EXPECT_FALSE(pictor.isRunning());
}

TEST_F(PictorRun, AMissingWorldIsReportedAndTheLoopStillEnds)
{
    // The folder is left empty, so each resource is missing. The loop must get through its three
    // frames with nothing to draw.
    Pictor pictor;
    std::string output = run(pictor, 3);

    EXPECT_NE(std::string::npos,
              output.find("FileHandler: File does not exist: resources/rendering/ogl/RenderTree.xml"))
        << output;
    EXPECT_NE(std::string::npos, output.find("FileHandler: File does not exist: resources/app/universe3d.xml"))
        << output;
    // The render tree holds no effects, and the request for type 2, the type models have, is
    // answered with a message instead of a crash.
    EXPECT_NE(std::string::npos, output.find("RenderTree: no effect for renderable type 2, skipped")) << output;
    EXPECT_EQ("Node\n", folder.read("univ3d.txt"));
    EXPECT_EQ("", folder.read("rendertree.txt"));
    pictor.stop();
}

TEST_F(PictorRun, AMalformedUniverseFileIsReportedAndTreatedAsUnreadable)
{
    writeWorld(folder);
    // Overwrites the good file from writeWorld with one whose elements are never closed.
    folder.write("resources/app/universe3d.xml", "<universe3d version='1' modelfolder='resources/models/'><tree>");
    Pictor pictor;
    std::string output = run(pictor, 3);

    EXPECT_NE(std::string::npos, output.find("Pictor: XML error in resources/app/universe3d.xml: ")) << output;
    // The same listing as with no file at all: a root without children.
    EXPECT_EQ("Node\n", folder.read("univ3d.txt"));
    // Where the green square would stand; the rest of the world's files are intact, so only the
    // universe can have kept it away.
    EXPECT_EQ(GLTest::black, pixelAt(768, 384));
    pictor.stop();
}

// Does not use the fixture, whose SetUp would initialise SDL before the driver could be chosen.
TEST(Pictor, WithoutA3DAPIStartReturnsBeforeTheLoop)
{
    if (!firstStartInProcess())
        GTEST_SKIP() << "the engine starts once per process; ctest gives each test its own";
    WorkingFolder folder;
    // SDL's dummy driver makes windows but no OpenGL contexts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    Pictor pictor;
    testing::internal::CaptureStdout();
    pictor.start();
    std::string output = testing::internal::GetCapturedStdout();
    pictor.stop();
    SDL_Quit();
    // Restored only after SDL_Quit, so that a later SDL_Init in this process picks its usual
    // driver.
    unsetenv("SDL_VIDEODRIVER");

    EXPECT_NE(std::string::npos, output.find("Pictor: no 3D API is available\n")) << output;
    // The working folder is printed once an API has been chosen, and the listings come later
    // still; neither may appear.
    EXPECT_EQ(std::string::npos, output.find("cwd")) << output;
    EXPECT_FALSE(folder.exists("rendertree.txt"));
    EXPECT_FALSE(pictor.isRunning());
}

TEST(Pictor, StopWithoutAStartOnlyClearsRunning)
{
    // No SDL and no window here: stop has to cope with an engine that never made its animator,
    // twice in a row.
    Pictor pictor;
    pictor.stop();
    pictor.stop();
    EXPECT_FALSE(pictor.isRunning());
}
