#include <gtest/gtest.h>

#include <string>

#include "platform/direct3d9/StandIn.h"
#include "vidlay/RealWindowTest.h"
#include "vidlay/Vidlay.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimD3D9::StandIn;

namespace
{

class Direct3D9ProbeTest : public RealWindowTest
{
protected:
    void TearDown() override
    {
        Vidlay::release();
        StandIn::disable();
        RealWindowTest::TearDown();
    }
};

TEST_F(Direct3D9ProbeTest, Direct3D9IsProbedFirstAndBecomesEntryZero)
{
    StandIn::enable();
    StandIn::reset();
    CaptureStdout();
    VidlayINFOS* infos = Vidlay::create3DAPIInfos(window);
    const std::string out = GetCapturedStdout();
    ASSERT_EQ(2u, infos->count) << out;
    EXPECT_EQ("Direct3D", infos->infos[0].name);
    EXPECT_EQ("9", infos->infos[0].version);
    EXPECT_EQ("OpenGL", infos->infos[1].name);
    const std::size_t direct3D = out.find("Direct3D9 is available!\n");
    ASSERT_NE(std::string::npos, direct3D) << out;
    // Offsets in the captured text stand for time, so the smaller one was printed first.
    EXPECT_LT(direct3D, out.find("OpenGL3 is available!\n")) << out;

    CaptureStdout();
    IVidlay* api = Vidlay::getInterface(0);
    EXPECT_EQ("Using 3D API Direct3D9\n", GetCapturedStdout());
    ASSERT_NE(nullptr, api);
    EXPECT_EQ("resources/rendering/dx/RenderTree.xml", api->getRenderTreePath());
}

TEST_F(Direct3D9ProbeTest, WithoutARuntimeOpenGL3IsEntryZeroAndNothingIsSaidOfDirect3D)
{
    StandIn::disable();
    CaptureStdout();
    VidlayINFOS* infos = Vidlay::create3DAPIInfos(window);
    const std::string out = GetCapturedStdout();
    ASSERT_EQ(1u, infos->count) << out;
    EXPECT_EQ("OpenGL", infos->infos[0].name);
    EXPECT_EQ(std::string::npos, out.find("Direct3D")) << out;
}

}   // namespace
