/*
 * Checks that the listed result codes have a name and a description of their own, that a code
 * without one gets the fallback text "Unknown", and that FAILED tells errors from S_OK.
 */
#include <gtest/gtest.h>

#include "platform/direct3d9/Direct3D9Platform.h"

TEST(ErrorTextTest, NamesAndDescribesTheResultsTheStandInReturns)
{
    for (HRESULT result : {S_OK, E_FAIL, E_INVALIDARG, E_OUTOFMEMORY, D3DERR_INVALIDCALL, D3DERR_NOTAVAILABLE,
                           D3DERR_OUTOFVIDEOMEMORY, D3DXERR_INVALIDDATA})
    {
        EXPECT_STRNE(DXGetErrorString(result), "Unknown") << result;
        EXPECT_STRNE(DXGetErrorDescription(result), "n/a") << result;
    }
    EXPECT_STREQ(DXGetErrorString(D3DERR_INVALIDCALL), "D3DERR_INVALIDCALL");
    EXPECT_STREQ(DXGetErrorString(E_FAIL), "E_FAIL");
    EXPECT_STREQ(DXGetErrorString(0x12345), "Unknown");
    EXPECT_TRUE(FAILED(D3DERR_INVALIDCALL));
    EXPECT_FALSE(FAILED(S_OK));
}
