// What the Direct3D 9 back-end makes of the platform, checked by results:
// the same source runs on Windows' Direct3D 9 and on the stand-in, so a
// difference between the two fails on one side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "diskward/FileHandler.h"
#include "foundation/keel/BinaryData.h"
#include "foundation/keel/IBinaryData.h"
#include "tests/vidlay/direct3d9/contract/PlatformGPUTest.h"
#include "vidlay/IVidlayPixelBuffer.h"
#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/TextureBudget.h"
#include "vidlay/VidlayMONITORS.h"
#include "vidlay/direct3d9/Direct3D9.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"
#include "vidlay/direct3d9/Direct3D9TexelBytes.h"
#include "vidlay/direct3d9/Direct3D9Texture.h"

#ifndef _WIN32
#include "platform/direct3d9/StandIn.h"
#endif

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimDiskward::FileHandler;
using YarrimKeel::IBinaryData;

namespace
{
// Swallows what the file handler prints. Googletest allows one capture of stdout at a time, so
// this must not be called while a test is capturing. A failed load is recorded without stopping
// the test, which is why callers check the pointer for null. The caller owns the result.
std::unique_ptr<IBinaryData> load(const std::string& path)
{
    IBinaryData* data = nullptr;
    CaptureStdout();
    bool loaded = FileHandler::getInstance().load(path, data);
    GetCapturedStdout();
    EXPECT_TRUE(loaded) << path;
    return std::unique_ptr<IBinaryData>(data);
}

std::vector<std::string> bundledTextures()
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(YARRIM_RESOURCES "/textures"))
        if (entry.path().extension() == ".dds")
            paths.push_back(entry.path().string());
    // Directory order is unspecified; sorting makes the first path, which the budget test uses,
    // the same on each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Reads four bytes in the machine's own byte order, which suits the little-endian DDS header. The
// copy avoids an unaligned read. There is no range check, so offset + 4 must lie within the file.
unsigned word(IBinaryData& file, unsigned offset)
{
    unsigned value = 0;
    std::memcpy(&value, file.getContentAsChar() + offset, sizeof(value));
    return value;
}

// The longer side decides, as the shorter one stays at 1 once it gets there: 64 x 16 goes 64, 32,
// 16, 8, 4, 2, 1 and gives 7. A side of 0 or 1 gives 1.
unsigned fullChain(unsigned width, unsigned height)
{
    unsigned levels = 1;
    for (unsigned largest = std::max(width, height); largest > 1; largest /= 2)
        ++levels;
    return levels;
}

D3DXIMAGE_INFO imageInfo(IBinaryData& file)
{
    D3DXIMAGE_INFO info = {};
    EXPECT_EQ(
        D3DXGetImageInfoFromFileInMemory(file.getContentAsChar(), static_cast<UINT>(file.getContentSize()), &info),
        D3D_OK);
    return info;
}

// The handle must be an IUnknown pointer stored as void*, so the cast goes back through that type
// before it goes down to the native one. The type is not checked at run time; a null handle stays
// null.
template <class Native>
Native* nativeOf(void* handle)
{
    return static_cast<Native*>(static_cast<IUnknown*>(handle));
}
}

TEST_F(PlatformGPUTest, DeviceIsTheHardwareOneOnTheWindowAtTheFirstAttempt)
{
    // DevType 1 is the hardware device, D3DDEVTYPE_HAL. The text must appear unbroken, and with no
    // FAILED anywhere, so no earlier attempt was reported as failing.
    EXPECT_NE(creation.find("Creating Device - Monitor:0DevType: 1Creating Device done\n"), std::string::npos)
        << creation;
    EXPECT_EQ(creation.find("FAILED"), std::string::npos) << creation;
    D3DDEVICE_CREATION_PARAMETERS made = {};
    ASSERT_EQ(device->GetCreationParameters(&made), D3D_OK);
    EXPECT_EQ(made.hFocusWindow, window.handle());
    EXPECT_EQ(made.DeviceType, D3DDEVTYPE_HAL);
    EXPECT_EQ(made.AdapterOrdinal, 0u);
    EXPECT_EQ(made.BehaviorFlags, static_cast<DWORD>(D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED));
    // The caller owns the pixel buffer. It is deleted at the end of the test body, before the
    // fixture takes the device down.
    std::unique_ptr<IVidlayPixelBuffer> backBuffer(gpu->getBackbuffer());
    EXPECT_EQ(backBuffer->getWidth(), side);
    EXPECT_EQ(backBuffer->getHeight(), side);
    EXPECT_EQ(backBuffer->getFormat(), static_cast<unsigned long>(D3DFMT_X8R8G8B8));
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

TEST(Direct3D9ContractTest, DescriptorListsTheAdaptersAndMakesTheGPUOnTheWindowInTheChosenMode)
{
    TestWindow window;
    CaptureStdout();
    {
        // The inner scope ends the descriptor before the window it was given, and while its output
        // is still captured.
        Direct3D9 descriptor;
        ASSERT_TRUE(descriptor.isAvailable(nullptr));
        VidlayMONITORS* monitors = descriptor.getMonitorList();
        ASSERT_GE(monitors->count, 1u);
        const VidlayMONITOR& first = monitors->monitors[0];
        EXPECT_FALSE(first.name.empty());
        ASSERT_GE(first.modeCount, 1u);
        for (unsigned i = 0; i < first.modeCount; ++i)
        {
            const VidlayDISPLAYMODE& mode = first.modes[i];
            EXPECT_GT(mode.width, 0u);
            EXPECT_GT(mode.height, 0u);
            const VidlayDISPLAYMODE& closest = first.modes[descriptor.getClosestDisplayMode(mode.width, mode.height)];
            // Sizes are compared, not indices: several modes may share a size and differ in
            // refresh rate, so the closest one need not be the mode that was asked for.
            EXPECT_EQ(closest.width, mode.width);
            EXPECT_EQ(closest.height, mode.height);
        }

        // The machine need not offer 640 x 480. Whatever mode is closest becomes the expectation
        // below. No monitor is chosen, so the results are held against the first one.
        const unsigned chosen = descriptor.getClosestDisplayMode(640, 480);
        descriptor.useWindow(&window);
        descriptor.useDisplayMode(static_cast<int>(chosen));
        IVidlayGPU* gpu = descriptor.createGPU();
        ASSERT_NE(gpu, nullptr);
        EXPECT_EQ(gpu->getRenderWidth(), first.modes[chosen].width);
        EXPECT_EQ(gpu->getRenderHeight(), first.modes[chosen].height);
        std::unique_ptr<IVidlayPixelBuffer> backBuffer(gpu->getBackbuffer());
        EXPECT_EQ(backBuffer->getWidth(), first.modes[chosen].width);
        // The factory is nobody's to delete in the program; a test cleans up.
        ASSERT_NE(gpu->getResourceFactory(), nullptr);
        delete gpu->getResourceFactory();
    }
    GetCapturedStdout();
}

// Every bundled texture is a flat one: the 2D loader makes it with its
// size and full mip chain, the volume and cube loaders refuse it.
TEST_F(PlatformGPUTest, EveryBundledTextureLoadsAsAFlatTextureOnly)
{
    const std::vector<std::string> paths = bundledTextures();
    // Without this an empty directory would let the loop pass with nothing tested.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        std::unique_ptr<IBinaryData> file = load(path);
        ASSERT_NE(file, nullptr);
        // Size is read straight from the file's header, so the expectation does not depend on what
        // D3DX says of the image.
        const unsigned height = word(*file, 12);
        const unsigned width = word(*file, 16);

        IVidlayTexture* flat = factory->createTexture2D();
        flat->create(file.get());
        EXPECT_EQ(flat->refusal(), "");
        IDirect3DTexture9* native = nativeOf<IDirect3DTexture9>(flat->get());
        ASSERT_NE(native, nullptr);
        // The full chain is expected whatever level count the file itself states.
        EXPECT_EQ(native->GetLevelCount(), fullChain(width, height));
        D3DSURFACE_DESC top = {};
        ASSERT_EQ(native->GetLevelDesc(0, &top), D3D_OK);
        // D3DX rounds sides up to powers of two, so this also demands that bundled textures have
        // such sides: one 100 wide would come out as 128.
        EXPECT_EQ(top.Width, width);
        EXPECT_EQ(top.Height, height);
        EXPECT_EQ(top.Pool, D3DPOOL_MANAGED);
        EXPECT_EQ(leftAfter(native, [flat] { flat->release(); }), 0u);
        EXPECT_EQ(flat->get(), nullptr);

        // The same bytes that made a flat texture are refused by both other loaders, with no
        // texture left behind and the same reason given.
        for (IVidlayTexture* wrongKind : {factory->createTexture3D(), factory->createTextureCube()})
        {
            wrongKind->create(file.get());
            EXPECT_EQ(wrongKind->get(), nullptr);
            EXPECT_EQ(wrongKind->refusal(), "the platform cannot read it as this kind of texture");
        }
    }
}

// What the platform tells of a bundled texture's file before it makes a
// texture of it is what that texture has, and the budget counts the texels
// of every level it has.
TEST_F(PlatformGPUTest, ImageInfoOfEveryBundledTextureIsWhatLoadingItGives)
{
    for (const std::string& path : bundledTextures())
    {
        SCOPED_TRACE(path);
        std::unique_ptr<IBinaryData> file = load(path);
        ASSERT_NE(file, nullptr);
        const D3DXIMAGE_INFO info = imageInfo(*file);
        EXPECT_EQ(info.Depth, 1u);
        // A file that states 0 levels is reported as having one.
        EXPECT_EQ(info.MipLevels, std::max(word(*file, 28), 1u));
        EXPECT_EQ(info.ResourceType, D3DRTYPE_TEXTURE);
        EXPECT_EQ(info.ImageFileFormat, D3DXIFF_DDS);
        // Both formats take 4 bytes a texel, which the sum below relies on, so another format
        // stops the test here.
        ASSERT_TRUE(info.Format == D3DFMT_A8R8G8B8 || info.Format == D3DFMT_X8R8G8B8) << info.Format;

        IVidlayTexture* flat = factory->createTexture2D();
        flat->create(file.get());
        IDirect3DTexture9* native = nativeOf<IDirect3DTexture9>(flat->get());
        ASSERT_NE(native, nullptr);
        std::uint64_t bytes = 0;
        for (DWORD level = 0; level < native->GetLevelCount(); ++level)
        {
            D3DSURFACE_DESC made = {};
            ASSERT_EQ(native->GetLevelDesc(level, &made), D3D_OK);
            EXPECT_EQ(made.Format, info.Format);
            if (level == 0)
            {
                EXPECT_EQ(made.Width, info.Width);
                EXPECT_EQ(made.Height, info.Height);
            }
            // The width is widened first so that the product is worked out in 64 bits. A 64 x 64
            // texture adds 16384 bytes, then 4096, and so on to 4 for the last level, 21844 in
            // all.
            bytes += std::uint64_t{made.Width} * made.Height * 4;
        }
        EXPECT_EQ(texelBytes(info, Direct3D9TextureKind::Flat), bytes);
        flat->release();
    }
}

// A budget a byte short of a texture's texels refuses it before the
// platform makes anything; one of exactly its texels takes it, and has
// them back once it is released.
TEST_F(PlatformGPUTest, ATextureOneByteOverItsBudgetIsRefusedAndOneThatFitsLoads)
{
    std::unique_ptr<IBinaryData> file = load(bundledTextures().front());
    ASSERT_NE(file, nullptr);
    // The test above holds this count against the levels of the texture really made, so here it
    // can serve as the exact limit.
    const std::uint64_t bytes = texelBytes(imageInfo(*file), Direct3D9TextureKind::Flat);
    const std::string size = std::to_string(bytes), left = std::to_string(bytes - 1);

    TextureBudget tight(bytes - 1);
    Direct3D9Texture* refused = static_cast<Direct3D9Texture*>(factory->createTexture2D());
    // Replaces the budget the factory's textures share, and has to come before create, which does
    // the counting.
    refused->setBudget(&tight);
    refused->create(file.get());
    EXPECT_EQ(refused->get(), nullptr);
    // Nothing has been taken from this budget yet, so what is left and the total are the same
    // number in the message.
    EXPECT_EQ(refused->refusal(), "its texels take " + size + " bytes, where the world's budget for textures has " +
                                      left + " of its " + left + " left");

    TextureBudget exact(bytes);
    Direct3D9Texture* fits = static_cast<Direct3D9Texture*>(factory->createTexture2D());
    fits->setBudget(&exact);
    fits->create(file.get());
    EXPECT_NE(fits->get(), nullptr);
    EXPECT_EQ(fits->refusal(), "");
    // The texture has used up the budget to the last byte, so even one more is refused.
    EXPECT_NE(exact.refusal(1), "");
    fits->release();
    // Release gives back the full amount: a request for all of it is accepted again.
    EXPECT_EQ(exact.refusal(bytes), "");
}

TEST_F(PlatformGPUTest, BuffersHoldWhatTheyWereFilledWith)
{
    // Twenty vertices of 36 bytes, the stride the buffer reports below.
    std::vector<unsigned char> vertexBytes(20 * 36);
    for (std::size_t i = 0; i < vertexBytes.size(); ++i)
        vertexBytes[i] = static_cast<unsigned char>(i * 7 + 1);
    // The value 65535 needs all 16 bits of an index. Nothing is drawn, so it does not matter that
    // there are only 20 vertices.
    std::vector<unsigned short> indexValues = {0, 1, 2, 2, 3, 0, 19, 18, 17, 65535, 4, 5};

    IVidlayVertexbuffer* vertices = factory->createVertexBuffer();
    vertices->create(static_cast<unsigned>(vertexBytes.size()));
    vertices->fill(vertexBytes.data());
    IVidlayIndexbuffer* indices = factory->createIndexBuffer();
    indices->create(static_cast<unsigned>(indexValues.size() * 2));
    indices->fill(indexValues.data());
    EXPECT_EQ(vertices->getStrideInBytes(), 36u);

    IDirect3DVertexBuffer9* nativeVertices = nativeOf<IDirect3DVertexBuffer9>(vertices->get());
    ASSERT_NE(nativeVertices, nullptr);
    void* read = nullptr;
    // Offset and size of 0 lock the whole buffer. The pointer is valid only until Unlock, so the
    // comparison comes in between.
    ASSERT_EQ(nativeVertices->Lock(0, 0, &read, 0), D3D_OK);
    EXPECT_EQ(std::memcmp(read, vertexBytes.data(), vertexBytes.size()), 0);
    nativeVertices->Unlock();

    IDirect3DIndexBuffer9* nativeIndices = nativeOf<IDirect3DIndexBuffer9>(indices->get());
    ASSERT_NE(nativeIndices, nullptr);
    ASSERT_EQ(nativeIndices->Lock(0, 0, &read, 0), D3D_OK);
    EXPECT_EQ(std::memcmp(read, indexValues.data(), indexValues.size() * 2), 0);
    nativeIndices->Unlock();

    EXPECT_EQ(leftAfter(nativeVertices, [vertices] { vertices->release(); }), 0u);
    EXPECT_EQ(leftAfter(nativeIndices, [indices] { indices->release(); }), 0u);
}

TEST_F(PlatformGPUTest, DeclarationHoldsTheVertexLayoutAndTheStateBlockRestoresTheVertexInput)
{
    IVidlayVertexDeclaration* declaration = nullptr;
    gpu->CreateVertexDeclaration(vertexElements, declaration);
    IDirect3DVertexDeclaration9* nativeDeclaration = reinterpret_cast<IDirect3DVertexDeclaration9*>(declaration);
    ASSERT_NE(nativeDeclaration, nullptr);
    UINT count = 0;
    // With a null array the call only tells the number of elements, the end marker included. It
    // must be checked before the second call, which writes that many into an array of four.
    ASSERT_EQ(nativeDeclaration->GetDeclaration(nullptr, &count), D3D_OK);
    ASSERT_EQ(count, 4u);
    D3DVERTEXELEMENT9 made[4] = {};
    ASSERT_EQ(nativeDeclaration->GetDeclaration(made, &count), D3D_OK);
    EXPECT_EQ(std::memcmp(made, vertexElements, sizeof(made)), 0);

    IVidlayVertexbuffer* recordedVertices = factory->createVertexBuffer();
    recordedVertices->create(4 * 36);
    IVidlayIndexbuffer* recordedIndices = factory->createIndexBuffer();
    recordedIndices->create(12);
    IVidlayRenderbuffer* renderbuffer = factory->createRenderbuffer();
    // Only what is set between start and end belongs to the recording, so all three parts of the
    // vertex input are set here.
    renderbuffer->startRecording();
    gpu->SetVertexBuffer(recordedVertices);
    gpu->SetIndexBuffer(recordedIndices);
    gpu->SetVertexDeclartion(declaration);
    renderbuffer->endRecording();

    // Other input bound in between, as the next model's would be.
    IVidlayVertexbuffer* otherVertices = factory->createVertexBuffer();
    otherVertices->create(36);
    // Stream and indices now differ from the recorded ones, so finding the recorded ones
    // afterwards shows that the replay bound them.
    gpu->SetVertexBuffer(otherVertices);
    gpu->SetIndexBuffer(nullptr);
    gpu->setRenderbuffer(renderbuffer);

    IDirect3DVertexBuffer9* stream = nullptr;
    // Starts at a value other than the expected 0, so that a call which leaves it alone is
    // noticed.
    UINT offset = 1;
    UINT stride = 0;
    ASSERT_EQ(device->GetStreamSource(0, &stream, &offset, &stride), D3D_OK);
    EXPECT_EQ(stream, recordedVertices->get());
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(stride, 36u);
    IDirect3DIndexBuffer9* boundIndices = nullptr;
    ASSERT_EQ(device->GetIndices(&boundIndices), D3D_OK);
    EXPECT_EQ(boundIndices, recordedIndices->get());
    IDirect3DVertexDeclaration9* boundDeclaration = nullptr;
    ASSERT_EQ(device->GetVertexDeclaration(&boundDeclaration), D3D_OK);
    EXPECT_EQ(boundDeclaration, nativeDeclaration);
    // Each of the three Get calls added a reference, which has to be given back or the objects
    // would outlive their release.
    for (IUnknown* bound : std::vector<IUnknown*>{stream, boundIndices, boundDeclaration})
        if (bound)
            bound->Release();

    gpu->setRenderbuffer(nullptr);
    for (IVidlayResource* buffer : std::vector<IVidlayResource*>{recordedVertices, recordedIndices, otherVertices})
        buffer->release();
    // The test asked for the declaration and so holds its reference; it is no resource of the
    // factory's.
    nativeDeclaration->Release();
}

// The render tree's render targets: the back buffer's size and format,
// bound and given back. A device with one alive cannot be reset: a lost
// device is not recovered.
TEST_F(PlatformGPUTest, RenderTargetHasTheBackBufferSizeAndIsBoundAndUnbound)
{
    std::unique_ptr<IVidlayPixelBuffer> backBuffer(gpu->getBackbuffer());
    Direct3D9Rendertarget::Description description = {static_cast<unsigned>(backBuffer->getWidth()),
                                                      static_cast<unsigned>(backBuffer->getHeight()),
                                                      static_cast<unsigned>(backBuffer->getFormat())};
    IVidlayRendertarget* target = factory->createRendertarget();
    // A render target takes its description through the parameter meant for file data. The pointer
    // is no real IBinaryData, so none of that type's methods may be called on it.
    target->create(reinterpret_cast<IBinaryData*>(&description));
    IDirect3DSurface9* surface = static_cast<Direct3D9Rendertarget*>(target)->getSurface();
    // The handle is the address of the texture pointer, not the texture itself, hence the extra
    // dereference.
    IDirect3DTexture9* texture = *reinterpret_cast<IDirect3DTexture9**>(target->getTextureHandle());
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(texture, nullptr);
    D3DSURFACE_DESC made = {};
    ASSERT_EQ(surface->GetDesc(&made), D3D_OK);
    EXPECT_EQ(made.Width, side);
    EXPECT_EQ(made.Height, side);
    EXPECT_EQ(made.Format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(made.Usage, static_cast<DWORD>(D3DUSAGE_RENDERTARGET));
    EXPECT_EQ(made.Pool, D3DPOOL_DEFAULT);
    // Seven levels are a full chain for a longest side from 64 to 127, as in 64, 32, 16, 8, 4, 2,
    // 1.
    EXPECT_EQ(texture->GetLevelCount(), 7u);

    IDirect3DSurface9* bound = nullptr;
    gpu->SetRendertarget(0, target);
    ASSERT_EQ(device->GetRenderTarget(0, &bound), D3D_OK);
    EXPECT_EQ(bound, surface);
    bound->Release();
    // Direct3D 9 does not accept a null target in slot 0, so the GPU has to answer this by binding
    // the back buffer again.
    IVidlayRendertarget* none = nullptr;
    gpu->SetRendertarget(0, none);
    IDirect3DSurface9* backBufferSurface = nullptr;
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBufferSurface);
    ASSERT_EQ(device->GetRenderTarget(0, &bound), D3D_OK);
    EXPECT_EQ(bound, backBufferSurface);
    bound->Release();
    backBufferSurface->Release();

    // The parameters ask for the size and format the device already has, so that the living target
    // in the default pool is what makes Reset fail. A failed Reset leaves the device unusable
    // until one succeeds, so this comes last.
    D3DPRESENT_PARAMETERS same = {};
    same.BackBufferWidth = side;
    same.BackBufferHeight = side;
    same.BackBufferFormat = D3DFMT_X8R8G8B8;
    same.SwapEffect = D3DSWAPEFFECT_DISCARD;
    same.Windowed = TRUE;
    EXPECT_EQ(device->Reset(&same), D3DERR_INVALIDCALL);
}

TEST_F(PlatformGPUTest, FailedEffectCompilationReportsTheCompilersMessagesExactly)
{
    const std::string text = "technique { pass P { VertexShader = compile vs_9_9 nothing(); } } <";
    ID3DXEffect* direct = nullptr;
    ID3DXBuffer* errors = nullptr;
    // The same text is compiled directly first. The wording differs between platforms, so the
    // expected messages come from the compiler at hand and not from a fixed string.
    const HRESULT result = D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), nullptr, nullptr, 0,
                                            nullptr, &direct, &errors);
    ASSERT_TRUE(FAILED(result));
    ASSERT_NE(errors, nullptr);
    const char* messages = static_cast<const char*>(errors->GetBufferPointer());
    // The messages end at the first null, or at the end of the buffer if it holds none.
    const std::string expected(messages, std::find(messages, messages + errors->GetBufferSize(), '\0'));
    errors->Release();

    // The contents need a writable pointer, so a copy is handed over and the original text stays
    // const.
    std::string file = text;
    YarrimKeel::BinaryData contents;
    contents.setContent(&file[0]);
    contents.setContentSize(file.size());
    // Starts as a pointer that is not null and must not be followed, so a null afterwards shows
    // that the failing call has set it.
    IVidlayEffect* effect = reinterpret_cast<IVidlayEffect*>(0x1);
    CaptureStdout();
    gpu->CreateEffect(&contents, effect);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(out, std::string("Error: ") + DXGetErrorString(result) +
                       " error description: " + DXGetErrorDescription(result) + "\ncompile errors: " + expected +
                       "\ncwd: " + std::filesystem::current_path().string() + "\n");
}

#ifndef _WIN32
// The platform's documentation refuses a windowed device with neither a
// focus window nor a device window, and so the GPU ends the program. Wine
// 8.0 makes such a device: this runs on the stand-in alone.
TEST(Direct3D9ContractDeathTest, GPUWithoutAnActiveWindowEndsTheProgram)
{
    // This style runs the test binary again for the child process, which then goes through this
    // test from its start, instead of forking a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestWindow window;
    // Set once the window exists, so the GPU finds no active window although there is one on the
    // machine.
    YarrimD3D9::StandIn::setActiveWindow(nullptr);
    IDirect3D9* direct3D = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(direct3D, nullptr);
    // The GPU is constructed in the child alone. The message is looked for in the child's error
    // output, and the exit code must be 1.
    EXPECT_EXIT(YarrimVidlay::Direct3D9GPU(direct3D, 64, 64, 0), testing::ExitedWithCode(1), "Creating Device Failed!");
    // The parent carries on after the child's exit and still holds its own Direct3D object.
    direct3D->Release();
}
#endif
