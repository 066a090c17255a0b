/*
 * Checks that the quad is held by the class and not by a pass: once set, two separate passes draw
 * it, and after it is set to null they draw nothing.
 */
#include "vidlay/OpenGL/OpenGLEffectPassFullscreenQuad.h"

#include <gtest/gtest.h>

namespace
{
using namespace YarrimVidlay;

class CountingQuad : public IVidlayRenderable
{
public:
    void render() override { ++draws; }
    void getEffectParameter(VidlayEffectParameter*& parameters, unsigned int& count) override
    {
        parameters = nullptr;
        count = 0;
    }
    VidlayMATRIX* getWorldMatrix() override { return nullptr; }

    int draws = 0;
};

// One quad serves every such pass; without one nothing is drawn.
TEST(OpenGLEffectPassFullscreenQuadTest, EveryPassDrawsTheOneSharedQuad)
{
    OpenGLEffectPassFullscreenQuad first;
    OpenGLEffectPassFullscreenQuad second;
    first.renderRenderables();

    CountingQuad quad;
    OpenGLEffectPassFullscreenQuad::FullscreenQuad(&quad);
    first.renderRenderables();
    second.renderRenderables();
    // Also keeps the class from pointing at the local quad after this test ends.
    OpenGLEffectPassFullscreenQuad::FullscreenQuad(nullptr);
    second.renderRenderables();
    // One draw each from first and second; the calls before setting and after clearing add none.
    EXPECT_EQ(quad.draws, 2);
}
}
