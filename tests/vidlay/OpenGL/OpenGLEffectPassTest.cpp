// What a pass does per frame and per draw: the work that does not change
// from one renderable to the next is done once.

#include "vidlay/OpenGL/OpenGLEffectPass.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLCallCount.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/OpenGL/OpenGLEffect.h"

namespace
{
using namespace YarrimVidlay;

// Gives each test one textured effect plus helpers to place triangles and render a frame. The
// effect is handed plain pointers to the renderables and the camera, so the fixture owns both and
// has to keep them alive while frames are rendered.
class OpenGLEffectPassTest : public GLTest::GPUTest
{
protected:
    void SetUp() override
    {
        GLTest::GPUTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would go on with a GPU that may not exist.
        if (HasFatalFailure())
            return;
        effect = gpu->getResourceFactory()->createEffect();
        effect->Name("textured");
        std::string file = GLTest::effectFile({{GLTest::texturedVertexShader, GLTest::texturedPixelShader}});
        YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
        // Creating the effect prints its compile messages. They are swallowed here so that output
        // checked later comes from the frame alone.
        testing::internal::CaptureStdout();
        effect->create(&contents);
        testing::internal::GetCapturedStdout();
        effect->setCameraMatrix(&camera);
    }

    // Makes a new texture on each call, even for a colour used before; a test that wants
    // renderables to share one has to pass the same pointer again.
    IVidlayTexture* texture(GLTest::Colour colour)
    {
        std::vector<unsigned char> dds = GLTest::makeDDS(4, 4, colour);
        YarrimKeel::BinaryData contents = GLTest::contentsOf(dds);
        IVidlayTexture* created = gpu->getResourceFactory()->createTexture2D();
        created->create(&contents);
        return created;
    }

    // A small triangle around x on the horizontal middle line.
    GLTest::TestRenderable& place(float x, IVidlayTexture* texture)
    {
        // The corners lie around the origin and the world matrix moves them to x. At y = -0.05,
        // where the tests sample, the triangle is still 0.15 wide, so the sampled point at its
        // centre is well inside.
        std::vector<VidlayVertex> corners = {GLTest::vertex(-0.1f, -0.1f, 0, 0, 0), GLTest::vertex(0, 0.1f, 0, 0.5f, 1),
                                             GLTest::vertex(0.1f, -0.1f, 0, 1, 0)};
        // Held by unique_ptr so that the address given to the effect and the returned reference
        // stay valid when the vector grows.
        renderables.emplace_back(new GLTest::TestRenderable(gpu, corners, {0, 1, 2}, texture));
        renderables.back()->world = GLTest::translation(x, 0, 0);
        effect->addRenderable(renderables.back().get());
        return *renderables.back();
    }

    std::string renderFrame()
    {
        // Clearing first means a coloured pixel found afterwards was drawn by this frame.
        gpu->Clear(0, 0, 0, 1.0f, 0);
        testing::internal::CaptureStdout();
        effect->render();
        return testing::internal::GetCapturedStdout();
    }

    IVidlayEffect* effect = nullptr;
    VidlayMATRIX camera;
    std::vector<std::unique_ptr<GLTest::TestRenderable>> renderables;
};

TEST_F(OpenGLEffectPassTest, AFrameLooksUpNoUniformAndBindsTheProgramOncePerEffect)
{
    IVidlayTexture* red = texture(GLTest::red);
    effect->createPass();
    effect->createPass();
    for (float x : {-0.5f, 0.0f, 0.5f})
        place(x, red);
    // Counting starts here, after textures, passes and renderables are made, so only the calls of
    // the frame are counted.
    GLTest::GLCallCount calls;
    EXPECT_EQ(renderFrame(), "");
    EXPECT_EQ(calls.getUniformLocationCalls, 0);
    EXPECT_EQ(calls.useProgramCalls, 1);
    // With two passes and three renderables, setting the sampler per draw would give 6 calls; once
    // a pass gives 2.
    EXPECT_EQ(calls.uniform1iCalls, 2) << "the sampler is set once a pass";
    EXPECT_EQ(calls.activeTextureCalls, 2) << "the texture unit is chosen once a pass";
    for (const auto& renderable : renderables)
        EXPECT_EQ(renderable->draws, 2);
    EXPECT_EQ(pixelAtDevice(0.5f, -0.05f), GLTest::red);
}

TEST_F(OpenGLEffectPassTest, APassRenderedOnItsOwnBindsTheEffectsProgram)
{
    IVidlayEffectPass* pass = effect->createPass();
    place(0.0f, texture(GLTest::green));
    // A whole frame comes first because the name of the effect's program can only be learnt here
    // from what the frame leaves bound.
    renderFrame();
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    ASSERT_NE(program, 0);
    // Unbinds the program the frame left behind; otherwise the pass could draw correctly without
    // binding anything itself.
    glUseProgram(0);
    GLTest::GLCallCount calls;
    // Wipes the green of the frame before, so the final pixel check depends on the pass's own
    // draw.
    gpu->Clear(0, 0, 0, 1.0f, 0);
    pass->render();
    EXPECT_EQ(calls.useProgramCalls, 1);
    GLint used = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    EXPECT_EQ(used, program);
    EXPECT_EQ(pixelAtDevice(0.0f, -0.05f), GLTest::green);
}

// The GL context outlives a reset, so there is nothing to keep or make.
TEST_F(OpenGLEffectPassTest, ResetsAndCreateLeaveEffectAndPassAsTheyWere)
{
    OpenGLEffectPass* pass = static_cast<OpenGLEffectPass*>(effect->createPass());
    OpenGLEffect* openGLEffect = static_cast<OpenGLEffect*>(effect);
    GLTest::TestRenderable& drawn = place(0.0f, texture(GLTest::green));
    testing::internal::CaptureStdout();
    openGLEffect->preReset();
    pass->preReset();
    // The shader text is not valid GLSL. If the pass compiled it, there would be output below, or
    // the green triangle would no longer appear.
    std::string file = "<effect><pass><vertexshader>x</vertexshader></pass></effect>";
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    pass->create(&contents);
    pass->postReset();
    openGLEffect->postReset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(renderFrame(), "");
    EXPECT_EQ(drawn.draws, 1);
    EXPECT_EQ(pixelAtDevice(0.0f, -0.05f), GLTest::green);
}

// A renderable that hands out no parameters.
class WithoutParameters : public GLTest::TestRenderable
{
public:
    using GLTest::TestRenderable::TestRenderable;
    // Null together with a count of 0 is the contract for having no parameters, so a pass must
    // look at the count before it reads through the pointer.
    void getEffectParameter(VidlayEffectParameter*& parameters, unsigned int& count) override
    {
        parameters = nullptr;
        count = 0;
    }
};

TEST_F(OpenGLEffectPassTest, ARenderableWithoutParametersIsDrawnWithWhatIsBound)
{
    effect->createPass();
    // Added first, so in this frame no earlier renderable has set a texture or matrix for it to
    // inherit.
    WithoutParameters bare(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->addRenderable(&bare);
    GLTest::TestRenderable& after = place(0.5f, texture(GLTest::blue));
    EXPECT_EQ(renderFrame(), "");
    EXPECT_EQ(bare.draws, 1);
    EXPECT_EQ(after.draws, 1);
    EXPECT_EQ(pixelAtDevice(0.5f, -0.05f), GLTest::blue);
}

// A renderable that notes when it is drawn.
class LoggedRenderable : public GLTest::TestRenderable
{
public:
    // Keeps a reference to the log, so the vector must outlive the renderable; several renderables
    // write to the same one to give a common order.
    LoggedRenderable(std::vector<int>& log, int id, IVidlayGPU* gpu, std::vector<VidlayVertex> vertices,
                     IVidlayTexture* texture)
        : GLTest::TestRenderable(gpu, std::move(vertices), {0, 1, 2}, texture)
        , log(log)
        , id(id)
    {
    }
    void render() override
    {
        log.push_back(id);
        GLTest::TestRenderable::render();
    }

private:
    std::vector<int>& log;
    int id;
};

// The walk draws some way behind the renderable it has reached: a list longer
// than that lead is still drawn whole in every pass, in list order, each
// renderable with its own texture and matrix.
TEST_F(OpenGLEffectPassTest, AListLongerThanTheWalksLeadIsDrawnInOrderWithEachOnesParameters)
{
    effect->createPass();
    effect->createPass();
    // Neighbours differ in colour, so a renderable drawn with the texture of the one before or
    // after it shows the wrong colour.
    const GLTest::Colour colours[] = {GLTest::red, GLTest::green, GLTest::blue, GLTest::green,
                                      GLTest::red, GLTest::blue,  GLTest::green};
    const int count = 7;
    std::vector<int> drawn;
    std::vector<std::unique_ptr<LoggedRenderable>> list;
    std::vector<VidlayVertex> corners = {GLTest::vertex(-0.05f, -0.1f, 0, 0, 0), GLTest::vertex(0, 0.1f, 0, 0.5f, 1),
                                         GLTest::vertex(0.05f, -0.1f, 0, 1, 0)};
    // Runs from -0.75 for i = 0 to 0.75 for i = 6. Centres are 0.25 apart and the triangles 0.1
    // wide, so they do not overlap and each can be sampled by itself.
    auto placeOf = [](int i) { return -0.75f + 0.25f * static_cast<float>(i); };
    for (int i = 0; i < count; ++i)
    {
        list.emplace_back(new LoggedRenderable(drawn, i, gpu, corners, texture(colours[i])));
        list.back()->world = GLTest::translation(placeOf(i), 0, 0);
        effect->addRenderable(list.back().get());
    }
    // Drawn last, over the one before it, with that one's texture and matrix.
    WithoutParameters bare(gpu, corners, {0, 1, 2}, nullptr);
    effect->addRenderable(&bare);

    EXPECT_EQ(renderFrame(), "");
    std::vector<int> once = {0, 1, 2, 3, 4, 5, 6};
    std::vector<int> twice = once;
    // The expected log is 0 to 6 and then 0 to 6 again: the whole list is finished in one pass
    // before the next begins, not 0, 0, 1, 1 and so on.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(drawn, twice);
    EXPECT_EQ(bare.draws, 2);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(pixelAtDevice(placeOf(i), -0.05f), colours[i]) << i;
}

// A texture is bound only when it differs from the one before it; every
// renderable still shows its own, in every pass.
struct TextureOrder
{
    const char* name;
    // Needs at least three entries, as the test reads one for each of its three places.
    std::vector<GLTest::Colour> colours;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const TextureOrder& order, std::ostream* out)
{
    *out << order.name;
}

class OpenGLEffectPassTextureTest : public OpenGLEffectPassTest, public testing::WithParamInterface<TextureOrder>
{
};

TEST_P(OpenGLEffectPassTextureTest, EveryRenderableShowsItsOwnTexture)
{
    effect->createPass();
    effect->createPass();
    const std::vector<float> places = {-0.5f, 0.0f, 0.5f};
    std::vector<IVidlayTexture*> made;
    for (size_t i = 0; i < places.size(); ++i)
    {
        const GLTest::Colour& colour = GetParam().colours[i];
        IVidlayTexture* shared = nullptr;
        // Reuses the texture already made for an equal colour. For red, blue, red, the third place
        // finds j = 0 and gets made[0], so the first and third renderables share one texture
        // object.
        for (size_t j = 0; j < i; ++j)
            if (GetParam().colours[j] == colour)
                shared = made[j];
        made.push_back(shared ? shared : texture(colour));
        place(places[i], made.back());
    }
    EXPECT_EQ(renderFrame(), "");
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(pixelAtDevice(places[i], -0.05f), GetParam().colours[i]) << i;
}

// The orders cover both sides of the comparison: red, red, red allows a bind to be skipped, while
// red, blue, red needs red bound again. With two passes, red, green, blue also has the second pass
// start on red after the first ended on blue. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Orders, OpenGLEffectPassTextureTest,
                         testing::Values(TextureOrder{"AllShareOne", {GLTest::red, GLTest::red, GLTest::red}},
                                         TextureOrder{"EachItsOwn", {GLTest::red, GLTest::green, GLTest::blue}},
                                         TextureOrder{"BackToTheFirst", {GLTest::red, GLTest::blue, GLTest::red}},
                                         TextureOrder{"SharedAfterAnOther", {GLTest::blue, GLTest::red, GLTest::red}}),
                         [](const testing::TestParamInfo<TextureOrder>& info) { return info.param.name; });
}
