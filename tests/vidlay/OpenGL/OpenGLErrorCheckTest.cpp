#include "vidlay/OpenGL/OpenGLErrorCheck.h"

#include <string>

#include "vidlay/OpenGL/GLTestSupport.h"

namespace
{
class OpenGLErrorCheckTest : public GLTest::GPUTest
{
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
}
