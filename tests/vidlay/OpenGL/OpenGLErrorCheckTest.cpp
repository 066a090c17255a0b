#include "vidlay/OpenGL/OpenGLErrorCheck.h"

#include <cstdint>
#include <string>

#include "pictor/AllocationWatch.h"
#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/OpenGLErrorCheckTestSeam.h"

namespace
{
class OpenGLErrorCheckTest : public GLTest::GPUTest
{
};

std::int64_t now = 0;

std::int64_t testClock()
{
    return now;
}

class RepeatedErrorTest : public GLTest::GPUTest
{
protected:
    void SetUp() override
    {
        GLTest::GPUTest::SetUp();
        now = 0;
        YarrimVidlay::useOpenGLErrorClockForTests(testClock);
    }
    void TearDown() override
    {
        YarrimVidlay::useOpenGLErrorClockForTests(nullptr);
        GLTest::GPUTest::TearDown();
    }

    // Raises an error and checks it, always at the same site; returns the
    // site's line.
    static int failAtOneSite()
    {
        glEnable(0xFFFF);
        const int line = __LINE__ + 1;
        CHECK_GL_ERROR();
        return line;
    }

    static std::string lineOf(int line)
    {
        return std::string("OpenGL Error ") + reinterpret_cast<const char*>(glewGetErrorString(GL_INVALID_ENUM)) +
               " in File " + __FILE__ + " Line " + std::to_string(line);
    }
};

TEST_F(OpenGLErrorCheckTest, PrintsNothingWithoutARaisedFlag)
{
    testing::internal::CaptureStdout();
    CHECK_GL_ERROR();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(OpenGLErrorCheckTest, NamesGlewsTextTheFileAndTheLineOfTheSite)
{
    const GLenum invalidEnum = GL_INVALID_ENUM;
    glEnable(0xFFFF);
    testing::internal::CaptureStdout();
    const int line = __LINE__ + 1;
    CHECK_GL_ERROR();
    std::string expected = std::string("OpenGL Error ") +
                           reinterpret_cast<const char*>(glewGetErrorString(invalidEnum)) + " in File " + __FILE__ +
                           " Line " + std::to_string(line) + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

TEST_F(OpenGLErrorCheckTest, ReadsOneCodeAndLowersTheFlag)
{
    glEnable(0xFFFF);
    testing::internal::CaptureStdout();
    CHECK_GL_ERROR();
    CHECK_GL_ERROR();
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("OpenGL Error "), 0u);
    EXPECT_EQ(output.find("OpenGL Error ", 1), std::string::npos) << output;
}

// A call without a check of its own is reported by the next check that
// runs, under that check's site.
TEST_F(OpenGLErrorCheckTest, AnUncheckedFailureIsReportedByTheNextCheck)
{
    glBindBuffer(0xFFFF, 0);
    testing::internal::CaptureStdout();
    gpu->BeginScene();
    gpu->getBackbuffer();
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("OpenGL Error "), std::string::npos);
    EXPECT_NE(output.find("OpenGLGPU.cpp"), std::string::npos) << output;
}

// A fault in every frame prints its first line and then at most one a
// second, each with the count since the one before; counting allocates
// nothing.
TEST_F(RepeatedErrorTest, ASiteThatKeepsFailingPrintsOnceASecondWithItsCount)
{
    testing::internal::CaptureStdout();
    int line = failAtOneSite();
    AllocationWatch::start();
    for (int i = 0; i < 999; ++i)
        failAtOneSite();
    now = 999;
    failAtOneSite();
    EXPECT_EQ(AllocationWatch::largest(), 0u);
    AllocationWatch::stop();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), lineOf(line) + "\n");

    testing::internal::CaptureStdout();
    now = 1000;
    failAtOneSite();
    now = 1500;
    failAtOneSite();
    now = 2000;
    failAtOneSite();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              lineOf(line) + " (1001 times since the last line)\n" + lineOf(line) + " (2 times since the last line)\n");
}

// Only repeats are held back: a site quiet for a second prints its next
// error as its first, and another site is not held back by this one.
TEST_F(RepeatedErrorTest, AnErrorAfterAQuietSecondOrAtAnotherSitePrintsAtOnce)
{
    testing::internal::CaptureStdout();
    int line = failAtOneSite();
    glEnable(0xFFFF);
    const int otherLine = __LINE__ + 1;
    CHECK_GL_ERROR();
    now = 1000;
    failAtOneSite();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              lineOf(line) + "\n" + lineOf(otherLine) + "\n" + lineOf(line) + "\n");
}
}
