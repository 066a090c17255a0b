/*
 * Drives a Direct3D 9 device through its public calls and checks it in three ways: by return
 * codes, by what StandIn tells of bindings, reference counts and contents, and by the call log.
 * Each test of the fixture starts with a new device, four objects that are created but not bound,
 * and a cleared log. Tests that draw first bind the vertex input and open a scene, because the
 * device refuses to draw without either. References handed out by the device are released by the
 * test that asked for them, and the fixture's own in TearDown.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "StandInFixture.h"
#include "platform/direct3d9/CallLog.h"

using YarrimD3D9::StandIn;

namespace
{

// Position, normal and one three-part texture coordinate are three floats each, so a vertex takes
// 3 * 12 = 36 bytes, the stride used when binding.
const DWORD vertexFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE3(0);

// The offsets 0, 12 and 24 follow the layout of vertexFormat. The last row, with stream 0xFF, is
// the end marker that tells the device where the array stops.
const D3DVERTEXELEMENT9 vertexElements[] = {
    {0, 0, 2, 0, 0, 0}, {0, 12, 2, 0, 3, 0}, {0, 24, 2, 0, 5, 0}, {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0}};

}   // namespace

// A device with a vertex buffer of 20 vertices, an index buffer of 12
// indices, the vertex declaration and a 2D texture.
class DeviceTest : public StandInFixture
{
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        ASSERT_NE(makeDevice(), nullptr);
        // 720 bytes are 20 vertices of 36 bytes. The range tests count on this length exactly.
        ASSERT_EQ(device->CreateVertexBuffer(720, 0, vertexFormat, D3DPOOL_MANAGED, &vertices, nullptr), S_OK);
        // 24 bytes are 12 indices of 2 bytes, the limit that the draw tests probe.
        ASSERT_EQ(device->CreateIndexBuffer(24, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr), S_OK);
        ASSERT_EQ(device->CreateVertexDeclaration(vertexElements, &declaration), S_OK);
        ASSERT_EQ(device->CreateTexture(64, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
        // Lets a test compare the log with just the calls it makes itself.
        clearLog();
    }

    void TearDown() override
    {
        // A pointer is null when SetUp stopped early at a failed assertion, as TearDown still runs
        // then, or when a test has given up its reference and cleared the pointer.
        for (IUnknown* object : std::vector<IUnknown*>{vertices, indices, declaration, texture})
            if (object)
                object->Release();
        StandInFixture::TearDown();
    }

    // The call log test expects these three calls in this order. Results are not checked here, as
    // the calls may also be made while a state block is recording.
    void bindVertexInput()
    {
        device->SetStreamSource(0, vertices, 0, 36);
        device->SetIndices(indices);
        device->SetVertexDeclaration(declaration);
    }

    // This and the three pointers below each own the one reference that creation gave.
    IDirect3DVertexBuffer9* vertices = nullptr;
    IDirect3DIndexBuffer9* indices = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    IDirect3DTexture9* texture = nullptr;
};

TEST_F(DeviceTest, BackBufferHasThePresentationSizeAndFormatAndIsRenderTargetZero)
{
    IDirect3DSurface9* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), S_OK);
    D3DSURFACE_DESC description = {};
    ASSERT_EQ(backBuffer->GetDesc(&description), S_OK);
    EXPECT_EQ(description.Width, 800u);
    EXPECT_EQ(description.Height, 600u);
    EXPECT_EQ(description.Format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(StandIn::renderTarget(device, 0), backBuffer);
    // The device's own reference, render target 0's and the one just handed out.
    EXPECT_EQ(StandIn::references(backBuffer), 3u);
    backBuffer->Release();
    EXPECT_EQ(StandIn::references(backBuffer), 2u);
    // Only back buffer 0 exists, so index 1 is already out of range.
    EXPECT_TRUE(FAILED(device->GetBackBuffer(0, 1, D3DBACKBUFFER_TYPE_MONO, &backBuffer)));
}

TEST_F(DeviceTest, ResetFailsWhileADefaultPoolTextureLivesAndThenUnbindsEverything)
{
    EXPECT_EQ(device->TestCooperativeLevel(), S_OK);
    IDirect3DTexture9* target = nullptr;
    ASSERT_EQ(
        device->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &target, nullptr),
        S_OK);
    D3DPRESENT_PARAMETERS smaller = parameters(320, 200);
    // The render target just made lives in the default pool and blocks the reset. The fixture's
    // managed objects do not: the same reset succeeds below while they are alive.
    EXPECT_EQ(device->Reset(&smaller), D3DERR_INVALIDCALL);
    target->Release();

    bindVertexInput();
    ASSERT_EQ(device->Reset(&smaller), S_OK);
    IDirect3DSurface9* backBuffer = nullptr;
    // Asked for again after the reset, to show that target 0 is bound once more, now at the new
    // size.
    ASSERT_EQ(device->GetRenderTarget(0, &backBuffer), S_OK);
    D3DSURFACE_DESC description = {};
    backBuffer->GetDesc(&description);
    EXPECT_EQ(description.Width, 320u);
    EXPECT_EQ(description.Height, 200u);
    backBuffer->Release();
    // The fixture still holds these three objects, so a null here means that the reset unbound
    // them, not that they died.
    EXPECT_EQ(StandIn::streamSource(device, 0), nullptr);
    EXPECT_EQ(StandIn::indices(device), nullptr);
    EXPECT_EQ(StandIn::vertexDeclaration(device), nullptr);
}

TEST_F(DeviceTest, RenderTargetsAcceptOnlyRenderTargetSurfacesAndTargetZeroCannotBeUnbound)
{
    IDirect3DTexture9* target = nullptr;
    // Halving 256x128 down to 1x1 passes through widths 256, 128, 64, 32, 16, 8, 4, 2 and 1, which
    // makes nine levels.
    ASSERT_EQ(
        device->CreateTexture(256, 128, 0, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &target, nullptr),
        S_OK);
    EXPECT_TRUE(FAILED(
        device->CreateTexture(8, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr)))
        << "render targets live in the default pool";
    EXPECT_EQ(StandIn::textureInfo(target).levels, 9u) << "levels 0 is the full chain down to 1x1";

    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), S_OK);
    EXPECT_EQ(StandIn::references(target), 2u) << "a level surface counts on its texture";
    IDirect3DSurface9* plain = nullptr;
    // The fixture's texture was made without render target usage, so its surface is a valid object
    // that SetRenderTarget must still refuse.
    ASSERT_EQ(texture->GetSurfaceLevel(0, &plain), S_OK);

    EXPECT_EQ(device->SetRenderTarget(1, surface), S_OK);
    EXPECT_EQ(StandIn::renderTarget(device, 1), surface);
    EXPECT_TRUE(FAILED(device->SetRenderTarget(2, plain)));
    EXPECT_TRUE(FAILED(device->SetRenderTarget(0, nullptr)));
    // Targets are numbered 0 to 3, so 4 is the first bad index, even with a proper surface.
    EXPECT_TRUE(FAILED(device->SetRenderTarget(4, surface)));
    // Unlike target 0, the others may be emptied. This also drops the device's hold on the surface
    // before the releases below.
    EXPECT_EQ(device->SetRenderTarget(1, nullptr), S_OK);
    EXPECT_EQ(StandIn::renderTarget(device, 1), nullptr);

    plain->Release();
    surface->Release();
    target->Release();
}

TEST_F(DeviceTest, TextureOfMoreLevelsThanItsChainIsRefused)
{
    IDirect3DTexture9* deep = nullptr;
    // The chain of 16x4 is 16x4, 8x2, 4x1, 2x1 and 1x1, so 5 levels are the most it can have.
    EXPECT_EQ(device->CreateTexture(16, 4, 5, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &deep, nullptr), S_OK);
    ASSERT_NE(deep, nullptr);
    deep->Release();
    // 6 is one too many; 33 and the largest UINT are counts that no chain of 32-bit sizes could
    // reach.
    for (UINT levels : {6u, 33u, 0xFFFFFFFFu})
    {
        IDirect3DTexture9* tooDeep = nullptr;
        EXPECT_EQ(device->CreateTexture(16, 4, levels, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &tooDeep, nullptr),
                  D3DERR_INVALIDCALL)
            << levels << " levels";
        EXPECT_EQ(tooDeep, nullptr);
    }
}

TEST_F(DeviceTest, BoundObjectsStayAliveUntilUnbound)
{
    ASSERT_EQ(device->SetTexture(0, texture), S_OK);
    // Release returns the count that remains: the 1 is the device's own reference from the
    // binding.
    EXPECT_EQ(texture->Release(), 1u);
    IDirect3DTexture9* bound = texture;
    // The fixture's reference is gone, so the pointer is cleared to keep TearDown from releasing
    // it a second time.
    texture = nullptr;
    EXPECT_EQ(StandIn::texture(device, 0), bound);
    EXPECT_EQ(device->SetTexture(0, nullptr), S_OK);
    // Unbinding dropped the last reference. The object is gone by now, and the count reported for
    // its old address is 0.
    EXPECT_EQ(StandIn::references(bound), 0u);
}

TEST_F(DeviceTest, BindingCallsRefuseStrayPointersAndObjectsOfAnotherKind)
{
    // The casts hide the real type from the compiler, so the device itself must find out that an
    // index buffer is no vertex buffer.
    EXPECT_TRUE(FAILED(device->SetStreamSource(0, reinterpret_cast<IDirect3DVertexBuffer9*>(indices), 0, 36)));
    // This is the address of the fixture's pointer variable, so there is no Direct3D object there
    // at all.
    EXPECT_TRUE(FAILED(device->SetTexture(0, reinterpret_cast<IDirect3DBaseTexture9*>(&texture))));
    EXPECT_TRUE(FAILED(device->SetIndices(reinterpret_cast<IDirect3DIndexBuffer9*>(vertices))));
    // Here the objects are right and the number is wrong: 16 is past the last stream, and below
    // past the last texture stage.
    EXPECT_TRUE(FAILED(device->SetStreamSource(16, vertices, 0, 36)));
    EXPECT_TRUE(FAILED(device->SetTexture(16, texture)));
    EXPECT_EQ(StandIn::streamSource(device, 0), nullptr);
    EXPECT_EQ(StandIn::texture(device, 0), nullptr);
}

TEST_F(DeviceTest, RecordedStateBlockReplaysOnlyWhatWasRecorded)
{
    // Bound before recording starts, so it takes effect at once and must not become part of the
    // block.
    device->SetTexture(0, texture);
    ASSERT_EQ(device->BeginStateBlock(), S_OK);
    bindVertexInput();
    IDirect3DStateBlock9* recorded = nullptr;
    ASSERT_EQ(device->EndStateBlock(&recorded), S_OK);
    EXPECT_EQ(StandIn::streamSource(device, 0), nullptr) << "recorded calls are not made";
    EXPECT_EQ(StandIn::indices(device), nullptr);

    // Emptied so that a texture found here after Apply could only have come from the block.
    device->SetTexture(0, nullptr);
    ASSERT_EQ(recorded->Apply(), S_OK);
    // The stride is recorded along with the buffer, so replaying has to bring back both.
    UINT stride = 0;
    EXPECT_EQ(StandIn::streamSource(device, 0, &stride), vertices);
    EXPECT_EQ(stride, 36u);
    EXPECT_EQ(StandIn::indices(device), indices);
    EXPECT_EQ(StandIn::vertexDeclaration(device), declaration);
    EXPECT_EQ(StandIn::texture(device, 0), nullptr) << "the texture was not recorded";
    recorded->Release();
}

TEST_F(DeviceTest, WholeStateBlockCapturesEveryBindingIncludingEmptyOnes)
{
    IDirect3DStateBlock9* whole = nullptr;
    // Captured while nothing is bound. Applying it must therefore empty the bindings made below,
    // not skip them as having no value.
    ASSERT_EQ(device->CreateStateBlock(D3DSBT_ALL, &whole), S_OK);
    bindVertexInput();
    device->SetTexture(3, texture);
    whole->Apply();
    EXPECT_EQ(StandIn::streamSource(device, 0), nullptr);
    EXPECT_EQ(StandIn::indices(device), nullptr);
    EXPECT_EQ(StandIn::texture(device, 3), nullptr);
    whole->Release();
}

TEST_F(DeviceTest, StateBlockCallsOutOfOrderFail)
{
    IDirect3DStateBlock9* block = nullptr;
    EXPECT_TRUE(FAILED(device->EndStateBlock(&block)));
    ASSERT_EQ(device->BeginStateBlock(), S_OK);
    EXPECT_TRUE(FAILED(device->BeginStateBlock()));
    EXPECT_TRUE(FAILED(device->CreateStateBlock(D3DSBT_ALL, &block)));
    // The two refused calls did not disturb the recording, which can still be ended normally.
    ASSERT_EQ(device->EndStateBlock(&block), S_OK);
    block->Release();
}

TEST_F(DeviceTest, BuffersLockWithinTheirLength)
{
    void* data = nullptr;
    // One byte more than the 720 of the buffer; the next line passes the end by one byte too, as
    // 700 + 21 = 721, while 700 + 20 just fits.
    EXPECT_TRUE(FAILED(vertices->Lock(0, 721, &data, 0)));
    EXPECT_TRUE(FAILED(vertices->Lock(700, 21, &data, 0)));
    ASSERT_EQ(vertices->Lock(700, 20, &data, 0), S_OK);
    // A size of 0 asks for the whole buffer and is valid in itself, so only the lock already held
    // can make it fail.
    EXPECT_TRUE(FAILED(vertices->Lock(0, 0, &data, 0))) << "locked twice";
    std::memset(data, 0xAB, 20);
    ASSERT_EQ(vertices->Unlock(), S_OK);
    EXPECT_TRUE(FAILED(vertices->Unlock()));

    std::vector<unsigned char> contents = StandIn::bufferContents(vertices);
    ASSERT_EQ(contents.size(), 720u);
    // Bytes 699 and 700 lie on either side of the locked offset, which shows that the pointer from
    // Lock began exactly at 700.
    EXPECT_EQ(contents[699], 0);
    EXPECT_EQ(contents[700], 0xAB);
    EXPECT_EQ(contents[719], 0xAB);
    EXPECT_TRUE(FAILED(device->CreateVertexBuffer(0, 0, vertexFormat, D3DPOOL_MANAGED, &vertices, nullptr)));
}

TEST_F(DeviceTest, DeclarationKeepsItsElementsUpToTheEndMarker)
{
    std::vector<D3DVERTEXELEMENT9> elements = StandIn::declarationElements(declaration);
    // Four rows went in; the end marker is not counted as an element.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].Offset, 12);
    EXPECT_EQ(elements[2].Usage, 5);
}

struct DrawCase
{
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    D3DPRIMITIVETYPE type;
    UINT primitives;
    // Whether the draw is expected to succeed.
    bool fits;
};

// Adds the parameter to the fixture, so each case gets its own new device and 12-index buffer.
class DrawRangeTest : public DeviceTest, public ::testing::WithParamInterface<DrawCase>
{
};

TEST_P(DrawRangeTest, DrawsOnlyWithinTheBoundIndexBuffer)
{
    // Input and scene are both in place, so only the primitive count can make the draw fail.
    bindVertexInput();
    device->BeginScene();
    HRESULT result = device->DrawIndexedPrimitive(GetParam().type, 0, 0, 20, 0, GetParam().primitives);
    EXPECT_EQ(SUCCEEDED(result), GetParam().fits);
    device->EndScene();
}

// The index buffer holds 12 16-bit indices.
INSTANTIATE_TEST_SUITE_P(IndexCounts, DrawRangeTest,
                         ::testing::Values(DrawCase{"FourTriangles", D3DPT_TRIANGLELIST, 4, true},
                                           DrawCase{"FiveTriangles", D3DPT_TRIANGLELIST, 5, false},
                                           DrawCase{"SixLines", D3DPT_LINELIST, 6, true},
                                           DrawCase{"SevenLines", D3DPT_LINELIST, 7, false},
                                           DrawCase{"TwelvePoints", D3DPT_POINTLIST, 12, true},
                                           DrawCase{"ThirteenPoints", D3DPT_POINTLIST, 13, false},
                                           DrawCase{"NoPrimitives", D3DPT_TRIANGLELIST, 0, false}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(DeviceTest, DrawingNeedsASceneAndTheVertexInput)
{
    device->BeginScene();
    // The scene is open, so it is the missing vertex input that makes this fail.
    EXPECT_TRUE(FAILED(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 20, 0, 1)));
    bindVertexInput();
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 20, 0, 1), S_OK);
    EXPECT_TRUE(FAILED(device->Present(nullptr, nullptr, nullptr, nullptr))) << "presenting inside the scene";
    EXPECT_TRUE(FAILED(device->BeginScene()));
    device->EndScene();
    // The input is still bound from above; now only the closed scene stands in the way.
    EXPECT_TRUE(FAILED(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 20, 0, 1)));
    EXPECT_TRUE(FAILED(device->EndScene()));
}

TEST_F(DeviceTest, CallLogNamesEveryCallWithItsArgumentsAndMarksFailures)
{
    // The three flags are 1, 2 and 4, logged together as 7.
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0x00FF0000, 1.0f, 0);
    device->BeginScene();
    bindVertexInput();
    device->SetTexture(0, texture);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 20, 0, 4);
    device->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);
    // No scene is open any more. The refused call is still logged, with the mark that tells it
    // from the good one.
    device->EndScene();

    // Objects appear by label and the triangle list by its number, 4. Present adds no arguments to
    // its entry.
    std::vector<std::string> expected = {"Clear 0 null 7 0x00FF0000 1 0",
                                         "BeginScene",
                                         "SetStreamSource 0 " + label(vertices) + " 0 36",
                                         "SetIndices " + label(indices),
                                         "SetVertexDeclaration " + label(declaration),
                                         "SetTexture 0 " + label(texture),
                                         "DrawIndexedPrimitive 4 0 0 20 0 4",
                                         "EndScene",
                                         "Present",
                                         "EndScene (failed)"};
    EXPECT_EQ(log(), expected);
}

TEST_F(DeviceTest, CallLogInMemoryKeepsOnlyTheLatestCalls)
{
    // A frame of a long run: more calls than the log keeps.
    const std::size_t frames = 3 * YarrimD3D9::CallLog::keptBytes / 20;
    // Each frame logs 10 + 8 = 18 characters, so the loop produces about 2.7 times what the log
    // may keep and the oldest entries must go.
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        device->BeginScene();
        device->EndScene();
    }
    device->Present(nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> kept = log();
    std::size_t bytes = 0;
    for (const std::string& line : kept)
        bytes += line.size();
    EXPECT_LE(bytes, YarrimD3D9::CallLog::keptBytes);
    // Entries are dropped whole, and the longest has 10 characters, so a log that drops no more
    // than it must stays within 20 of the limit.
    EXPECT_GT(bytes, YarrimD3D9::CallLog::keptBytes - 20) << "the log keeps as much as it may";
    // Stops the test here if fewer than three entries are left, since the comparison below steps
    // back three from the end.
    ASSERT_GE(kept.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"BeginScene", "EndScene", "Present"}),
              std::vector<std::string>(kept.end() - 3, kept.end()));
    // After the overflow the log must also clear fully and take new calls as usual.
    clearLog();
    device->BeginScene();
    EXPECT_EQ(std::vector<std::string>{"BeginScene"}, log());
}

TEST_F(DeviceTest, CallLogIsMirroredToTheFileNamedByTheEnvironment)
{
    std::string path = ::testing::TempDir() + "d3d9-standin-log.txt";
    // A file left by an earlier run could otherwise add its lines to this one's.
    std::remove(path.c_str());
    // Has to be set before CreateDevice, since the variable is removed again before the first
    // logged call and the file still receives it. So the path is taken when the device is made,
    // and later devices are not affected.
    setenv("YARRIM_D3D9_STANDIN_LOG", path.c_str(), 1);
    IDirect3DDevice9* mirrored = nullptr;
    D3DPRESENT_PARAMETERS present = parameters();
    ASSERT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, GetActiveWindow(), 0, &present, &mirrored), S_OK);
    unsetenv("YARRIM_D3D9_STANDIN_LOG");
    mirrored->BeginScene();
    mirrored->EndScene();
    // With the file in use, the log in memory stays empty.
    EXPECT_TRUE(YarrimD3D9::StandIn::callLog(mirrored).empty());
    // The device is let go before the file is read, so that nothing it still had to write is
    // missed.
    mirrored->Release();

    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"BeginScene", "EndScene"}));
}
