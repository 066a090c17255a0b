/*
 * Calls the GPU object and then asks GL itself what happened, by reading back state, pixels,
 * object names and primitive counts. Tests built on GPUTest share its gpu and window, while the
 * version tests make a GPU of their own and the failed start runs in a child process. Where a test
 * captures standard output and expects it empty, it checks that the calls in between printed no
 * error line. Vertex setup follows a fixed order throughout: the render buffer is bound or
 * recording first, then the vertex buffer, then the declaration.
 */
#include "vidlay/OpenGL/OpenGLGPU.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "pictor/AllocationWatch.h"
#include "platform/os/DestroyFromAnotherClient.h"
#include "vidlay/CountingWindow.h"
#include "vidlay/IVidlayResourceFactory.h"
#include "vidlay/OpenGL/GLTestScene.h"
#include "vidlay/OpenGL/GLTestSupport.h"
#include "vidlay/VidlayVERTEXELEMENT.h"

namespace
{
using namespace YarrimVidlay;
using GLTest::nameOf;

class OpenGLGPUTest : public GLTest::GPUTest
{
protected:
    // The value starts at -1, so a query that GL rejects cannot pass for a binding of 0.
    static GLint integer(GLenum what)
    {
        GLint value = -1;
        glGetIntegerv(what, &value);
        return value;
    }
};

// SOIL reads the extension string, which a core profile does not give.
TEST_F(OpenGLGPUTest, TheContextIsACompatibilityProfile)
{
    EXPECT_NE(integer(GL_CONTEXT_PROFILE_MASK) & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT, 0);
    EXPECT_NE(glGetString(GL_EXTENSIONS), nullptr);
}

TEST_F(OpenGLGPUTest, ClearIgnoresItsArgumentsAndSetsTheFixedFrameState)
{
    // Each of these three settings is the opposite of what is expected below, so the test cannot
    // pass on state left over from earlier or on GL's defaults.
    glClearColor(1, 1, 1, 1);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    // The values differ from the results expected below: a 0.25f passed on as the clear depth, or
    // a 5 as the clear stencil, would fail the comparisons with 1.0f and 0.
    gpu->Clear(1, 7, 0xFFFFFFFF, 0.25f, 5);

    GLfloat colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), std::vector<GLfloat>({0, 0, 0, 1}));
    GLfloat depth = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, 1.0f);
    EXPECT_EQ(integer(GL_STENCIL_CLEAR_VALUE), 0);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_LESS);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(integer(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_EQ(integer(GL_FRONT_FACE), GL_CW);
    // Reading two opposite corners shows that the buffer really was cleared over its whole extent,
    // not just that the clear values were set.
    EXPECT_EQ(pixelAt(0, 0), GLTest::black);
    EXPECT_EQ(pixelAt(width - 1, height - 1), GLTest::black);
}

TEST_F(OpenGLGPUTest, TheOperationsWithoutAnOpenGLFormThrow)
{
    YarrimKeel::BinaryData data;
    IVidlayTexture* texture = nullptr;
    IVidlayRendertarget* target = nullptr;
    IVidlayEffect* effect = nullptr;
    std::vector<std::function<void()>> operations = {
        [&] { gpu->SetRendertarget(0, target); },
        [&] { gpu->Create2DTextureFromMem(&data, texture); },
        [&] { gpu->Create3DTextureFromMem(&data, texture); },
        [&] { gpu->CreateCubeTextureFromMem(&data, texture); },
        [&] { gpu->CreateEffect(&data, effect); },
        [&] { gpu->CreateRendertarget(&data, texture); },
    };
    expectNotImplemented(operations);
    // A call that stored something through its last argument before throwing would leave one of
    // these non-null.
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(effect, nullptr);
}

TEST_F(OpenGLGPUTest, ReportsNoInfoAndNoBackbufferAndBindsTheDefaultFramebuffer)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // A framebuffer other than 0 is bound first, so that the 0 read below can only come from
    // getBackbuffer().
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    EXPECT_EQ(gpu->getBackbuffer(), nullptr);
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(gpu->getInfo(), nullptr);
    glDeleteFramebuffers(1, &framebuffer);
}

TEST_F(OpenGLGPUTest, TheRenderSizeFollowsTheWindow)
{
    EXPECT_EQ(gpu->getRenderWidth(), width);
    EXPECT_EQ(gpu->getRenderHeight(), height);
    // Nothing tells the GPU about the new size, so it has to ask the window at each call; a size
    // kept from construction would still give the old numbers here.
    window->setSize(80, 48);
    EXPECT_EQ(gpu->getRenderWidth(), 80u);
    EXPECT_EQ(gpu->getRenderHeight(), 48u);
}

// Another client may destroy the window between the frame loop's poll and
// the frame's first drawing, which then finds the drawable gone: the frame
// must end without showing its buffers in that window.
TEST_F(OpenGLGPUTest, AFrameOnAWindowAnotherClientDestroyedEndsWithoutPresentingIt)
{
    // One complete frame on the living window comes first, so the second frame differs from it
    // only in the window being gone.
    gpu->Clear(0, 0, 0, 1.0f, 0);
    gpu->Present();
    // False means the window is still open; the same call returns true at the end of the test.
    EXPECT_FALSE(window->processEvents());
    // The assertion stops the test here if the window could not be destroyed, since the checks
    // below would then say nothing.
    ASSERT_NO_FATAL_FAILURE(destroyFromAnotherClient(window->getNativeWindow()));

    // No events are polled between the destruction and this call, so the drawing itself has to
    // discover the loss.
    gpu->Clear(0, 0, 0, 1.0f, 0);
    EXPECT_EQ(nullptr, window->getNativeWindow()) << "the window is known to be gone before the frame ends";
    // Present() runs with no native window left and has to return normally; the poll after it then
    // reports the end.
    gpu->Present();
    EXPECT_TRUE(window->processEvents());
}

TEST_F(OpenGLGPUTest, HandsOutOneResourceFactory)
{
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    ASSERT_NE(factory, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(gpu->getResourceFactory(), factory);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the factory was made a second time";
}

TEST_F(OpenGLGPUTest, GetContextIsTheAddressOfTheCurrentContext)
{
    // This must stop the test on null, because the next line dereferences the pointer.
    ASSERT_NE(gpu->getContext(), nullptr);
    EXPECT_EQ(*gpu->getContext(), SDL_GL_GetCurrentContext());
}

TEST_F(OpenGLGPUTest, CreatingABufferWritesTheNameThroughTheCallersPointer)
{
    GLuint names[2] = {0, 0};
    // The interface pointers are only addresses of plain GLuint slots here. No object stands
    // behind them, so nothing may be called through them; the create calls just write a GL name to
    // that address.
    IVidlayVertexbuffer* vertexSlot = reinterpret_cast<IVidlayVertexbuffer*>(&names[0]);
    IVidlayIndexbuffer* indexSlot = reinterpret_cast<IVidlayIndexbuffer*>(&names[1]);
    gpu->CreateVertexBuffer(12345, vertexSlot);
    gpu->CreateIndexBuffer(0, indexSlot);
    // The pointers themselves must come back unchanged: the name goes into the slot, not into the
    // pointer.
    EXPECT_EQ(vertexSlot, reinterpret_cast<IVidlayVertexbuffer*>(&names[0]));
    EXPECT_EQ(indexSlot, reinterpret_cast<IVidlayIndexbuffer*>(&names[1]));
    EXPECT_NE(names[0], 0u);
    EXPECT_NE(names[1], 0u);
    EXPECT_NE(names[0], names[1]);
}

TEST_F(OpenGLGPUTest, TheBindingsBindTheGLNamesOfTheirResources)
{
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    IVidlayVertexbuffer* vertices = factory->createVertexBuffer();
    vertices->create(36);
    IVidlayIndexbuffer* indices = factory->createIndexBuffer();
    indices->create(6);
    IVidlayRenderbuffer* recording = factory->createRenderbuffer();
    IVidlayTexture* texture = factory->createTexture2D();
    std::vector<unsigned char> file = GLTest::makeDDS(2, 2, GLTest::red);
    YarrimKeel::BinaryData contents = GLTest::contentsOf(file);
    texture->create(&contents);

    // The vertex array object has to be bound before the index buffer. GL keeps the index buffer
    // binding inside the vertex array object, so binding the array afterwards would replace the
    // binding just made.
    gpu->setRenderbuffer(recording);
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING), GLint(nameOf(recording)));
    gpu->SetVertexBuffer(vertices);
    EXPECT_EQ(integer(GL_ARRAY_BUFFER_BINDING), GLint(nameOf(vertices)));
    gpu->SetIndexBuffer(indices);
    EXPECT_EQ(integer(GL_ELEMENT_ARRAY_BUFFER_BINDING), GLint(nameOf(indices)));
    // The stage is not a texture unit: the active unit gets the texture.
    glActiveTexture(GL_TEXTURE3);
    gpu->SetTexture(1, texture);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), GLint(nameOf(texture)));
    // Unit 1 is the one that stage 1 would name if stages were units; it has to stay empty.
    glActiveTexture(GL_TEXTURE1);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);

    // Null resources unbind, the index buffer first while the vertex
    // array object that holds it is still bound.
    glActiveTexture(GL_TEXTURE3);
    gpu->SetTexture(0, nullptr);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);
    gpu->SetIndexBuffer(nullptr);
    EXPECT_EQ(integer(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
    gpu->SetVertexBuffer(nullptr);
    EXPECT_EQ(integer(GL_ARRAY_BUFFER_BINDING), 0);
    gpu->setRenderbuffer(nullptr);
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING), 0);
}

TEST_F(OpenGLGPUTest, AVertexDeclarationIsACopyOfTheTableUpToTheEndMarker)
{
    _VidlayVERTEXELEMENT table[] = {
        {0, 4, VidlayDECLTYPE_FLOAT2, 0, 0, 0},
        {0xFF, 0, VidlayDECLTYPE_UNUSED, 0, 0, 0},
        {0, 99, 99, 99, 99, 99},   // past the marker: never read
    };
    IVidlayVertexDeclaration* declaration = nullptr;
    gpu->CreateVertexDeclaration(table, declaration);
    ASSERT_NE(declaration, nullptr);
    ASSERT_NE(static_cast<void*>(declaration), static_cast<void*>(table));
    // The opaque declaration is really an array of elements. Only indices 0 and 1 may be read
    // here, because the copy ends with the marker.
    const _VidlayVERTEXELEMENT* copy = reinterpret_cast<const _VidlayVERTEXELEMENT*>(declaration);
    EXPECT_EQ(copy[0].Offset, 4);
    EXPECT_EQ(copy[1].Stream, 0xFF);
    // Changing the source after the copy was made tells a real copy, which keeps 4, from a shared
    // table, which would show 8.
    table[0].Offset = 8;
    EXPECT_EQ(copy[0].Offset, 4) << "the declaration shares the caller's table";
}

TEST_F(OpenGLGPUTest, SetVertexDeclarationFeedsAttributeIFromElementI)
{
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    IVidlayVertexbuffer* vertices = factory->createVertexBuffer();
    vertices->create(36);
    IVidlayRenderbuffer* recording = factory->createRenderbuffer();
    // The table leaves a gap on purpose: the FLOAT3 fills bytes 0 to 11, yet the next element
    // starts at 24. An offset added up from the element sizes would give 12 and fail.
    _VidlayVERTEXELEMENT table[] = {
        {0, 0, VidlayDECLTYPE_FLOAT3, 0, VidlayDECLUSAGE_POSITION, 0},
        {0, 24, VidlayDECLTYPE_FLOAT2, 0, VidlayDECLUSAGE_TEXCOORD, 0},
        {0xFF, 0, VidlayDECLTYPE_UNUSED, 0, 0, 0},
    };
    IVidlayVertexDeclaration* declaration = nullptr;
    gpu->CreateVertexDeclaration(table, declaration);

    recording->startRecording();
    // The vertex buffer goes before the declaration because GL ties each attribute to the array
    // buffer bound at the moment its pointer is set.
    gpu->SetVertexBuffer(vertices);
    gpu->SetVertexDeclartion(declaration);
    recording->endRecording();

    // endRecording() left no vertex array object bound, and the attribute queries below read the
    // bound one, so the recording is bound again first.
    gpu->setRenderbuffer(recording);
    // One row per attribute: {1, 2, 24} means that attribute 1 has two components starting at byte
    // 24.
    struct Expected
    {
        GLuint index;
        GLint size;
        GLintptr offset;
    } expected[] = {{0, 3, 0}, {1, 2, 24}};
    for (const Expected& attribute : expected)
    {
        GLint enabled = 0, size = 0, type = 0, stride = 0, buffer = 0;
        void* offset = nullptr;
        glGetVertexAttribiv(attribute.index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        glGetVertexAttribiv(attribute.index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(attribute.index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
        glGetVertexAttribiv(attribute.index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        glGetVertexAttribiv(attribute.index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        glGetVertexAttribPointerv(attribute.index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        EXPECT_EQ(enabled, GL_TRUE) << attribute.index;
        EXPECT_EQ(size, attribute.size) << attribute.index;
        EXPECT_EQ(type, GL_FLOAT) << attribute.index;
        // The last element ends at 24 + 8 = 32, so a stride of 36 does not follow from where the
        // table ends.
        EXPECT_EQ(stride, 36) << attribute.index;
        EXPECT_EQ(buffer, GLint(nameOf(vertices))) << attribute.index;
        EXPECT_EQ(reinterpret_cast<GLintptr>(offset), attribute.offset) << attribute.index;
    }
    // Index 2 is the end marker's place in the table, so no attribute may be enabled for it.
    GLint third = -1;
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &third);
    EXPECT_EQ(third, GL_FALSE);
}

TEST_F(OpenGLGPUTest, ATableOfOnlyTheEndMarkerSetsNoAttribute)
{
    _VidlayVERTEXELEMENT table[] = {{0xFF, 0, VidlayDECLTYPE_UNUSED, 0, 0, 0}};
    IVidlayVertexDeclaration* declaration = nullptr;
    gpu->CreateVertexDeclaration(table, declaration);
    // Attributes start disabled in a new vertex array object, so an enabled attribute 0 could only
    // come from the declaration.
    IVidlayRenderbuffer* recording = gpu->getResourceFactory()->createRenderbuffer();
    recording->startRecording();
    testing::internal::CaptureStdout();
    gpu->SetVertexDeclartion(declaration);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    GLint enabled = -1;
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_FALSE);
    recording->endRecording();
}

// The three draws take their element count from the index count alone.
TEST_F(OpenGLGPUTest, TheDrawsDrawTheIndexCountOfTheirPrimitive)
{
    std::vector<VidlayVertex> corners = {
        GLTest::vertex(-0.5f, -0.5f, 0, 0, 0),
        GLTest::vertex(-0.5f, 0.5f, 0, 0, 1),
        GLTest::vertex(0.5f, 0.5f, 0, 1, 1),
        GLTest::vertex(0.5f, -0.5f, 0, 1, 0),
    };
    GLTest::TestRenderable quad(gpu, corners, {0, 1, 2, 0, 2, 3}, nullptr);
    gpu->setRenderbuffer(quad.renderBuffer);

    struct Case
    {
        const char* name;
        std::function<void(unsigned int)> draw;
        unsigned int count;
        GLuint primitives;
    };
    // Six indices make 6 / 3 = 2 separate triangles or 6 / 2 = 3 separate lines; strips would give
    // 4 and 5. The points use 5 of the 6 indices, which shows that the count comes from indexCount
    // and not from the size of the index buffer.
    std::vector<Case> cases = {
        {"surface",
         [&](unsigned int n)
         {
             VidlaySurface s;
             s.indexCount = n;
             gpu->drawSurface(&s);
         },
         6, 2},
        {"lines",
         [&](unsigned int n)
         {
             VidlayLine l;
             l.indexCount = n;
             gpu->drawLine(&l);
         },
         6, 3},
        {"points",
         [&](unsigned int n)
         {
             VidlayPoint p;
             p.indexCount = n;
             gpu->drawPoints(&p);
         },
         5, 5},
    };
    GLuint query = 0;
    glGenQueries(1, &query);
    for (const Case& c : cases)
    {
        // This query counts primitives before culling and rasterization, so the result does not
        // depend on what becomes visible.
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        testing::internal::CaptureStdout();
        c.draw(c.count);
        std::string output = testing::internal::GetCapturedStdout();
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint primitives = 0;
        // Asking for GL_QUERY_RESULT waits until the GPU has finished counting.
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
        EXPECT_EQ(primitives, c.primitives) << c.name;
        EXPECT_EQ(output, "") << c.name;
    }
    glDeleteQueries(1, &query);
}

TEST_F(OpenGLGPUTest, ANullPrimitiveDrawsNothing)
{
    GLTest::TestRenderable quad(gpu, GLTest::triangle(), {0, 1, 2}, nullptr);
    // A drawable buffer is bound, so a count of 0 cannot be explained by there being nothing to
    // draw.
    gpu->setRenderbuffer(quad.renderBuffer);
    const std::vector<std::pair<const char*, std::function<void()>>> draws = {
        {"surface", [&] { gpu->drawSurface(nullptr); }},
        {"lines", [&] { gpu->drawLine(nullptr); }},
        {"points", [&] { gpu->drawPoints(nullptr); }},
    };
    GLuint query = 0;
    glGenQueries(1, &query);
    for (const auto& draw : draws)
    {
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        testing::internal::CaptureStdout();
        draw.second();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << draw.first;
        glEndQuery(GL_PRIMITIVES_GENERATED);
        // It starts at 1 so that a query which delivers nothing fails the check for 0.
        GLuint primitives = 1;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
        EXPECT_EQ(primitives, 0u) << draw.first;
    }
    glDeleteQueries(1, &query);
}

TEST_F(OpenGLGPUTest, FreesTheDeclarationsItReplacesAndAtTheEndEverythingItMade)
{
    // The fixture's GPU goes first, so that the one made under the watch has its allocations and
    // its frees recorded.
    delete gpu;
    AllocationWatch::start();
    gpu = new OpenGLGPU(window, 3, 3);
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    // The first word of a polymorphic object is its vtable pointer on the usual ABIs, which serves
    // here as the mark of its class. It has to be read while the factory is alive, as
    // countObjects() needs it after the GPU is gone.
    const void* factoryClass = *reinterpret_cast<const void* const*>(factory);
    VidlayVertex::createDeclaration(gpu);
    // Both declarations are kept as bare addresses for comparison only, since the memory behind
    // them is freed during the test.
    const void* first = VidlayVertex::getDeclaration();
    VidlayVertex::createDeclaration(gpu);
    const void* second = VidlayVertex::getDeclaration();
    auto isAlive = [](const std::vector<AllocationWatch::Block>& blocks, const void* address)
    {
        return std::any_of(blocks.begin(), blocks.end(),
                           [&](const AllocationWatch::Block& b) { return b.address == address; });
    };
    {
        // Gone before the watch ends, so it does not count as left behind.
        std::vector<AllocationWatch::Block> living = AllocationWatch::alive();
        // This also needs the two declarations to have different addresses: if the second were
        // placed in the memory freed by the first, the address would count as alive.
        EXPECT_FALSE(isAlive(living, first)) << "the replaced declaration";
        EXPECT_TRUE(isAlive(living, second));
    }

    delete gpu;
    // The member must not keep pointing at the deleted GPU when the fixture's TearDown runs.
    gpu = nullptr;
    std::vector<AllocationWatch::Block> left = AllocationWatch::stop();
    // The factory and the declaration are checked before the total, so a failure shows which of
    // them was left.
    EXPECT_EQ(AllocationWatch::countObjects(left, factoryClass), 0);
    EXPECT_FALSE(isAlive(left, second));
    EXPECT_TRUE(left.empty()) << left.size() << " blocks outlive the GPU";
}

TEST_F(OpenGLGPUTest, PresentSwapsWithoutAnError)
{
    testing::internal::CaptureStdout();
    gpu->Clear(0, 0, 0, 1.0f, 0);
    gpu->BeginScene();
    gpu->EndScene();
    gpu->Present();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// One GPU per test: the version is the one asked for, not the driver's.
class OpenGLGPUVersionTest : public RealWindowTest, public ::testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(OpenGLGPUVersionTest, TheDetailedVersionIsTheOneAskedFor)
{
    testing::internal::CaptureStdout();
    OpenGLGPU* gpu = new OpenGLGPU(window, GetParam().first, GetParam().second);
    // The comparison is exact, so any further line printed by the constructor fails the test too.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GLEW Init: Success!\n");
    EXPECT_EQ(gpu->getDetailedVersion(), std::to_string(GetParam().first) + "." + std::to_string(GetParam().second));
    delete gpu;
}

INSTANTIATE_TEST_SUITE_P(Versions, OpenGLGPUVersionTest,
                         ::testing::Values(std::make_pair(3, 3), std::make_pair(4, 5), std::make_pair(3, 0)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             // Test names cannot contain a dot, so 3.3 becomes Version3_3.
                             return "Version" + std::to_string(info.param.first) + "_" +
                                    std::to_string(info.param.second);
                         });

// A window without a native window gives no context, so GLEW cannot start:
// the process ends with code 1 after GLEW's error line and nothing else.
TEST(OpenGLGPUStartTest, AFailedGlewStartEndsTheProcessWithCode1)
{
    // This style starts the test program afresh for the child instead of continuing from a fork,
    // which would be unreliable once earlier tests have left driver threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CountingWindow noWindow;
    // The pattern spans the whole output: one line starting with "Error: " and its newline. A
    // second line would not match, because [^\n]+ cannot cross a line end.
    EXPECT_EXIT(
        {
            // The death test matches what the child writes to stderr.
            std::cout.rdbuf(std::cerr.rdbuf());
            new OpenGLGPU(&noWindow, 3, 3);
        },
        ::testing::ExitedWithCode(1), "^Error: [^\n]+\n$");
}
}
