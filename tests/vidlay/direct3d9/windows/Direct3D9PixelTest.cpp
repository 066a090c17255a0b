// What the Direct3D 9 back-end draws, read back by pixel from Windows'
// Direct3D 9; the stand-in draws nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "diskward/FileHandler.h"
#include "foundation/keel/IBinaryData.h"
#include "tests/vidlay/direct3d9/contract/PlatformGPUTest.h"
#include "vidlay/Vidlay.h"
#include "vidlay/VidlayINFOS.h"
#include "vidlay/VidlaySurface.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace
{
// The texels or pixels of a lockable surface, as X8R8G8B8 or A8R8G8B8
// words, row by row.
std::vector<DWORD> wordsOf(IDirect3DSurface9* surface)
{
    // The copy takes 4 bytes a pixel, so the surface must have a 32-bit format. A failed lock
    // gives an empty vector, which callers notice by its size.
    D3DSURFACE_DESC description = {};
    surface->GetDesc(&description);
    std::vector<DWORD> words(description.Width * description.Height);
    D3DLOCKED_RECT locked = {};
    if (FAILED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
        return {};
    // Goes row by row because Pitch, the distance between rows in bytes, may be larger than Width
    // * 4, while words has no gaps.
    for (UINT y = 0; y < description.Height; ++y)
        std::memcpy(&words[y * description.Width], static_cast<const char*>(locked.pBits) + y * locked.Pitch,
                    description.Width * 4);
    surface->UnlockRect();
    return words;
}
}

class Direct3D9PixelTest : public PlatformGPUTest
{
protected:
    // Where pixels differ from expected, the first few of them; empty when
    // they are the same.
    static std::string differences(const std::vector<DWORD>& pixels, const std::vector<DWORD>& expected)
    {
        // Also catches a failed read: an empty vector is reported as 0 pixels read, 4096 expected,
        // and never passes as equal.
        if (pixels.size() != expected.size())
            return std::to_string(pixels.size()) + " pixels read, " + std::to_string(expected.size()) + " expected";
        std::ostringstream found;
        unsigned named = 0;
        for (std::size_t i = 0; i < pixels.size() && named < 4; ++i)
            if (pixels[i] != expected[i])
            {
                // The stream stays in hex after the last colour, so std::dec is needed again for
                // the coordinates. Index 130 is named (2,2), as 130 % 64 and 130 / 64 are both 2.
                found << std::dec << "(" << i % side << "," << i / side << ") is " << std::hex << pixels[i] << ", not "
                      << expected[i] << "; ";
                ++named;
            }
        return found.str();
    }

    // The back buffer's pixels, copied to system memory.
    std::vector<DWORD> backBufferPixels()
    {
        // GetBackBuffer adds a reference, which has to be released below like the copy. The
        // pointers start as null so that a failed call is skipped and the result stays empty.
        IDirect3DSurface9* backBuffer = nullptr;
        device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
        IDirect3DSurface9* copy = nullptr;
        // GetRenderTargetData needs a system memory surface of the same size and format as the
        // render target, so side and X8R8G8B8 must match the back buffer.
        device->CreateOffscreenPlainSurface(side, side, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr);
        std::vector<DWORD> pixels;
        if (backBuffer && copy && SUCCEEDED(device->GetRenderTargetData(backBuffer, copy)))
            pixels = wordsOf(copy);
        if (copy)
            copy->Release();
        if (backBuffer)
            backBuffer->Release();
        // The top byte of X8R8G8B8 carries no meaning, so it is cleared; expected values must have
        // it cleared too.
        for (DWORD& pixel : pixels)
            pixel &= 0xFFFFFF;
        return pixels;
    }
};

TEST_F(Direct3D9PixelTest, ClearFillsTheBackBufferWithTheColour)
{
    // The alpha byte is masked off for the comparison: 0xFF336699 is expected as 0x336699. Its
    // three channels differ, so swapped channels would show.
    for (DWORD colour : {0xFF336699u, 0xFF000000u, 0xFFFFFFFFu})
    {
        gpu->Clear(0, 0, colour, 1.0f, 0);
        EXPECT_EQ(differences(backBufferPixels(), std::vector<DWORD>(side * side, colour & 0xFFFFFF)), "");
    }
}

// The checker texture over the whole back buffer, one texel to a pixel,
// drawn as the models draw: its vertex input replayed from a render
// buffer, its surface drawn with 16-bit indices.
TEST_F(Direct3D9PixelTest, TexturedQuadShowsEveryTexelOfItsTexture)
{
    YarrimKeel::IBinaryData* file = nullptr;
    CaptureStdout();
    ASSERT_TRUE(YarrimDiskward::FileHandler::getInstance().load(YARRIM_RESOURCES "/textures/checker.dds", file));
    GetCapturedStdout();
    IVidlayTexture* texture = factory->createTexture2D();
    texture->create(file);
    delete file;
    IDirect3DTexture9* native = static_cast<IDirect3DTexture9*>(static_cast<IUnknown*>(texture->get()));
    ASSERT_NE(native, nullptr);
    IDirect3DSurface9* top = nullptr;
    native->GetSurfaceLevel(0, &top);
    // The expected picture is read from the loaded texture, not from the file, so this test checks
    // the drawing and not the loading.
    std::vector<DWORD> texels = wordsOf(top);
    top->Release();
    // One texel to a pixel holds only if the top level is 64 x 64, as the back buffer is.
    ASSERT_EQ(texels.size(), side * side);
    for (DWORD& texel : texels)
        texel &= 0xFFFFFF;

    // Clip space is the screen: corners at -1 and 1, texture corners at 0 and 1.
    const float vertices[4][9] = {{-1, 1, 0.5f, 0, 0, -1, 0, 0, 0},
                                  {1, 1, 0.5f, 0, 0, -1, 1, 0, 0},
                                  {1, -1, 0.5f, 0, 0, -1, 1, 1, 0},
                                  {-1, -1, 0.5f, 0, 0, -1, 0, 1, 0}};
    // Two triangles that share the diagonal from the top left corner to the bottom right one.
    const unsigned short indices[6] = {0, 1, 2, 0, 2, 3};
    IVidlayVertexbuffer* vertexBuffer = factory->createVertexBuffer();
    // create comes first because fill copies the buffer's full size: 4 vertices of 9 floats, 144
    // bytes. The const_cast is there because fill takes a plain void pointer.
    vertexBuffer->create(sizeof(vertices));
    vertexBuffer->fill(const_cast<float*>(&vertices[0][0]));
    IVidlayIndexbuffer* indexBuffer = factory->createIndexBuffer();
    indexBuffer->create(sizeof(indices));
    indexBuffer->fill(const_cast<unsigned short*>(indices));
    IVidlayVertexDeclaration* declaration = nullptr;
    gpu->CreateVertexDeclaration(vertexElements, declaration);
    IVidlayRenderbuffer* renderbuffer = factory->createRenderbuffer();
    // The three Set calls must lie between startRecording and endRecording; setRenderbuffer brings
    // them back when the quad is drawn.
    renderbuffer->startRecording();
    gpu->SetVertexBuffer(vertexBuffer);
    gpu->SetIndexBuffer(indexBuffer);
    gpu->SetVertexDeclartion(declaration);
    renderbuffer->endRecording();

    // What an effect would set: no lighting, nearest texel.
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    // With culling off the quad is drawn whichever way its triangles wind.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Direct3D 9 has its pixel centres at whole coordinates, so pixel i samples u = i / 64, just
    // on the edge of texel i. Point filtering takes texel i there; linear filtering would mix in
    // its neighbour.
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    // The checker pattern has no black, so a pixel the quad misses shows up as a difference. Depth
    // 1 lies behind the quad's 0.5.
    gpu->Clear(0, 0, 0xFF000000, 1.0f, 0);
    gpu->BeginScene();
    gpu->setRenderbuffer(renderbuffer);
    gpu->SetTexture(0, texture);
    VidlaySurface surface;
    surface.vertexCount = 4;
    surface.indexCount = 6;
    gpu->drawSurface(&surface);
    gpu->EndScene();

    EXPECT_EQ(differences(backBufferPixels(), texels), "");
    // The texture and the render buffer are unset before the declaration recorded in that buffer
    // is released.
    gpu->SetTexture(0, nullptr);
    gpu->setRenderbuffer(nullptr);
    // The declaration pointer is really Direct3D's own interface, so it is released through that
    // type.
    reinterpret_cast<IDirect3DVertexDeclaration9*>(declaration)->Release();
}

// Uses TEST and a window of its own, since listing the APIs needs no GPU from the fixture.
TEST(Direct3D9WindowsTest, Direct3D9IsTheOnlyAPIListed)
{
    TestWindow window;
    CaptureStdout();
    VidlayINFOS* infos = Vidlay::create3DAPIInfos(&window);
    // The capture ends before the first assertion, so a failure cannot leave stdout redirected.
    const std::string out = GetCapturedStdout();
    ASSERT_EQ(infos->count, 1u);
    EXPECT_EQ(std::string(infos->infos[0].name), "Direct3D");
    EXPECT_EQ(std::string(infos->infos[0].version), "9");
    EXPECT_EQ(out, "Direct3D9 is available!\n");
    Vidlay::release();
}
