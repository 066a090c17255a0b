// One frame drawn the way the scene engine draws it: buffers, a recorded
// render buffer, an effect and a texture read from files, then read back.

#include <memory>
#include <string>
#include <vector>

#include "diskward/FileHandler.h"
#include "tests/TempFolder.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"

namespace
{
using namespace YarrimVidlay;

class OpenGLFrameTest : public GLTest::GPUTest
{
protected:
    void SetUp() override
    {
        GLTest::GPUTest::SetUp();
        folder.write("textured.xml", GLTest::effectFile({{GLTest::texturedVertexShader, GLTest::texturedPixelShader}}));
        effect = gpu->getResourceFactory()->createEffect();
        effect->Name("textured.xml");
        std::unique_ptr<YarrimKeel::IBinaryData> contents = load("textured.xml");
        effect->create(contents.get());
        effect->createPass();
        effect->setCameraMatrix(&camera);
    }

    std::unique_ptr<YarrimKeel::IBinaryData> load(const std::string& name)
    {
        YarrimKeel::IBinaryData* data = nullptr;
        EXPECT_TRUE(YarrimDiskward::FileHandler::getInstance().load(folder.path(name), data)) << name;
        return std::unique_ptr<YarrimKeel::IBinaryData>(data);
    }

    // A texture read from a DDS file written here.
    IVidlayTexture* textureFromFile(const std::string& name, const std::vector<unsigned char>& dds)
    {
        folder.write(name, std::string(dds.begin(), dds.end()));
        IVidlayTexture* texture = gpu->getResourceFactory()->createTexture2D();
        std::unique_ptr<YarrimKeel::IBinaryData> contents = load(name);
        texture->create(contents.get());
        EXPECT_NE(*static_cast<GLuint*>(texture->get()), 0u) << name;
        return texture;
    }

    // One frame as the frame loop draws it; what it printed.
    std::string drawFrame()
    {
        testing::internal::CaptureStdout();
        gpu->Clear(0, 0, 0, 1.0f, 0);
        gpu->BeginScene();
        effect->render();
        gpu->EndScene();
        return testing::internal::GetCapturedStdout();
    }

    TempFolder folder;
    IVidlayEffect* effect = nullptr;
    VidlayMATRIX camera;
};

// Left half red, right half blue.
std::vector<unsigned char> twoColourDDS()
{
    std::vector<GLTest::Colour> texels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texels.push_back(x < 4 ? GLTest::red : GLTest::blue);
    return GLTest::makeDDS(8, 8, texels);
}

// The world matrix moves the triangle by (0.5, 0), then the camera
// halves it: its corners land on (0, -0.25), (0.25, 0.25), (0.5, -0.25).
TEST_F(OpenGLFrameTest, TheTexturedTriangleLandsWhereTheMatricesPutIt)
{
    IVidlayTexture* texture = textureFromFile("halves.dds", twoColourDDS());
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, texture);
    triangle.world = GLTest::translation(0.5f, 0.0f, 0.0f);
    camera = VidlayMATRIX::createScaling(0.5f, 0.5f, 1.0f);
    effect->addRenderable(&triangle);

    EXPECT_EQ(drawFrame(), "");
    EXPECT_EQ(pixelAtDevice(0.125f, -0.2f), GLTest::red) << "left part, texture coordinate 0.25";
    EXPECT_EQ(pixelAtDevice(0.375f, -0.2f), GLTest::blue) << "right part, texture coordinate 0.75";
    EXPECT_EQ(pixelAtDevice(-0.125f, -0.2f), GLTest::black) << "where it stands without the world matrix";
    EXPECT_EQ(pixelAtDevice(0.75f, -0.4f), GLTest::black) << "where it stands without the camera";
    EXPECT_EQ(pixelAtDevice(0.25f, -0.3f), GLTest::black) << "below its base";
    EXPECT_EQ(pixelAtDevice(-0.9f, 0.9f), GLTest::black);
    gpu->Present();
}

// Whatever unit is active and whatever unit "ColorMap" was left on, each
// renderable's own texture is sampled from unit 0.
TEST_F(OpenGLFrameTest, TheColourTextureIsBoundOnUnit0ForTheColorMapSampler)
{
    IVidlayTexture* red = textureFromFile("red.dds", GLTest::makeDDS(4, 4, GLTest::red));
    IVidlayTexture* blue = textureFromFile("blue.dds", GLTest::makeDDS(4, 4, GLTest::blue));
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, red);
    effect->addRenderable(&triangle);
    drawFrame();

    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glUniform1i(glGetUniformLocation(GLuint(program), "ColorMap"), 2);
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE2})
    {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, *static_cast<GLuint*>(blue->get()));
    }
    EXPECT_EQ(drawFrame(), "");
    EXPECT_EQ(pixelAtDevice(0.0f, -0.1f), GLTest::red);
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GLint(GL_TEXTURE0));
}

TEST_F(OpenGLFrameTest, CounterclockwiseTrianglesAreCulled)
{
    IVidlayTexture* texture = textureFromFile("red.dds", GLTest::makeDDS(4, 4, GLTest::red));
    GLTest::TestRenderable front(gpu, GLTest::triangle(), {0, 1, 2}, texture);
    GLTest::TestRenderable back(gpu, GLTest::triangle(), {0, 2, 1}, texture);
    effect->addRenderable(&back);
    EXPECT_EQ(drawFrame(), "");
    EXPECT_EQ(back.draws, 1);
    EXPECT_EQ(pixelAtDevice(0.0f, -0.1f), GLTest::black);

    effect->removeRenderable(&back);
    effect->addRenderable(&front);
    drawFrame();
    EXPECT_EQ(pixelAtDevice(0.0f, -0.1f), GLTest::red);
}

// The nearer triangle is drawn first: only the depth test keeps the
// farther one, drawn later, from covering it.
TEST_F(OpenGLFrameTest, TheNearerSurfaceHidesTheFartherOneDrawnAfterIt)
{
    IVidlayTexture* red = textureFromFile("red.dds", GLTest::makeDDS(4, 4, GLTest::red));
    IVidlayTexture* blue = textureFromFile("blue.dds", GLTest::makeDDS(4, 4, GLTest::blue));
    GLTest::TestRenderable nearer(gpu, GLTest::triangle(-0.5f), {0, 1, 2}, red);
    GLTest::TestRenderable farther(gpu, GLTest::triangle(0.5f), {0, 1, 2}, blue);
    farther.world = GLTest::translation(0.2f, 0.0f, 0.0f);
    effect->addRenderable(&nearer);
    effect->addRenderable(&farther);

    EXPECT_EQ(drawFrame(), "");
    EXPECT_EQ(pixelAtDevice(0.1f, -0.3f), GLTest::red) << "where both stand";
    EXPECT_EQ(pixelAtDevice(0.5f, -0.3f), GLTest::blue) << "where only the farther stands";
    EXPECT_EQ(pixelAtDevice(-0.3f, -0.3f), GLTest::red) << "where only the nearer stands";
}

// Frames after the first redraw the recorded buffers, also when a model
// was built in between.
TEST_F(OpenGLFrameTest, AModelBuiltBetweenFramesLeavesTheOthersDrawable)
{
    IVidlayTexture* texture = textureFromFile("red.dds", GLTest::makeDDS(4, 4, GLTest::red));
    GLTest::TestRenderable first(gpu, GLTest::triangle(), {0, 1, 2}, texture);
    effect->addRenderable(&first);
    drawFrame();
    gpu->Present();

    GLTest::TestRenderable second(gpu, GLTest::triangle(), {0, 1, 2}, texture);
    second.world = GLTest::translation(-2.0f, 0.0f, 0.0f);   // out of sight
    effect->addRenderable(&second);
    EXPECT_EQ(drawFrame(), "");
    EXPECT_EQ(pixelAtDevice(0.0f, -0.1f), GLTest::red);
}
}
