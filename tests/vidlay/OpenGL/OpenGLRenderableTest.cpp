/*
 * Renders a minimal subclass that adds just a world matrix and an empty parameter list, and
 * expects no output.
 */
#include "vidlay/OpenGL/OpenGLRenderable.h"

#include <gtest/gtest.h>

namespace
{
using namespace YarrimVidlay;

class Placed : public OpenGLRenderable
{
public:
    // A null array goes with a count of 0, so there is nothing to read.
    void getEffectParameter(VidlayEffectParameter*& parameters, unsigned int& count) override
    {
        parameters = nullptr;
        count = 0;
    }
    VidlayMATRIX* getWorldMatrix() override { return &world; }

    VidlayMATRIX world;
};

// Drawing makes no GL call: without a context one would fail.
TEST(OpenGLRenderableTest, RenderDrawsNothing)
{
    Placed renderable;
    testing::internal::CaptureStdout();
    renderable.render();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(renderable.getWorldMatrix(), &renderable.world);
}
}
