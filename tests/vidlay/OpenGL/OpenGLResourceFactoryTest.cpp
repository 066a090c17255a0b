/*
 * Checks the factory that hands out OpenGL resource objects from eight fixed-size pools: what its
 * constructor prints, how many objects each pool gives before it refuses, and which objects have a
 * GL name from the start. Two tests build a factory of their own on the fixture's gpu, so captured
 * output and exhausted pools stay apart from the GPU's own factory. The other two take that one
 * through getResourceFactory().
 */
#include "vidlay/OpenGL/OpenGLResourceFactory.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "vidlay/OpenGL/GLTestSupport.h"

namespace
{
using namespace YarrimVidlay;

class OpenGLResourceFactoryTest : public GLTest::GPUTest
{
};

TEST_F(OpenGLResourceFactoryTest, SettingUpTheEightPoolsOverridesTheirDefaults)
{
    testing::internal::CaptureStdout();
    OpenGLResourceFactory* factory = new OpenGLResourceFactory(gpu);
    std::string output = testing::internal::GetCapturedStdout();
    // Two lines a pool, and nothing from the pooled objects.
    std::string expected;
    for (int i = 0; i < 16; ++i)
        expected += "Overriding container defaults\n";
    EXPECT_EQ(output, expected);
    delete factory;
}

struct Pool
{
    const char* kind;
    int capacity;
    // Returns void* so that factory calls with unlike result types fit one table; the pointers are
    // only compared, not read through.
    std::function<void*(IVidlayResourceFactory*)> create;
};

// Each pool holds 128 blocks of its set-up size; then it refuses.
TEST_F(OpenGLResourceFactoryTest, EachPoolHoldsOneHundredAndTwentyEightBlocks)
{
    // A capacity is 128 times the pool's set-up size: 10 gives 1280, 20 gives 2560 and 100 gives
    // 12800.
    std::vector<Pool> pools = {
        {"render target", 1280, [](IVidlayResourceFactory* f) -> void* { return f->createRendertarget(); }},
        {"2D texture", 12800, [](IVidlayResourceFactory* f) -> void* { return f->createTexture2D(); }},
        {"volume texture", 1280, [](IVidlayResourceFactory* f) -> void* { return f->createTexture3D(); }},
        {"cube texture", 1280, [](IVidlayResourceFactory* f) -> void* { return f->createTextureCube(); }},
        {"effect", 2560, [](IVidlayResourceFactory* f) -> void* { return f->createEffect(); }},
        {"vertex buffer", 12800, [](IVidlayResourceFactory* f) -> void* { return f->createVertexBuffer(); }},
        {"index buffer", 12800, [](IVidlayResourceFactory* f) -> void* { return f->createIndexBuffer(); }},
        {"render buffer", 12800, [](IVidlayResourceFactory* f) -> void* { return f->createRenderbuffer(); }},
    };
    testing::internal::CaptureStdout();
    OpenGLResourceFactory factory(gpu);
    testing::internal::GetCapturedStdout();
    for (const Pool& pool : pools)
    {
        // A set drops duplicates, so its size reaches the capacity only if no object is handed out
        // twice.
        std::set<void*> handedOut;
        for (int i = 0; i < pool.capacity; ++i)
            handedOut.insert(pool.create(&factory));
        EXPECT_EQ(handedOut.count(nullptr), 0u) << pool.kind;
        EXPECT_EQ(handedOut.size(), size_t(pool.capacity)) << pool.kind;
        // Capturing starts after the last object that fits, so the message must come from the one
        // request too many.
        testing::internal::CaptureStdout();
        EXPECT_EQ(pool.create(&factory), nullptr) << pool.kind;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Container is Full!\n") << pool.kind;
    }
}

TEST_F(OpenGLResourceFactoryTest, ResourcesAreTiedToTheGPU)
{
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    // A buffer creates its GL name through the GPU it was given.
    IVidlayVertexbuffer* vertices = factory->createVertexBuffer();
    IVidlayIndexbuffer* indices = factory->createIndexBuffer();
    vertices->create(4);
    indices->create(4);
    // get() is read as a pointer to the GL name. GL does not generate 0 as a name, so any other
    // value shows that create() made one.
    EXPECT_NE(*static_cast<GLuint*>(vertices->get()), 0u);
    EXPECT_NE(*static_cast<GLuint*>(indices->get()), 0u);
}

TEST_F(OpenGLResourceFactoryTest, RenderBuffersComeWithTheirVertexArrayObjectOthersWithoutGLObjects)
{
    IVidlayResourceFactory* factory = gpu->getResourceFactory();
    // No create() is called in this test, so a name seen here was already there when the factory
    // handed the object out.
    EXPECT_NE(*static_cast<GLuint*>(factory->createRenderbuffer()->get()), 0u);
    EXPECT_EQ(*static_cast<GLuint*>(factory->createVertexBuffer()->get()), 0u);
    EXPECT_EQ(*static_cast<GLuint*>(factory->createTexture2D()->get()), 0u);
    EXPECT_EQ(*static_cast<GLuint*>(factory->createRendertarget()->get()), 0u);
}
}
