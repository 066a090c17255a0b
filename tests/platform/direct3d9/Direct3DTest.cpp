#include <cstring>
#include <string>

#include "StandInFixture.h"

using YarrimD3D9::AdapterScript;
using YarrimD3D9::StandIn;

TEST(Direct3DCreate9Test, AnswersNullUntilTheStandInIsEnabledAndForAnotherSdkVersion)
{
    StandIn::disable();
    EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION), nullptr);

    StandIn::enable();
    EXPECT_EQ(Direct3DCreate9(31), nullptr);
    IDirect3D9* direct3D = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(direct3D, nullptr);
    EXPECT_EQ(StandIn::references(direct3D), 1u);
    EXPECT_EQ(direct3D->Release(), 0u);
    EXPECT_EQ(StandIn::references(direct3D), 0u);
    StandIn::disable();
}

using AdapterTest = StandInFixture;

TEST_F(AdapterTest, DefaultMachineHasOneAdapterWithThreeModesOfFormat22)
{
    ASSERT_EQ(direct3D->GetAdapterCount(), 1u);
    D3DADAPTER_IDENTIFIER9 identifier;
    ASSERT_EQ(direct3D->GetAdapterIdentifier(0, 0, &identifier), S_OK);
    EXPECT_STREQ(identifier.Description, "Yarrim Direct3D 9 Stand-in");
    ASSERT_EQ(direct3D->GetAdapterModeCount(0, D3DFMT_X8R8G8B8), 3u);
    EXPECT_EQ(direct3D->GetAdapterModeCount(0, D3DFMT_A8R8G8B8), 0u);
    D3DDISPLAYMODE mode = {};
    // Mode indexes start at zero, so 2 is the last of the three modes and index 3 below must fail.
    ASSERT_EQ(direct3D->EnumAdapterModes(0, D3DFMT_X8R8G8B8, 2, &mode), S_OK);
    EXPECT_EQ(mode.Width, 1024u);
    EXPECT_EQ(mode.Height, 768u);
    EXPECT_EQ(mode.RefreshRate, 60u);
    EXPECT_TRUE(FAILED(direct3D->EnumAdapterModes(0, D3DFMT_X8R8G8B8, 3, &mode)));
    EXPECT_TRUE(FAILED(direct3D->GetAdapterIdentifier(1, 0, &identifier)));
}

TEST_F(AdapterTest, ModesAreCountedAndEnumeratedWithinTheirFormat)
{
    AdapterScript adapter;
    adapter.description = "mixed";
    adapter.modes = {
        {640, 480, 60, D3DFMT_A8R8G8B8}, {800, 600, 75, D3DFMT_X8R8G8B8}, {1280, 1024, 85, D3DFMT_X8R8G8B8}};
    // The index counts within the requested format: mode 0 of D3DFMT_X8R8G8B8 fails below,
    // although entry 0 of the list has the other format. A failing mode is still counted, so that
    // format reports 2.
    adapter.failingModes = {0};
    StandIn::setAdapters({adapter});

    EXPECT_EQ(direct3D->GetAdapterModeCount(0, D3DFMT_X8R8G8B8), 2u);
    EXPECT_EQ(direct3D->GetAdapterModeCount(0, D3DFMT_A8R8G8B8), 1u);
    D3DDISPLAYMODE mode = {7, 7, 7, D3DFMT_UNKNOWN};
    EXPECT_EQ(direct3D->EnumAdapterModes(0, D3DFMT_X8R8G8B8, 0, &mode), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(mode.Width, 0xDEADBEEFu) << "a failed enumeration leaves garbage";
    // Index 1 passes over the D3DFMT_A8R8G8B8 entry and so lands on the third entry of the list.
    ASSERT_EQ(direct3D->EnumAdapterModes(0, D3DFMT_X8R8G8B8, 1, &mode), S_OK);
    EXPECT_EQ(mode.Width, 1280u);
    EXPECT_EQ(mode.RefreshRate, 85u);
}

TEST_F(AdapterTest, ScriptedIdentifierFailureAndOverlongDescription)
{
    AdapterScript failing;
    failing.identifierFails = true;
    AdapterScript longName;
    // Longer than the 512 characters Description can hold, so the copy has to be cut.
    longName.description = std::string(600, 'x');
    StandIn::setAdapters({failing, longName});

    D3DADAPTER_IDENTIFIER9 identifier;
    EXPECT_TRUE(FAILED(direct3D->GetAdapterIdentifier(0, 0, &identifier)));
    ASSERT_EQ(direct3D->GetAdapterIdentifier(1, 0, &identifier), S_OK);
    // The whole array is filled, with no terminating zero; the device name follows.
    EXPECT_EQ(identifier.Description[sizeof(identifier.Description) - 1], 'x');
    // The number in the device name is one above the adapter index.
    EXPECT_STREQ(identifier.DeviceName, "DISPLAY2");
}

using DeviceCreationTest = StandInFixture;

TEST_F(DeviceCreationTest, ScriptedOutcomesAreUsedInOrderThenDevicesSucceed)
{
    // A pair holds the result of one CreateDevice call and the pixel shader version its device
    // will report.
    StandIn::scriptDeviceAttempts({{D3DERR_NOTAVAILABLE, 0}, {S_OK, D3DPS_VERSION(2, 0)}});
    HWND window = reinterpret_cast<HWND>(0x1234);
    StandIn::setActiveWindow(window);
    EXPECT_EQ(GetActiveWindow(), window);

    D3DPRESENT_PARAMETERS present = parameters(1024, 768);
    // Starts as a non-null address, so that the null found below proves the failed call wrote to
    // it.
    IDirect3DDevice9* first = reinterpret_cast<IDirect3DDevice9*>(0x1);
    EXPECT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, window, 0x44, &present, &first), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(first, nullptr);

    // Kept in the fixture's member, which TearDown releases; the third device has to be released
    // here or the count of living objects would not return to the baseline.
    ASSERT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, window, 0x24, &present, &device), S_OK);
    D3DCAPS9 caps = {};
    ASSERT_EQ(device->GetDeviceCaps(&caps), S_OK);
    EXPECT_EQ(caps.PixelShaderVersion, D3DPS_VERSION(2, 0));
    EXPECT_EQ(caps.DeviceType, D3DDEVTYPE_HAL);

    // Both scripted pairs are used up, so this call succeeds and reports version 3.0.
    IDirect3DDevice9* third = nullptr;
    ASSERT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_REF, window, 0x24, &present, &third), S_OK);
    ASSERT_EQ(third->GetDeviceCaps(&caps), S_OK);
    EXPECT_EQ(caps.PixelShaderVersion, D3DPS_VERSION(3, 0));
    EXPECT_EQ(caps.DeviceType, D3DDEVTYPE_REF);
    third->Release();

    const auto& attempts = StandIn::deviceAttempts();
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_EQ(attempts[0].behaviourFlags, 0x44u);
    EXPECT_EQ(attempts[0].focusWindow, window);
    EXPECT_EQ(attempts[0].result, D3DERR_NOTAVAILABLE);
    EXPECT_EQ(attempts[1].parameters.BackBufferWidth, 1024u);
    EXPECT_EQ(attempts[2].type, D3DDEVTYPE_REF);
}

TEST_F(DeviceCreationTest, InvalidRequestsFailWithoutUsingTheScript)
{
    // The scripted failure waits while three invalid calls are refused. The fourth call is valid
    // and receives it: D3DERR_NOTAVAILABLE there, not D3DERR_INVALIDCALL, shows that the script
    // was untouched.
    StandIn::scriptDeviceAttempts({{D3DERR_NOTAVAILABLE, 0}});
    D3DPRESENT_PARAMETERS present = parameters();
    HWND window = GetActiveWindow();
    EXPECT_EQ(direct3D->CreateDevice(5, D3DDEVTYPE_HAL, window, 0, &present, &device), D3DERR_INVALIDCALL);
    EXPECT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, window, 0, nullptr, &device), D3DERR_INVALIDCALL);
    // Windowed, a device needs a focus window or a device window.
    EXPECT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &present, &device), D3DERR_INVALIDCALL);
    present.hDeviceWindow = window;
    EXPECT_EQ(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &present, &device), D3DERR_NOTAVAILABLE);
    // Refused calls are recorded too: three invalid ones and the one that used the script.
    EXPECT_EQ(StandIn::deviceAttempts().size(), 4u);
}
