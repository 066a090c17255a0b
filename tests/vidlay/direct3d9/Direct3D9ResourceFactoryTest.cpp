#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ExpectNotImplemented.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"
#include "vidlay/direct3d9/StandInGPUTest.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimD3D9::StandIn;

namespace
{

// Counts the places where the text is directly followed by a newline. What precedes it on the same
// line is not looked at, so "ab" is also found in "xab\n".
std::size_t countLines(const std::string& out, const std::string& line)
{
    std::size_t count = 0;
    for (std::size_t at = out.find(line + "\n"); at != std::string::npos; at = out.find(line + "\n", at + 1))
        ++count;
    return count;
}

}   // namespace

class Direct3D9ResourceFactoryTest : public StandInGPUTest
{
};

TEST_F(Direct3D9ResourceFactoryTest, ConstructionSetsUpEveryPoolOnce)
{
    // The fixture's factory already exists here, so the capture holds the lines of the second one
    // alone: 17 + 4 * 30 = 137.
    CaptureStdout();
    Direct3D9ResourceFactory* another = new Direct3D9ResourceFactory(gpu);
    const std::string out = GetCapturedStdout();
    // 17 from the factory's own pools; each effect sets up its two pass
    // containers, 10 effects of the default block and 20 of the real one.
    EXPECT_EQ(17u + 4u * (10u + 20u), countLines(out, "Overriding container defaults")) << out;
    delete another;
}

TEST_F(Direct3D9ResourceFactoryTest, PoolsGrowByBlocksOfTheirSize)
{
    // A set keeps one copy of each pointer, so 101 entries mean that no texture was handed out
    // twice. With blocks of 100, the last call is the first to need a second block.
    std::set<IVidlayTexture*> handedOut;
    for (int i = 0; i < 101; ++i)
        handedOut.insert(factory->createTexture2D());
    EXPECT_EQ(101u, handedOut.size());
    EXPECT_EQ(0u, handedOut.count(nullptr));
}

namespace
{

// One kind of pool for the limit test. The lambdas in the table capture nothing, which is what
// lets them convert to the plain function pointer.
struct PoolCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    // Whether the factory handed out an object of the pool's kind.
    bool (*take)(IVidlayResourceFactory* factory);
    // Number of calls that succeed before the pool is full, for example 128 * 100 = 12800 or 128 *
    // 10 = 1280.
    int limit;
};

// 128 blocks of each pool's set-up size.
const PoolCase pools[] = {
    {"Textures2D", [](IVidlayResourceFactory* f) { return f->createTexture2D() != nullptr; }, 12800},
    {"Textures3D", [](IVidlayResourceFactory* f) { return f->createTexture3D() != nullptr; }, 1280},
    {"TexturesCube", [](IVidlayResourceFactory* f) { return f->createTextureCube() != nullptr; }, 1280},
    {"Vertexbuffers", [](IVidlayResourceFactory* f) { return f->createVertexBuffer() != nullptr; }, 12800},
    {"Indexbuffers", [](IVidlayResourceFactory* f) { return f->createIndexBuffer() != nullptr; }, 12800},
    {"Renderbuffers", [](IVidlayResourceFactory* f) { return f->createRenderbuffer() != nullptr; }, 12800},
};

}   // namespace

class PoolLimitTest : public Direct3D9ResourceFactoryTest, public ::testing::WithParamInterface<PoolCase>
{
};

TEST_P(PoolLimitTest, FullPoolGivesNullAndMakesNothing)
{
    for (int i = 0; i < GetParam().limit; ++i)
        ASSERT_TRUE(GetParam().take(factory)) << i;
    // Filling the render buffer pool logs a state block for each buffer. Clearing here leaves only
    // what the refused call does.
    clearLog();
    CaptureStdout();
    EXPECT_FALSE(GetParam().take(factory));
    EXPECT_EQ("Container is Full!\n", GetCapturedStdout());
    EXPECT_TRUE(log().empty()) << "no state block for a render buffer that was not handed out";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PoolLimitTest, ::testing::ValuesIn(pools),
                         [](const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST_F(Direct3D9ResourceFactoryTest, EffectPoolGrowsByBlocksOfTwenty)
{
    // Every effect constructed sets up its two pass containers: four lines.
    CaptureStdout();
    // These twenty come from the block that was set up together with the factory, so nothing is
    // printed. The next call needs a new block, whose twenty effects print four lines each, 80 in
    // all.
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(nullptr, factory->createEffect());
    EXPECT_EQ(0u, countLines(GetCapturedStdout(), "Overriding container defaults"));
    CaptureStdout();
    ASSERT_NE(nullptr, factory->createEffect());
    EXPECT_EQ(4u * 20u, countLines(GetCapturedStdout(), "Overriding container defaults"));
}

TEST_F(Direct3D9ResourceFactoryTest, FullRendertargetPoolGivesNull)
{
    // Call 1280 is the last to succeed, and the one after it must return null and print the
    // message once.
    for (int i = 0; i < 1280; ++i)
        ASSERT_NE(nullptr, factory->createRendertarget()) << i;
    CaptureStdout();
    EXPECT_EQ(nullptr, factory->createRendertarget());
    EXPECT_EQ("Container is Full!\n", GetCapturedStdout());
}

TEST_F(Direct3D9ResourceFactoryTest, RenderbufferComesWithAStateBlockOfTheWholeDevice)
{
    IVidlayRenderbuffer* buffer = factory->createRenderbuffer();
    ASSERT_NE(nullptr, buffer);
    ASSERT_NE(nullptr, buffer->get());
    // Comparing the entire log shows that the state block is the one device call made. The 1 is
    // D3DSBT_ALL, the type that covers the whole device state.
    EXPECT_EQ(std::vector<std::string>{"CreateStateBlock 1 -> " + label(buffer->get())}, log());
}

TEST_F(Direct3D9ResourceFactoryTest, ObjectsCarryTheGPU)
{
    IVidlayVertexbuffer* vertices = factory->createVertexBuffer();
    IVidlayIndexbuffer* indices = factory->createIndexBuffer();
    vertices->create(72);
    indices->create(12);
    EXPECT_NE(nullptr, vertices->get());
    EXPECT_NE(nullptr, indices->get());
    EXPECT_NE(nullptr, texture()->get());

    // Each of the others makes its native object through the GPU it carries.
    auto contents = [](std::vector<unsigned char>& bytes)
    {
        // The vector comes in by reference, so the pointer stored here is that of the caller's own
        // bytes, which outlive the create call.
        YarrimKeel::BinaryData data;
        data.setContent(bytes.data());
        data.setContentSize(bytes.size());
        return data;
    };
    std::vector<unsigned char> volume = ddsFile(4, 4, 0, 0x200000, 4);
    std::vector<unsigned char> cube = ddsFile(4, 4, 0, 0x200 | 0xFC00);
    std::string text = "float4x4 matWorld;\ntechnique T { pass P { } }\n";
    std::vector<unsigned char> source(text.begin(), text.end());
    IVidlayTexture* volumeTexture = factory->createTexture3D();
    IVidlayTexture* cubeTexture = factory->createTextureCube();
    IVidlayEffect* effect = factory->createEffect();
    IVidlayRendertarget* target = factory->createRendertarget();
    YarrimKeel::BinaryData data = contents(volume);
    volumeTexture->create(&data);
    data = contents(cube);
    cubeTexture->create(&data);
    data = contents(source);
    effect->create(&data);
    // The render target takes its description through the same create parameter as the other kinds
    // take file contents. Behind the cast pointer is a Description, so it must not be used as an
    // IBinaryData.
    Direct3D9Rendertarget::Description description = {64, 64, D3DFMT_X8R8G8B8};
    target->create(reinterpret_cast<YarrimKeel::IBinaryData*>(&description));
    EXPECT_NE(nullptr, volumeTexture->get());
    EXPECT_NE(nullptr, cubeTexture->get());
    EXPECT_NE(nullptr, effect->get());
    // The surface is checked here because get() is not provided for render targets.
    EXPECT_NE(nullptr, static_cast<Direct3D9Rendertarget*>(target)->getSurface());
}

TEST_F(Direct3D9ResourceFactoryTest, ResetHooksWalkTheRendertargets)
{
    // With no render target handed out, the hooks have nothing to walk and must simply return.
    factory->preReset();
    factory->postReset();

    IVidlayRendertarget* target = factory->createRendertarget();
    Direct3D9Rendertarget::Description description = {64, 64, D3DFMT_X8R8G8B8};
    target->create(reinterpret_cast<YarrimKeel::IBinaryData*>(&description));
    IDirect3DSurface9* surface = static_cast<Direct3D9Rendertarget*>(target)->getSurface();
    factory->preReset();
    // The target must keep the same surface pointer, and the next check shows that the surface
    // behind it still has an owner.
    EXPECT_EQ(surface, static_cast<Direct3D9Rendertarget*>(target)->getSurface()) << "nothing is released";
    EXPECT_NE(0u, StandIn::references(surface));
    // Recreating render targets is not provided.
    expectNotImplemented({[this] { factory->postReset(); }});
}
