/*
 * A freshly constructed pixel buffer, read through its base interface, reports 0 for width, height
 * and format.
 */
#include "vidlay/OpenGL/OpenGLPixelbuffer.h"

#include <gtest/gtest.h>

namespace
{
using namespace YarrimVidlay;

TEST(OpenGLPixelbufferTest, NothingFillsItSoItReadsAsZeros)
{
    OpenGLPixelbuffer buffer;
    IVidlayPixelBuffer& description = buffer;
    EXPECT_EQ(description.getWidth(), 0ul);
    EXPECT_EQ(description.getHeight(), 0ul);
    EXPECT_EQ(description.getFormat(), 0ul);
}
}
