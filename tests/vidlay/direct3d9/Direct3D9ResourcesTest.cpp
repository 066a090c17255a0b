#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "platform/ExpectNotImplemented.h"
#include "vidlay/direct3d9/Direct3D9Pixelbuffer.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"
#include "vidlay/direct3d9/Direct3D9VertexDeclaration.h"
#include "vidlay/direct3d9/StandInGPUTest.h"

using namespace YarrimVidlay;
using YarrimD3D9::StandIn;

class Direct3D9ResourcesTest : public StandInGPUTest
{
};

TEST_F(Direct3D9ResourcesTest, VertexBufferHoldsExactlyItsBytesWithStride36)
{
    IVidlayVertexbuffer* buffer = factory->createVertexBuffer();
    EXPECT_EQ(36u, buffer->getStrideInBytes());
    // Before create there is no native buffer, so neither a null source nor a valid one may have
    // an effect.
    buffer->fill(nullptr);
    // The source is 80 bytes longer than the buffer created below. The values count up and wrap to
    // 0 after 255, so shifted contents would show.
    std::vector<unsigned char> vertices(800);
    std::iota(vertices.begin(), vertices.end(), 0);
    buffer->fill(vertices.data());
    EXPECT_EQ(nullptr, buffer->get()) << "filling before create makes nothing";

    // 720 bytes are 20 vertices of 36. fill gets no length, so it has to stop at the size given
    // here.
    buffer->create(720);
    buffer->fill(vertices.data());
    EXPECT_EQ(36u, buffer->getStrideInBytes());
    EXPECT_EQ(std::vector<unsigned char>(vertices.begin(), vertices.begin() + 720),
              StandIn::bufferContents(buffer->get()));
    EXPECT_EQ("CreateVertexBuffer 720 0 0x10112 1 -> " + label(buffer->get()), log().front());
}

TEST_F(Direct3D9ResourcesTest, IndexBufferHoldsSixteenBitIndices)
{
    IVidlayIndexbuffer* buffer = factory->createIndexBuffer();
    // 65535 is the largest 16-bit index and sets both of its bytes. Six indices of two bytes give
    // the 12 expected below.
    std::vector<unsigned short> indices = {0, 1, 2, 2, 1, 65535};
    buffer->create(static_cast<unsigned int>(indices.size() * 2));
    buffer->fill(indices.data());
    std::vector<unsigned char> stored = StandIn::bufferContents(buffer->get());
    ASSERT_EQ(12u, stored.size());
    EXPECT_EQ(0, std::memcmp(indices.data(), stored.data(), stored.size()));
    EXPECT_EQ("CreateIndexBuffer 12 0 101 1 -> " + label(buffer->get()), log().front());
}

TEST_F(Direct3D9ResourcesTest, ReleaseDropsTheNativeObjectOnce)
{
    IVidlayVertexbuffer* buffer = factory->createVertexBuffer();
    // Releasing before anything was created must do no harm.
    buffer->release();
    buffer->create(36);
    IUnknown* native = static_cast<IUnknown*>(buffer->get());
    // The test's own reference keeps the native object alive after the buffer lets go, so its
    // count can still be read. It goes from 2 to 1 with the first release and must stay at 1 with
    // the second.
    native->AddRef();
    buffer->release();
    EXPECT_EQ(nullptr, buffer->get());
    EXPECT_EQ(1u, StandIn::references(native));
    buffer->release();
    EXPECT_EQ(1u, StandIn::references(native));
    // Gives back the reference taken above, the last one left.
    native->Release();
}

struct TextureCase
{
    const char* name;
    // Pointer to the factory method for this kind, so that one test body serves all of them.
    IVidlayTexture* (IVidlayResourceFactory::*make)();
    std::vector<unsigned char> file;
    const char* kind;
};

class TextureKindTest : public Direct3D9ResourcesTest, public ::testing::WithParamInterface<TextureCase>
{
};

TEST_P(TextureKindTest, CreatesItsNativeTextureFromTheFileOrNone)
{
    // The parameter is const, and the copy provides writable bytes for setContent. It lives until
    // the end of the test, beyond the create call that reads it.
    std::vector<unsigned char> file = GetParam().file;
    YarrimKeel::BinaryData data;
    data.setContent(file.data());
    data.setContentSize(file.size());
    IVidlayTexture* made = (factory->*GetParam().make)();
    made->create(&data);
    EXPECT_EQ(GetParam().kind, StandIn::textureInfo(made->get()).kind);
    EXPECT_EQ("", made->refusal());

    std::string text = "no image";
    data.setContent(&text[0]);
    data.setContentSize(text.size());
    // Each attempt uses a new texture, so neither a native object nor a refusal can be left over
    // from the one before.
    IVidlayTexture* failed = (factory->*GetParam().make)();
    failed->create(&data);
    EXPECT_EQ(nullptr, failed->get());
    EXPECT_EQ("the platform cannot read it as this kind of texture", failed->refusal());

    // An empty reason would pass for a texture made.
    IVidlayTexture* empty = (factory->*GetParam().make)();
    empty->create(nullptr);
    EXPECT_EQ(nullptr, empty->get());
    EXPECT_EQ("there are no contents to make it from", empty->refusal());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextureKindTest,
                         ::testing::Values(TextureCase{"Flat", &IVidlayResourceFactory::createTexture2D, ddsFile(8, 8),
                                                       "Texture"},
                                           TextureCase{"Volume", &IVidlayResourceFactory::createTexture3D,
                                                       ddsFile(8, 8, 0, 0x200000, 2), "VolumeTexture"},
                                           TextureCase{"Cube", &IVidlayResourceFactory::createTextureCube,
                                                       ddsFile(8, 8, 0, 0xFE00), "CubeTexture"}),
                         [](const ::testing::TestParamInfo<TextureCase>& info) { return info.param.name; });

namespace
{

// Makes the native object of one resource, anew at every call, and returns it.
using Remake = std::function<void*()>;

// The buffer is captured as a plain pointer and is not owned, so the returned function may be
// called only while the buffer exists.
Remake remakeBuffer(IVidlayBuffer* buffer, unsigned int bytes)
{
    return [buffer, bytes]
    {
        buffer->create(bytes);
        return buffer->get();
    };
}

Remake remakeTexture(IVidlayTexture* texture, std::vector<unsigned char> file)
{
    // Sharing the bytes keeps them alive as long as any copy of the returned function. It also
    // keeps them writable, since a vector captured by value would be const inside the lambda.
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::move(file));
    return [texture, bytes]
    {
        YarrimKeel::BinaryData data;
        data.setContent(bytes->data());
        data.setContentSize(bytes->size());
        texture->create(&data);
        return texture->get();
    };
}

// One kind of resource for the test that creates twice.
struct RemakeCase
{
    const char* name;
    // Takes a single resource from the factory and returns the function that remakes it. Calling
    // that function twice therefore creates twice on the same wrapper, which the test depends on.
    Remake (*resource)(IVidlayResourceFactory* factory);
};

const RemakeCase remakes[] = {
    {"Vertexbuffer", [](IVidlayResourceFactory* factory) { return remakeBuffer(factory->createVertexBuffer(), 72); }},
    {"Indexbuffer", [](IVidlayResourceFactory* factory) { return remakeBuffer(factory->createIndexBuffer(), 12); }},
    {"Texture2D",
     [](IVidlayResourceFactory* factory) { return remakeTexture(factory->createTexture2D(), ddsFile(8, 8)); }},
    {"Texture3D", [](IVidlayResourceFactory* factory)
     { return remakeTexture(factory->createTexture3D(), ddsFile(8, 8, 0, 0x200000, 2)); }},
    {"TextureCube", [](IVidlayResourceFactory* factory)
     { return remakeTexture(factory->createTextureCube(), ddsFile(8, 8, 0, 0xFE00)); }},
    {"Rendertarget",
     [](IVidlayResourceFactory* factory) -> Remake
     {
         // Taken outside the inner lambda, so every call works on this one target. Inside, each
         // call would start with a new target that has nothing to replace.
         IVidlayRendertarget* target = factory->createRendertarget();
         return [target]
         {
             // The description lives on the stack for the length of one call, during which create
             // reads it.
             Direct3D9Rendertarget::Description description = {64, 32, D3DFMT_X8R8G8B8};
             target->create(reinterpret_cast<YarrimKeel::IBinaryData*>(&description));
             // The handle is the address of the target's texture pointer, hence the extra
             // dereference to reach the texture itself.
             return static_cast<void*>(*reinterpret_cast<IDirect3DTexture9**>(target->getTextureHandle()));
         };
     }},
    {"Effect",
     [](IVidlayResourceFactory* factory) -> Remake
     {
         IVidlayEffect* effect = factory->createEffect();
         return [effect]
         {
             std::string text = "float4x4 matWorld; technique T { pass P { } }";
             YarrimKeel::BinaryData file;
             file.setContent(&text[0]);
             file.setContentSize(text.size());
             effect->create(&file);
             return effect->get();
         };
     }},
};

}   // namespace

class RemakeTest : public Direct3D9ResourcesTest, public ::testing::WithParamInterface<RemakeCase>
{
};

TEST_P(RemakeTest, CreatingAgainReleasesTheNativeObjectMadeBefore)
{
    Remake make = GetParam().resource(factory);
    ASSERT_NE(nullptr, make());
    // Counted after the first creation, so that its native objects are included. The second
    // creation must add as many as it releases. If the old object stayed alive, the count would
    // end higher.
    const std::size_t living = StandIn::livingObjects();
    ASSERT_NE(nullptr, make());
    EXPECT_EQ(living, StandIn::livingObjects()) << "the first native object is still alive";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemakeTest, ::testing::ValuesIn(remakes),
                         [](const ::testing::TestParamInfo<RemakeCase>& info) { return info.param.name; });

TEST_F(Direct3D9ResourcesTest, RenderbufferReplaysTheRecordedBindingsAndDropsTheFirstBlock)
{
    RecordedRenderable shape(gpu, nullptr, 4, 6);
    IVidlayRenderbuffer* buffer = factory->createRenderbuffer();
    // The block that came with the buffer, kept to check later that recording replaces and
    // releases it.
    void* whole = buffer->get();
    // Both bindings must fall between the start and the end of recording, because the new block is
    // to hold exactly these.
    buffer->startRecording();
    gpu->SetVertexBuffer(shape.vertices);
    gpu->SetIndexBuffer(shape.indices);
    buffer->endRecording();
    EXPECT_NE(whole, buffer->get());
    EXPECT_EQ(0u, StandIn::references(whole));

    // Setting the render buffer applies its block. The stream source and indices are then read
    // from the device itself, not from the wrapper.
    gpu->setRenderbuffer(buffer);
    EXPECT_EQ(shape.vertices->get(), StandIn::streamSource(device, 0));
    EXPECT_EQ(shape.indices->get(), StandIn::indices(device));
    EXPECT_EQ("Apply " + label(buffer->get()), log().back());
}

TEST_F(Direct3D9ResourcesTest, RendertargetIsATextureOfTheDescriptionWithItsLevelZeroSurface)
{
    IVidlayRendertarget* target = factory->createRendertarget();
    Direct3D9Rendertarget* direct = static_cast<Direct3D9Rendertarget*>(target);
    EXPECT_EQ(nullptr, direct->getSurface());
    Direct3D9Rendertarget::Description description = {256, 128, D3DFMT_A8R8G8B8};
    target->create(reinterpret_cast<YarrimKeel::IBinaryData*>(&description));

    IDirect3DTexture9* texture = *reinterpret_cast<IDirect3DTexture9**>(target->getTextureHandle());
    ASSERT_NE(nullptr, texture);
    // Width, height and format come from the description, where D3DFMT_A8R8G8B8 has the value 21.
    EXPECT_EQ("CreateTexture 256 128 0 1 21 0 -> " + label(texture), log().front());
    IDirect3DSurface9* levelZero = nullptr;
    // GetSurfaceLevel adds a reference for its caller, which is given back once the pointers are
    // compared. The target's own surface is still used after that.
    texture->GetSurfaceLevel(0, &levelZero);
    EXPECT_EQ(levelZero, direct->getSurface());
    // The slot is the address at which the target keeps its surface pointer, so reading through it
    // gives the same surface.
    EXPECT_EQ(levelZero, *direct->getSurfaceSlot());
    levelZero->Release();
    D3DSURFACE_DESC surface = {};
    direct->getSurface()->GetDesc(&surface);
    EXPECT_EQ(256u, surface.Width);
    EXPECT_EQ(128u, surface.Height);

    expectNotImplemented({[&] { target->get(); }, [&] { target->release(); }, [&] { direct->recreate(); }});
}

TEST_F(Direct3D9ResourcesTest, PixelbufferReportsWhatItReadOrZeros)
{
    // There are two ways to have no surface: no pointer to a slot at all, or a slot that holds
    // null. In either case the values read must be zero.
    Direct3D9Pixelbuffer empty;
    empty.setSurface(nullptr);
    EXPECT_EQ(0u, empty.getWidth());
    IDirect3DSurface9* none = nullptr;
    empty.setSurface(&none);
    EXPECT_EQ(0u, empty.getFormat());

    IDirect3DSurface9* backBuffer = StandIn::renderTarget(device, 0);
    Direct3D9Pixelbuffer read;
    read.setSurface(&backBuffer);
    EXPECT_EQ(800u, read.getWidth());
    EXPECT_EQ(600u, read.getHeight());
    EXPECT_EQ(22u, read.getFormat());
}

TEST_F(Direct3D9ResourcesTest, VertexDeclarationObjectLeadsToItsNativeDeclaration)
{
    // Deriving gives the test access to the declaration field. The native pointer is stored
    // without AddRef, so the holder takes no share in its ownership.
    class Held : public Direct3D9VertexDeclaration
    {
    public:
        Held() = default;
        explicit Held(IDirect3DVertexDeclaration9* native) { declaration = native; }
    };
    // One real element, followed by the entry for stream 0xFF that ends a Direct3D 9 element list.
    const _VidlayVERTEXELEMENT elements[] = {{0, 0, 2, 0, 0, 0}, {0xFF, 0, 17, 0, 0, 0}};
    IVidlayVertexDeclaration* made = nullptr;
    gpu->CreateVertexDeclaration(elements, made);
    // CreateVertexDeclaration stores the native pointer in a variable of the interface type. It
    // has to be cast back before use, and no IVidlayVertexDeclaration method may be called through
    // it.
    IDirect3DVertexDeclaration9* native = reinterpret_cast<IDirect3DVertexDeclaration9*>(made);
    ASSERT_NE(nullptr, native);

    IVidlayVertexDeclaration* held = new Held(native);
    // Declaration() gives the address of the field and not a copy of the pointer, so repeated
    // calls must return the same address.
    IDirect3DVertexDeclaration9* const* field = static_cast<Held*>(held)->Declaration();
    EXPECT_EQ(native, *field);
    EXPECT_EQ(field, static_cast<Held*>(held)->Declaration()) << "the address of one field";
    // The temporary lives until the end of the full expression, so its field can still be read
    // here.
    EXPECT_EQ(nullptr, *Held().Declaration()) << "none until one is stored";
    // Deleting the holder must leave the native count at 1, and the test then releases that
    // reference itself.
    delete held;
    EXPECT_EQ(1u, StandIn::references(native)) << "the raw handle stays its creator's";
    native->Release();
}
