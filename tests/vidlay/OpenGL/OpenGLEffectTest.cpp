/*
 * Tests an effect from its XML file text to the pixels it draws. create compiles and links the
 * shaders of the file's pass elements; createPass, setCameraMatrix and addRenderable then set up
 * what render walks through. The two kinds of pass are separate: elements in the file supply the
 * program, while drawing needs passes made by createPass. Results are observed through captured
 * standard output, draw counts, one sampled pixel and GL's own record of live programs and
 * shaders.
 */
#include "vidlay/OpenGL/OpenGLEffect.h"

#include <rapidxml/rapidxml.hpp>

#include <functional>
#include <string>
#include <vector>

#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"

namespace
{
using namespace YarrimVidlay;

class OpenGLEffectTest : public GLTest::GPUTest
{
protected:
    // An effect named "test" built from the effect file text; the
    // output of its creation goes to createOutput.
    IVidlayEffect* makeEffect(const std::string& file)
    {
        IVidlayEffect* effect = gpu->getResourceFactory()->createEffect();
        effect->Name("test");
        YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
        // Only create is captured, so createOutput holds its compile messages and errors and
        // nothing from the calls around it.
        testing::internal::CaptureStdout();
        effect->create(&contents);
        createOutput = testing::internal::GetCapturedStdout();
        return effect;
    }

    // Makes one pass element per colour, each with the same vertex shader. A colour is the text of
    // its three components, as in "0, 1, 0" for green, and goes into the pixel shader's source.
    IVidlayEffect* solidEffect(const std::vector<std::string>& colours)
    {
        std::vector<std::pair<std::string, std::string>> passes;
        for (const std::string& colour : colours)
            passes.push_back({GLTest::texturedVertexShader, GLTest::solidPixelShader(colour)});
        return makeEffect(GLTest::effectFile(passes));
    }

    // Clears, renders the effect and returns what it printed.
    std::string renderFrame(IVidlayEffect* effect)
    {
        gpu->Clear(0, 0, 0, 1.0f, 0);
        testing::internal::CaptureStdout();
        effect->render();
        return testing::internal::GetCapturedStdout();
    }

    // The program that a pass of the effect draws with.
    GLuint programOf(IVidlayEffect* effect)
    {
        // The program has no accessor used here, so it is found by rendering a frame and asking GL
        // what is left in use. This adds a pass to the effect, changes its camera and leaves the
        // program current, which callers must allow for.
        effect->createPass();
        effect->setCameraMatrix(&camera);
        renderFrame(effect);
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return GLuint(program);
    }

    GLTest::Colour centre() { return pixelAtDevice(0.0f, -0.1f); }

    // Programs and shaders share one name space, and a fresh context hands
    // out small names.
    static int liveObjects(bool programs)
    {
        int live = 0;
        // Probes names 1 to 511; asking about a name that was never handed out gives GL_FALSE and
        // raises no error. Name 0 is skipped because it never denotes an object.
        for (GLuint name = 1; name < 512; ++name)
            if ((programs ? glIsProgram(name) : glIsShader(name)) == GL_TRUE)
                ++live;
        return live;
    }

    std::string createOutput;
    VidlayMATRIX camera;
};

TEST_F(OpenGLEffectTest, CompilesTheVertexShaderThenThePixelShaderOfEachPassInTurn)
{
    solidEffect({"1, 0, 0", "0, 1, 0"});
    // Compares the whole output, so an extra line such as an error report fails the test as well
    // as a wrong order.
    EXPECT_EQ(createOutput, "Compiling Vertex Shader of effect test pass 0\n"
                            "Compiling Pixel Shader of effect test pass 0\n"
                            "Compiling Vertex Shader of effect test pass 1\n"
                            "Compiling Pixel Shader of effect test pass 1\n");
}

TEST_F(OpenGLEffectTest, ReportsTheDriversLogOfAShaderThatDoesNotCompile)
{
    // Only the vertex shader is broken. The valid pixel shader beside it shows whether creation
    // carries on after the failure.
    makeEffect(GLTest::effectFile(
        {{"#version 330\nvoid main() { this is not GLSL }\n", GLTest::solidPixelShader("1, 0, 0")}}));
    std::string expectedStart = "Compiling Vertex Shader of effect test pass 0\n"
                                "Shader compiling failed because: ";
    // Must stop on a mismatch, because the log is cut out below by the length of this expected
    // start.
    ASSERT_EQ(createOutput.compare(0, expectedStart.size(), expectedStart), 0) << createOutput;
    // The driver's log is the text between the fixed start and the next compile message. Its
    // wording depends on the driver, so the test looks only for the word "error" in it.
    std::string log =
        createOutput.substr(expectedStart.size(), createOutput.find("Compiling Pixel") - expectedStart.size());
    EXPECT_NE(log.find("error"), std::string::npos) << log;
    EXPECT_NE(createOutput.find("Compiling Pixel Shader of effect test pass 0\n"), std::string::npos);
    EXPECT_EQ(createOutput.find("OpenGL Error"), std::string::npos) << createOutput;
}

// Every pass draws with the program of the last pass element.
TEST_F(OpenGLEffectTest, EveryPassDrawsEveryRenderableWithTheLastPassElementsProgram)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0", "0, 1, 0"});
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->createPass();
    effect->createPass();
    effect->setCameraMatrix(&camera);
    effect->addRenderable(&triangle);
    EXPECT_EQ(renderFrame(effect), "");
    // One renderable and two created passes make two draws.
    EXPECT_EQ(triangle.draws, 2);
    EXPECT_EQ(centre(), GLTest::green);
}

// The inputs are declared in another order than their locations, and all
// three are read, so none is optimised away.
TEST_F(OpenGLEffectTest, BindsTheThreeVertexInputsByNameToLocations0To2)
{
    // Numbering the inputs in the order they are declared would put texture_coord at 0 and
    // vertex_position at 2, the reverse of what is expected, so only an explicit binding by name
    // is sure to pass.
    const std::string vertexShader = "#version 330\n"
                                     "in vec3 texture_coord;\n"
                                     "in vec3 vertex_normal;\n"
                                     "in vec3 vertex_position;\n"
                                     "uniform mat4 viewproj;\n"
                                     "uniform mat4 matWorld;\n"
                                     "out vec3 shade;\n"
                                     "void main()\n"
                                     "{\n"
                                     "\tshade = texture_coord + vertex_normal;\n"
                                     "\tgl_Position = viewproj * matWorld * vec4(vertex_position, 1.0);\n"
                                     "}\n";
    // Has to read shade, or the linker could drop the two inputs that feed it; glGetAttribLocation
    // answers -1 for an input that is not active.
    const std::string pixelShader =
        "#version 330\nin vec3 shade;\nout vec4 colour;\nvoid main()\n{\n\tcolour = vec4(shade, 1.0);\n}\n";
    IVidlayEffect* effect = makeEffect(GLTest::effectFile({{vertexShader, pixelShader}}));
    ASSERT_EQ(createOutput.find("failed"), std::string::npos) << createOutput;
    GLuint program = programOf(effect);
    ASSERT_NE(program, 0u);

    const std::vector<std::pair<const char*, GLint>> locations = {
        {"vertex_position", 0}, {"vertex_normal", 1}, {"texture_coord", 2}};
    for (const auto& input : locations)
        EXPECT_EQ(glGetAttribLocation(program, input.first), input.second) << input.first;
}

TEST_F(OpenGLEffectTest, ARenderableAddedTwiceIsDrawnTwiceAndRemovedOnceAtATime)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    GLTest::TestRenderable other(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->createPass();
    effect->setCameraMatrix(&camera);
    effect->addRenderable(&triangle);
    // The second entry for the same object is kept, so the single pass draws it twice.
    effect->addRenderable(&triangle);
    renderFrame(effect);
    EXPECT_EQ(triangle.draws, 2);

    testing::internal::CaptureStdout();
    effect->removeRenderable(&triangle);
    // This renderable was never added; removing it must leave the list alone and print nothing.
    effect->removeRenderable(&other);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    renderFrame(effect);
    // One of the two entries is left, so the second frame adds one draw to the earlier two.
    EXPECT_EQ(triangle.draws, 3);
    EXPECT_EQ(other.draws, 0);
}

TEST_F(OpenGLEffectTest, TheCameraMatrixIsReadAtEveryRender)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->createPass();
    effect->setCameraMatrix(&camera);
    effect->addRenderable(&triangle);
    renderFrame(effect);
    EXPECT_EQ(centre(), GLTest::red);
    // Changes the fixture's own matrix without calling setCameraMatrix again; an effect that had
    // copied the matrix earlier would still show red. Device coordinates run only from -1 to 1, so
    // a shift of 3 takes the triangle off the screen.
    camera.getComponents()[12] = 3.0f;   // moved out of sight
    renderFrame(effect);
    EXPECT_EQ(centre(), GLTest::black);
}

TEST_F(OpenGLEffectTest, RenderingWithoutACameraMatrixSkipsOnlyItsUpload)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->createPass();
    effect->addRenderable(&triangle);
    EXPECT_EQ(renderFrame(effect), "");
    // Counts draws and not pixels: a uniform that is never uploaded is zero after linking, so the
    // triangle cannot be expected to show.
    EXPECT_EQ(triangle.draws, 1);
}

TEST_F(OpenGLEffectTest, WithoutPassesOrRenderablesNothingIsDrawn)
{
    // The file has a pass element, yet createPass is not called on this effect, so it has a
    // program but no pass to draw with.
    IVidlayEffect* noPasses = solidEffect({"1, 0, 0"});
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    noPasses->setCameraMatrix(&camera);
    noPasses->addRenderable(&triangle);
    EXPECT_EQ(renderFrame(noPasses), "");
    EXPECT_EQ(triangle.draws, 0);

    IVidlayEffect* noRenderables = solidEffect({"1, 0, 0"});
    noRenderables->createPass();
    noRenderables->setCameraMatrix(&camera);
    EXPECT_EQ(renderFrame(noRenderables), "");
    EXPECT_EQ(centre(), GLTest::black);
}

// Without pass elements there is no program: the uniform lookups fail
// and are reported, and the renderables are still asked to draw.
TEST_F(OpenGLEffectTest, AnEffectFileWithoutPassElementsLinksNoProgram)
{
    IVidlayEffect* effect = makeEffect("<effect version=\"1\"></effect>");
    EXPECT_EQ(createOutput, "");
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->createPass();
    effect->setCameraMatrix(&camera);
    effect->addRenderable(&triangle);
    std::string output = renderFrame(effect);
    // The tests look for the source file names within the reports, as both the effect and its pass
    // are expected to report errors of their own.
    EXPECT_NE(output.find("OpenGL Error "), std::string::npos);
    EXPECT_NE(output.find("OpenGLEffect.cpp"), std::string::npos) << output;
    EXPECT_NE(output.find("OpenGLEffectPass.cpp"), std::string::npos) << output;
    EXPECT_EQ(triangle.draws, 1);
}

TEST_F(OpenGLEffectTest, WithoutFileDataTheEffectSaysSoAndKeepsNoProgram)
{
    IVidlayEffect* effect = gpu->getResourceFactory()->createEffect();
    effect->Name("missing.xml");
    testing::internal::CaptureStdout();
    effect->create(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No effect file for effect missing.xml\n");
    effect->createPass();
    gpu->Clear(0, 0, 0, 1.0f, 0);
    effect->render();
    // Starts at -1 so that 0 has to come from GL; it means rendering left no program in use.
    GLint used = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    EXPECT_EQ(used, 0);
}

TEST_F(OpenGLEffectTest, MalformedEffectFilesThrowTheXMLError)
{
    IVidlayEffect* effect = gpu->getResourceFactory()->createEffect();
    // Neither element is closed, which makes the parser throw out of create.
    std::string file = "<effect><pass>";
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    EXPECT_THROW(effect->create(&contents), rapidxml::parse_error);
    // Holds only if the file is parsed before any shader is made, or if shaders are deleted as the
    // exception passes.
    EXPECT_EQ(liveObjects(false), 0) << "shaders made for a file that does not parse";
    // By default rapidxml writes terminators into the text it parses, so create has to work on its
    // own copy of the caller's data.
    EXPECT_EQ(file, "<effect><pass>") << "the caller's data was parsed in place";
}

TEST_F(OpenGLEffectTest, PassesAreNumberedInCreationOrder)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<OpenGLEffectPass*>(effect->createPass())->index(), i);
}

TEST_F(OpenGLEffectTest, AFullPassPoolHandsOutNoPass)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    // The pool holds 1280 passes. The call after that returns null and prints a message, so
    // callers near the limit have to check the result.
    for (int i = 0; i < 1280; ++i)
        ASSERT_NE(effect->createPass(), nullptr) << i;
    testing::internal::CaptureStdout();
    EXPECT_EQ(effect->createPass(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Container is Full!\n");
}

// The names are kept in a table of sixteen; a seventeenth must not land
// on the pass's link to its program.
TEST_F(OpenGLEffectTest, APassIgnoresRendertargetTexturesPastTheSixteenth)
{
    IVidlayEffect* effect = solidEffect({"0, 0, 1"});
    IVidlayEffectPass* pass = effect->createPass();
    char name[] = "target";
    // Adds four more than the table holds. Those at i = 16 to 19 must be dropped, and the blue
    // pixel at the end shows that the pass still reaches its program.
    for (int i = 0; i < 20; ++i)
        pass->addRendertargetTexture(nullptr, name);
    pass->addRendertarget(gpu->getResourceFactory()->createRendertarget());
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->setCameraMatrix(&camera);
    effect->addRenderable(&triangle);
    EXPECT_EQ(renderFrame(effect), "");
    EXPECT_EQ(centre(), GLTest::blue);
}

TEST_F(OpenGLEffectTest, ReleaseDeletesTheProgram)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    GLuint program = programOf(effect);
    ASSERT_NE(program, 0u);
    // programOf left the program current, and GL only marks a current program for deletion.
    // Without this, glIsProgram would still answer GL_TRUE after release.
    glUseProgram(0);
    effect->release();
    EXPECT_EQ(glIsProgram(program), GL_FALSE);
}

TEST_F(OpenGLEffectTest, OnlyTheProgramInUseOutlivesCreateAndNothingOutlivesRelease)
{
    // Two pass elements, of which only the last one's program is kept, so a program left over from
    // the first would raise the count above 1.
    const std::string file = GLTest::effectFile({{GLTest::texturedVertexShader, GLTest::solidPixelShader("1, 0, 0")},
                                                 {GLTest::texturedVertexShader, GLTest::solidPixelShader("0, 1, 0")}});
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    IVidlayEffect* effect = gpu->getResourceFactory()->createEffect();
    struct Step
    {
        const char* name;
        std::function<void()> run;
        // The number of live programs expected once the step has run.
        int programs;
    };
    // The steps share one effect and must run in this order: the second create has to give up the
    // program of the first, and the last has to work on an effect already released.
    const std::vector<Step> steps = {
        {"create", [&] { effect->create(&contents); }, 1},
        {"create again", [&] { effect->create(&contents); }, 1},
        {"release", [&] { effect->release(); }, 0},
        {"create after release", [&] { effect->create(&contents); }, 1},
    };
    for (const Step& step : steps)
    {
        testing::internal::CaptureStdout();
        step.run();
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(output.find("OpenGL Error"), std::string::npos) << step.name << ": " << output;
        EXPECT_EQ(liveObjects(true), step.programs) << step.name;
        // A deleted shader still counts as a shader while it is attached to a program, so 0 needs
        // the shaders detached as well as deleted once linking is done.
        EXPECT_EQ(liveObjects(false), 0) << step.name;
    }
    // Draws with the program from the last create, made after a release, to show that it is usable
    // and not merely present.
    effect->createPass();
    effect->setCameraMatrix(&camera);
    GLTest::TestRenderable triangle(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    effect->addRenderable(&triangle);
    EXPECT_EQ(renderFrame(effect), "");
    EXPECT_EQ(centre(), GLTest::green) << "the shaders were deleted before the program was linked";
}

TEST_F(OpenGLEffectTest, TheEffectsOwnGLNameStays0)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    // get yields a pointer to a GL name, and that name is 0 even though the effect has linked a
    // program; it cannot be used to reach the program.
    EXPECT_EQ(*static_cast<GLuint*>(effect->get()), 0u);
}

TEST_F(OpenGLEffectTest, TheOperationsWithoutAnOpenGLFormThrow)
{
    IVidlayEffect* effect = solidEffect({"1, 0, 0"});
    // get and release are called through the OpenGLResource base, which the pass interface
    // returned by createPass does not give directly, hence the cast to the concrete class first.
    OpenGLResource* pass = static_cast<OpenGLEffectPass*>(effect->createPass());
    // Wrapped as separate callables so that an exception from one does not keep the others from
    // being checked. They capture by reference and must run before this test returns.
    std::vector<std::function<void()>> operations = {
        [&] { effect->clearRenderables(); },
        [&] { effect->createPassFullscreenQuad(); },
        [&] { pass->get(); },
        [&] { pass->release(); },
    };
    expectNotImplemented(operations);
}
}
