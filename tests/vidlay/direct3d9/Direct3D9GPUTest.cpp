#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "vidlay/IVidlayPixelBuffer.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"
#include "vidlay/direct3d9/StandInGPUTest.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;
using YarrimD3D9::DeviceAttemptScript;
using YarrimD3D9::StandIn;

namespace
{

// The two sets differ just in where vertices are processed; both ask for a device that several
// threads may use.
const DWORD hardware = D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED;
const DWORD software = D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED;

struct Attempt
{
    D3DDEVTYPE type;
    DWORD flags;
};

// One scripted course of device creation: what each attempt is made to return, and what the
// constructor is expected to try and print as a result.
struct FallbackCase
{
    const char* name;
    // One entry per attempt, in order: the result code and the pixel shader version the device
    // then reports.
    std::vector<DeviceAttemptScript> outcomes;
    std::vector<Attempt> attempts;
    // Counts attempts that returned an error. A device that was created but then rejected for its
    // shader version does not count.
    int failuresOnStandardError;
    std::string out;
};

// The pieces of what device creation prints, in the order they may come.
const std::string creating = "Creating Device!\nCreating Device now\n\n";
// Printed both when the attempt fails and when the device is made but lacks pixel shader 3.0.
const std::string hardwareFailed = "Creating Device(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING) FAILED\n\n"
                                   "HARDWARE_VERTEXPROCESSING is not supported!\n"
                                   "Trying SOFTWARE_VERTEXPROCESSING next\n";
const std::string halFailed = "Couldn't create D3DDEVTYPE_HAL Device!\nTrying D3DDEVTYPE_REF next\n";
const std::string checkingCaps = "Checking Caps\n\n";
const std::string created = "Device Created:\n\nCreating Device done!\n";

// The missing space before "DevType" and the missing line break before "Creating" belong to the
// expected text, as the output is compared character by character.
std::string attemptMade(int type)
{
    return "Creating Device - Monitor:0DevType: " + std::to_string(type) + "Creating Device done\n\n";
}

// The error description takes the place of "Creating Device done", and one line break ends it
// instead of two.
std::string attemptFailed(int type, HRESULT result)
{
    return "Creating Device - Monitor:0DevType: " + std::to_string(type) + DXGetErrorDescription(result) + "\n";
}

// At the end every device, rejected ones included, must be gone.
class DeviceFallbackTest : public StandInFixture, public ::testing::WithParamInterface<FallbackCase>
{
};

TEST_P(DeviceFallbackTest, TriesHardwareThenSoftwareThenTheReferenceDevice)
{
    // Must come before the GPU is built, because the constructor makes all the attempts.
    StandIn::scriptDeviceAttempts(GetParam().outcomes);
    // An arbitrary value that is compared and not used as a window; each attempt has to pass the
    // active window on as its focus window.
    HWND active = reinterpret_cast<HWND>(0x42);
    StandIn::setActiveWindow(active);
    CaptureStdout();
    CaptureStderr();
    auto gpu = std::make_unique<Direct3D9GPU>(direct3D, 1024, 768, 0);
    const std::string errors = GetCapturedStderr();
    const std::string out = GetCapturedStdout();

    const auto& made = StandIn::deviceAttempts();
    // Fatal, because the loop below reads both lists with the same index.
    ASSERT_EQ(GetParam().attempts.size(), made.size()) << out;
    for (std::size_t i = 0; i < made.size(); ++i)
    {
        EXPECT_EQ(GetParam().attempts[i].type, made[i].type) << "attempt " << i;
        EXPECT_EQ(GetParam().attempts[i].flags, made[i].behaviourFlags) << "attempt " << i;
        EXPECT_EQ(active, made[i].focusWindow);
    }
    // getDevice returns the address of the device pointer, so it takes one dereference to reach
    // the device and a second to call it.
    ASSERT_NE(nullptr, *gpu->getDevice());
    D3DCAPS9 caps = {};
    (*gpu->getDevice())->GetDeviceCaps(&caps);
    // The caps come from the device in use, which shows that a rejected one was not kept.
    EXPECT_EQ(GetParam().attempts.back().type, caps.DeviceType) << "the device kept is the last one made";

    std::size_t failures = 0;
    // Moves on by one character after each hit, so the loop ends once no further message is found.
    for (std::size_t at = errors.find("Creating Device Failed!\n"); at != std::string::npos;
         at = errors.find("Creating Device Failed!\n", at + 1))
        ++failures;
    EXPECT_EQ(static_cast<std::size_t>(GetParam().failuresOnStandardError), failures) << errors;
    EXPECT_EQ(GetParam().out, out);
}

// In the second case the hardware attempt succeeds but reports shader 2.0, so the device is
// rejected without an error line and software is tried. In the third case software is rejected the
// same way, and the reference device is accepted with version 0, with no "Checking Caps" in its
// output. In the fourth case the first two attempts return errors, which gives two messages on
// standard error and no caps check for them.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DeviceFallbackTest,
    ::testing::Values(FallbackCase{"HardwareWithPixelShader3",
                                   {{S_OK, D3DPS_VERSION(3, 0)}},
                                   {{D3DDEVTYPE_HAL, hardware}},
                                   0,
                                   creating + attemptMade(1) + checkingCaps + created},
                      FallbackCase{"HardwareWithPixelShader2ThenSoftware",
                                   {{S_OK, D3DPS_VERSION(2, 0)}, {S_OK, D3DPS_VERSION(3, 0)}},
                                   {{D3DDEVTYPE_HAL, hardware}, {D3DDEVTYPE_HAL, software}},
                                   0,
                                   creating + attemptMade(1) + checkingCaps + hardwareFailed + attemptMade(1) +
                                       checkingCaps + created},
                      FallbackCase{"ReferenceTakenWithoutTheCapabilityTest",
                                   {{S_OK, D3DPS_VERSION(2, 0)}, {S_OK, D3DPS_VERSION(2, 0)}, {S_OK, 0}},
                                   {{D3DDEVTYPE_HAL, hardware}, {D3DDEVTYPE_HAL, software}, {D3DDEVTYPE_REF, software}},
                                   0,
                                   creating + attemptMade(1) + checkingCaps + hardwareFailed + attemptMade(1) +
                                       checkingCaps + halFailed + attemptMade(2) + created},
                      FallbackCase{"FailedAttemptsThenReference",
                                   {{D3DERR_NOTAVAILABLE, 0}, {D3DERR_INVALIDCALL, 0}, {S_OK, 0}},
                                   {{D3DDEVTYPE_HAL, hardware}, {D3DDEVTYPE_HAL, software}, {D3DDEVTYPE_REF, software}},
                                   2,
                                   creating + attemptFailed(1, D3DERR_NOTAVAILABLE) + hardwareFailed +
                                       attemptFailed(1, D3DERR_INVALIDCALL) + halFailed + attemptMade(2) + created},
                      FallbackCase{"FailedHardwareThenSoftware",
                                   {{D3DERR_NOTAVAILABLE, 0}, {S_OK, D3DPS_VERSION(3, 0)}},
                                   {{D3DDEVTYPE_HAL, hardware}, {D3DDEVTYPE_HAL, software}},
                                   1,
                                   creating + attemptFailed(1, D3DERR_NOTAVAILABLE) + hardwareFailed + attemptMade(1) +
                                       checkingCaps + created}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

using DeviceCreationTest = StandInFixture;

TEST_F(DeviceCreationTest, HardwareDeviceWithPixelShader3PrintsTheCreationLines)
{
    CaptureStdout();
    {
        // The inner scope destroys the GPU while output is still captured, so anything printed on
        // destruction would fail the comparison too.
        Direct3D9GPU gpu(direct3D, 640, 480, 0);
    }
    // Written out in full instead of using the shared pieces, so a mistake in those pieces cannot
    // hide here.
    EXPECT_EQ("Creating Device!\n"
              "Creating Device now\n\n"
              "Creating Device - Monitor:0DevType: 1Creating Device done\n\n"
              "Checking Caps\n\n"
              "Device Created:\n\n"
              "Creating Device done!\n",
              GetCapturedStdout());
}

TEST_F(DeviceCreationTest, FailedAttemptPrintsTheErrorDescriptionAfterTheAttemptLine)
{
    // Scripts the first attempt alone. The search below covers the text up to the switch to
    // software and leaves the later attempts open.
    StandIn::scriptDeviceAttempts({{D3DERR_NOTAVAILABLE, 0}});
    CaptureStdout();
    {
        Direct3D9GPU gpu(direct3D, 640, 480, 0);
    }
    const std::string out = GetCapturedStdout();
    const std::string expected = std::string("Creating Device - Monitor:0DevType: 1") +
                                 DXGetErrorDescription(D3DERR_NOTAVAILABLE) +
                                 "\nCreating Device(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING) FAILED\n\n"
                                 "HARDWARE_VERTEXPROCESSING is not supported!\nTrying SOFTWARE_VERTEXPROCESSING next\n";
    EXPECT_NE(std::string::npos, out.find(expected)) << out;
}

TEST(DeviceCreationDeathTest, NoDeviceAtAllEndsTheProcessWithCode1)
{
    // The child process starts the test program afresh and does not continue from a fork of this
    // one, which may have other threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            StandIn::enable();
            StandIn::reset();
            StandIn::scriptDeviceAttempts(
                {{D3DERR_NOTAVAILABLE, 0}, {D3DERR_NOTAVAILABLE, 0}, {D3DERR_NOTAVAILABLE, 0}});
            IDirect3D9* direct3D = Direct3DCreate9(D3D_SDK_VERSION);
            Direct3D9GPU gpu(direct3D, 640, 480, 0);
        },
        ::testing::ExitedWithCode(1),
        "Couldn't create D3DDEVTYPE_HAL Device!\nTrying D3DDEVTYPE_REF next\n"
        ".*Couldn't create a Device!\nClosing application\n$");
}

}   // namespace

class Direct3D9GPUTest : public StandInGPUTest
{
};

TEST_F(Direct3D9GPUTest, PresentationParametersAreFixed)
{
    // The last attempt is the one whose device is in use.
    const D3DPRESENT_PARAMETERS& used = StandIn::deviceAttempts().back().parameters;
    EXPECT_EQ(800u, used.BackBufferWidth);
    EXPECT_EQ(600u, used.BackBufferHeight);
    EXPECT_EQ(D3DFMT_X8R8G8B8, used.BackBufferFormat);
    // Direct3D 9 treats a back buffer count of 0 as 1.
    EXPECT_EQ(0u, used.BackBufferCount);
    EXPECT_EQ(D3DMULTISAMPLE_NONE, used.MultiSampleType);
    EXPECT_EQ(D3DSWAPEFFECT_DISCARD, used.SwapEffect);
    // Without a device window, Direct3D 9 presents to the focus window.
    EXPECT_EQ(nullptr, used.hDeviceWindow);
    EXPECT_EQ(TRUE, used.Windowed);
    EXPECT_EQ(TRUE, used.EnableAutoDepthStencil);
    EXPECT_EQ(D3DFMT_D24S8, used.AutoDepthStencilFormat);
    EXPECT_EQ(0u, used.FullScreen_RefreshRateInHz);
    EXPECT_EQ(0u, used.PresentationInterval);
    EXPECT_EQ(800u, gpu->getRenderWidth());
    EXPECT_EQ(600u, gpu->getRenderHeight());
}

TEST_F(Direct3D9GPUTest, FrameCallsMapOntoTheDevice)
{
    // The 12345 must not reach the device: the logged flags are a fixed 7, whatever is passed in
    // its place.
    gpu->Clear(0, 12345, 0, 1.0f, 0);
    gpu->BeginScene();
    gpu->EndScene();
    gpu->Present();
    EXPECT_EQ((std::vector<std::string>{"Clear 0 null 7 0x00000000 1 0", "BeginScene", "EndScene", "Present"}), log());
}

struct PrimitiveCase
{
    const char* name;
    unsigned int indexCount;
    const char* draw;
};

class PrimitiveCountTest : public Direct3D9GPUTest, public ::testing::WithParamInterface<PrimitiveCase>
{
};

TEST_P(PrimitiveCountTest, CountsPrimitivesFromTheIndices)
{
    // Has 12 indices, more than the 7 that are drawn at most, so the draws stay inside the buffer.
    RecordedRenderable shape(gpu, nullptr, 5, 12);
    // Binds the buffers and the vertex declaration that an indexed draw reads from. The log is
    // cleared afterwards, so that the draw is its one entry.
    gpu->setRenderbuffer(shape.renderbuffer);
    gpu->BeginScene();
    clearLog();
    const unsigned int indexCount = GetParam().indexCount;
    VidlaySurface surface;
    surface.indexCount = indexCount;
    surface.vertexCount = 5;
    VidlayLine line;
    line.indexCount = indexCount;
    line.vertexCount = 5;
    VidlayPoint points;
    points.indexCount = indexCount;
    points.vertexCount = 5;
    const std::string kind = GetParam().name;
    // The start of the case name selects the draw method, so a new case must begin with Surface or
    // Line; any other name draws points.
    if (kind.find("Surface") == 0)
        gpu->drawSurface(&surface);
    else if (kind.find("Line") == 0)
        gpu->drawLine(&line);
    else
        gpu->drawPoints(&points);
    EXPECT_EQ(std::vector<std::string>{GetParam().draw}, log());
    gpu->EndScene();
}

// The last number logged is the primitive count, rounded down: 7 indices give 7 / 3 = 2 triangles,
// 7 / 2 = 3 lines or 7 points, and the spare index is left out. Names become part of the test
// names, so they may hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(SevenAndSixIndices, PrimitiveCountTest,
                         ::testing::Values(PrimitiveCase{"SurfaceOf7", 7, "DrawIndexedPrimitive 4 0 0 5 0 2"},
                                           PrimitiveCase{"LineOf7", 7, "DrawIndexedPrimitive 2 0 0 5 0 3"},
                                           PrimitiveCase{"PointsOf7", 7, "DrawIndexedPrimitive 1 0 0 5 0 7"},
                                           PrimitiveCase{"SurfaceOf6", 6, "DrawIndexedPrimitive 4 0 0 5 0 2"},
                                           PrimitiveCase{"LineOf6", 6, "DrawIndexedPrimitive 2 0 0 5 0 3"}),
                         [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

TEST_F(Direct3D9GPUTest, BackbufferIsANewDescriptionPerCallAndKeepsNoReference)
{
    IDirect3DSurface9* backBuffer = StandIn::renderTarget(device, 0);
    // Fetching a back buffer from Direct3D 9 adds a reference, so a count that has grown below
    // would mean it was not given back.
    const ULONG references = StandIn::references(backBuffer);
    // The caller owns the returned description and has to delete it.
    std::unique_ptr<IVidlayPixelBuffer> first(gpu->getBackbuffer());
    std::unique_ptr<IVidlayPixelBuffer> second(gpu->getBackbuffer());
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(800u, first->getWidth());
    EXPECT_EQ(600u, first->getHeight());
    EXPECT_EQ(static_cast<unsigned long>(D3DFMT_X8R8G8B8), first->getFormat());
    EXPECT_EQ(references, StandIn::references(backBuffer));
    // Deleting a description must not release the surface either, since it holds no reference to
    // it.
    first.reset();
    EXPECT_EQ(references, StandIn::references(backBuffer));
    EXPECT_EQ(backBuffer, StandIn::renderTarget(device, 0));
}

TEST_F(Direct3D9GPUTest, VersionInfoAndFactory)
{
    EXPECT_EQ("9_3", gpu->getDetailedVersion());
    EXPECT_EQ(nullptr, gpu->getInfo());
    EXPECT_EQ(factory, gpu->getResourceFactory());
    // Keeps the lines printed while the second device is created out of the test output.
    CaptureStdout();
    // Built directly, without being given a factory, so it has none to return.
    Direct3D9GPU bare(direct3D, 640, 480, 0);
    GetCapturedStdout();
    EXPECT_EQ(nullptr, bare.getResourceFactory());
}

TEST_F(Direct3D9GPUTest, BindingsReachTheDeviceAndNullUnbinds)
{
    RecordedRenderable shape(gpu, nullptr, 4, 6);
    IVidlayTexture* colorMap = texture();
    gpu->SetVertexBuffer(shape.vertices);
    gpu->SetIndexBuffer(shape.indices);
    gpu->SetVertexDeclartion(shape.declaration);
    gpu->SetTexture(2, colorMap);
    UINT stride = 0;
    EXPECT_EQ(shape.vertices->get(), StandIn::streamSource(device, 0, &stride));
    // The stride is the size of one vertex, 3 * 12 = 36 bytes.
    EXPECT_EQ(36u, stride);
    EXPECT_EQ(shape.indices->get(), StandIn::indices(device));
    // The declaration pointer is the native object under another type, so it is compared directly,
    // whereas buffers and textures are wrappers and go through get().
    EXPECT_EQ(static_cast<void*>(shape.declaration), StandIn::vertexDeclaration(device));
    EXPECT_EQ(colorMap->get(), StandIn::texture(device, 2));

    gpu->SetTexture(2, nullptr);
    gpu->SetVertexBuffer(nullptr);
    gpu->SetIndexBuffer(nullptr);
    EXPECT_EQ(nullptr, StandIn::texture(device, 2));
    EXPECT_EQ(nullptr, StandIn::streamSource(device, 0));
    EXPECT_EQ(nullptr, StandIn::indices(device));

    // Binds the declaration again right before the render buffer is removed, so the null below can
    // only come from that removal.
    gpu->SetVertexDeclartion(shape.declaration);
    gpu->setRenderbuffer(nullptr);
    EXPECT_EQ(nullptr, StandIn::vertexDeclaration(device)) << "no render buffer, no vertex input";
}

TEST_F(Direct3D9GPUTest, RendertargetBindsItsSurfaceAndNullFallsBackToTheBackBuffer)
{
    // Read before any other target is bound, as the value expected back in slot 0 at the end.
    IDirect3DSurface9* backBuffer = StandIn::renderTarget(device, 0);
    IVidlayRendertarget* target = factory->createRendertarget();
    Direct3D9Rendertarget::Description description = {128, 64, D3DFMT_X8R8G8B8};
    target->create(reinterpret_cast<YarrimKeel::IBinaryData*>(&description));
    IDirect3DSurface9* surface = static_cast<Direct3D9Rendertarget*>(target)->getSurface();

    gpu->SetRendertarget(1, target);
    EXPECT_EQ(surface, StandIn::renderTarget(device, 1));
    gpu->SetRendertarget(0, target);
    EXPECT_EQ(surface, StandIn::renderTarget(device, 0));

    // SetRendertarget takes a reference to a pointer, so a plain nullptr cannot be passed and a
    // variable is needed.
    IVidlayRendertarget* none = nullptr;
    gpu->SetRendertarget(1, none);
    EXPECT_EQ(nullptr, StandIn::renderTarget(device, 1));
    // Direct3D 9 does not allow slot 0 to be empty, so null there brings the back buffer back,
    // while the other slots are really cleared.
    gpu->SetRendertarget(0, none);
    EXPECT_EQ(backBuffer, StandIn::renderTarget(device, 0));
}

TEST_F(Direct3D9GPUTest, VertexDeclarationGetsTheTableUnchanged)
{
    // The second element has values unlike the defaults in nearly every field, so a swapped or
    // dropped field would show. The end marker is needed to stop the reading but is not reported
    // back: three entries here, two below.
    const _VidlayVERTEXELEMENT elements[] = {{0, 0, 2, 0, 0, 0}, {1, 8, 1, 0, 5, 2}, {0xFF, 0, 17, 0, 0, 0}};
    IVidlayVertexDeclaration* declaration = nullptr;
    gpu->CreateVertexDeclaration(elements, declaration);
    ASSERT_NE(nullptr, declaration);
    std::vector<D3DVERTEXELEMENT9> made =
        StandIn::declarationElements(reinterpret_cast<IDirect3DVertexDeclaration9*>(declaration));
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(1, made[1].Stream);
    EXPECT_EQ(8, made[1].Offset);
    EXPECT_EQ(1, made[1].Type);
    EXPECT_EQ(5, made[1].Usage);
    EXPECT_EQ(2, made[1].UsageIndex);
    // The caller holds the one reference to the new declaration and has to release it through its
    // native type.
    reinterpret_cast<IDirect3DVertexDeclaration9*>(declaration)->Release();
}

TEST_F(Direct3D9GPUTest, FailedEffectCompilationPrintsThreeLinesAndLeavesNoEffect)
{
    std::string text = "<effect><pass/></effect>";
    YarrimKeel::BinaryData file;
    file.setContent(&text[0]);
    file.setContentSize(text.size());
    // Starts as a pointer that is not null, to prove that a failed compilation sets it to null and
    // does not just leave it alone.
    IVidlayEffect* effect = reinterpret_cast<IVidlayEffect*>(0x1);
    CaptureStdout();
    gpu->CreateEffect(&file, effect);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(nullptr, effect);

    // The last printed line holds the working directory, which varies between runs and has to be
    // read here.
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof(cwd)));
    EXPECT_EQ(std::string("Error: E_FAIL error description: ") + DXGetErrorDescription(E_FAIL) +
                  "\ncompile errors: memory(1,1): error: expected a declaration, found '<'\ncwd: " + cwd + "\n",
              out);
}

TEST_F(Direct3D9GPUTest, EffectCompilationPrintsNothingWhenItSucceeds)
{
    std::string text = "float4x4 matWorld; technique T { pass P { } }";
    YarrimKeel::BinaryData file;
    file.setContent(&text[0]);
    file.setContentSize(text.size());
    IVidlayEffect* effect = nullptr;
    CaptureStdout();
    gpu->CreateEffect(&file, effect);
    // The output must be entirely empty, so warnings or progress lines would fail as well.
    EXPECT_EQ("", GetCapturedStdout());
    ASSERT_NE(nullptr, effect);
    // The result is the native D3DX effect under the library's type, and its reference belongs to
    // the caller.
    reinterpret_cast<ID3DXEffect*>(effect)->Release();
}
