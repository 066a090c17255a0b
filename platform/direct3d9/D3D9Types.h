/*
 * Supplies the Direct3D 9 vocabulary that the device, its resources and the D3DX functions share:
 * plain enumerations, constants and records, with two small constexpr helpers and no run-time
 * state. Callers fill the parameter records and pass them in; the device and the image functions
 * write the descriptive ones back. The enumerations have DWORD as their underlying type, which
 * fixes their size inside the records. Many of the numbers also reach the call log as plain
 * integers, so changing one changes logged text as well as comparisons.
 */
#pragma once

#include "platform/direct3d9/WindowsTypes.h"

// Enumerations, records and constants of Direct3D 9, as far as the engine
// uses them, with Direct3D 9's numbers.

enum D3DFORMAT : DWORD
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_R3G3B2 = 27,
    D3DFMT_A8 = 28,
    D3DFMT_A8R3G3B2 = 29,
    D3DFMT_X4R4G4B4 = 30,
    D3DFMT_A16B16G16R16 = 36,
    D3DFMT_A8P8 = 40,
    D3DFMT_L8 = 50,
    D3DFMT_A8L8 = 51,
    D3DFMT_A4L4 = 52,
    D3DFMT_V8U8 = 60,
    D3DFMT_L6V5U5 = 61,
    D3DFMT_D24S8 = 75,
    D3DFMT_L16 = 81,
    D3DFMT_INDEX16 = 101,
    D3DFMT_INDEX32 = 102,
    D3DFMT_Q16W16V16U16 = 110,
    D3DFMT_R16F = 111,
    D3DFMT_A16B16G16R16F = 113,
    D3DFMT_G32R32F = 115,
    D3DFMT_A32B32G32R32F = 116,
    D3DFMT_CxV8U8 = 117,
    // From here on the values are four-character codes with the first character in the lowest
    // byte: 0x59565955 is stored as 55 59 56 59, which reads U Y V Y.
    D3DFMT_UYVY = 0x59565955,
    D3DFMT_YUY2 = 0x32595559,
    D3DFMT_R8G8_B8G8 = 0x47424752,
    D3DFMT_G8R8_G8B8 = 0x42475247,
    D3DFMT_DXT1 = 0x31545844,
    D3DFMT_DXT2 = 0x32545844,
    D3DFMT_DXT3 = 0x33545844,
    D3DFMT_DXT4 = 0x34545844,
    D3DFMT_DXT5 = 0x35545844
};

enum D3DDEVTYPE : DWORD
{
    D3DDEVTYPE_HAL = 1,
    D3DDEVTYPE_REF = 2
};

enum D3DPOOL : DWORD
{
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1
};

enum D3DRESOURCETYPE : DWORD
{
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_VOLUME = 2,
    D3DRTYPE_TEXTURE = 3,
    D3DRTYPE_VOLUMETEXTURE = 4,
    D3DRTYPE_CUBETEXTURE = 5
};

enum D3DMULTISAMPLE_TYPE : DWORD
{
    D3DMULTISAMPLE_NONE = 0
};

enum D3DSWAPEFFECT : DWORD
{
    D3DSWAPEFFECT_DISCARD = 1
};

enum D3DPRIMITIVETYPE : DWORD
{
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_TRIANGLELIST = 4
};

enum D3DBACKBUFFER_TYPE : DWORD
{
    D3DBACKBUFFER_TYPE_MONO = 0
};

enum D3DSTATEBLOCKTYPE : DWORD
{
    D3DSBT_ALL = 1
};

constexpr UINT D3D_SDK_VERSION = 32;

constexpr DWORD D3DCREATE_MULTITHREADED = 0x4;
constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr DWORD D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;

constexpr DWORD D3DCLEAR_TARGET = 0x1;
constexpr DWORD D3DCLEAR_ZBUFFER = 0x2;
constexpr DWORD D3DCLEAR_STENCIL = 0x4;

constexpr DWORD D3DUSAGE_RENDERTARGET = 0x1;

constexpr DWORD D3DFVF_XYZ = 0x002;
constexpr DWORD D3DFVF_NORMAL = 0x010;
constexpr DWORD D3DFVF_TEX1 = 0x100;
constexpr DWORD D3DFVF_TEXTUREFORMAT3 = 1;
// Each coordinate set has two bits for its size code, starting at bit 16: set 0 gives 1 << 16 =
// 0x10000 and set 1 gives 1 << 18 = 0x40000. Sets 0 to 7 fit in 32 bits.
constexpr DWORD D3DFVF_TEXCOORDSIZE3(DWORD coordIndex)
{
    return D3DFVF_TEXTUREFORMAT3 << (coordIndex * 2 + 16);
}

constexpr DWORD D3DPRESENT_INTERVAL_DEFAULT = 0;

// The major number goes into the second byte and the minor into the lowest, so 3.0 becomes
// 0xFFFF0300 and versions compare as plain numbers. Each part must stay below 256.
constexpr DWORD D3DPS_VERSION(DWORD major, DWORD minor)
{
    return 0xFFFF0000u | (major << 8) | minor;
}

constexpr HRESULT D3D_OK = S_OK;
// The failure codes have the top bit set, so they are negative as signed HRESULT values.
constexpr HRESULT D3DERR_NOTFOUND = static_cast<HRESULT>(0x88760866u);
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086Au);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017Cu);

struct D3DPRESENT_PARAMETERS
{
    // A zero side makes the device use its default for that side alone: 0 by 600 gives 640 by 600.
    UINT BackBufferWidth;
    UINT BackBufferHeight;
    D3DFORMAT BackBufferFormat;
    UINT BackBufferCount;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    DWORD MultiSampleQuality;
    D3DSWAPEFFECT SwapEffect;
    HWND hDeviceWindow;
    BOOL Windowed;
    BOOL EnableAutoDepthStencil;
    D3DFORMAT AutoDepthStencilFormat;
    DWORD Flags;
    UINT FullScreen_RefreshRateInHz;
    UINT PresentationInterval;
};

struct D3DDEVICE_CREATION_PARAMETERS
{
    UINT AdapterOrdinal;
    D3DDEVTYPE DeviceType;
    HWND hFocusWindow;
    DWORD BehaviorFlags;
};

struct D3DCAPS9
{
    D3DDEVTYPE DeviceType;
    UINT AdapterOrdinal;
    DWORD PixelShaderVersion;
};

constexpr unsigned MAX_DEVICE_IDENTIFIER_STRING = 512;

struct D3DADAPTER_IDENTIFIER9
{
    char Description[MAX_DEVICE_IDENTIFIER_STRING];
    char DeviceName[32];
};

struct D3DDISPLAYMODE
{
    UINT Width;
    UINT Height;
    UINT RefreshRate;
    D3DFORMAT Format;
};

struct D3DSURFACE_DESC
{
    D3DFORMAT Format;
    D3DRESOURCETYPE Type;
    DWORD Usage;
    D3DPOOL Pool;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    DWORD MultiSampleQuality;
    UINT Width;
    UINT Height;
};

struct D3DVERTEXELEMENT9
{
    // A Stream of 0xFF marks the end of an element table.
    WORD Stream;
    WORD Offset;
    BYTE Type;
    BYTE Method;
    BYTE Usage;
    BYTE UsageIndex;
};

constexpr BYTE D3DDECLTYPE_UNUSED = 17;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct RGNDATA;

struct D3DRECT
{
    LONG x1;
    LONG y1;
    LONG x2;
    LONG y2;
};

typedef DWORD D3DCOLOR;

static_assert(sizeof(D3DVERTEXELEMENT9) == 8, "a vertex element is 8 bytes");
static_assert(sizeof(D3DFORMAT) == 4, "formats are 32-bit");
